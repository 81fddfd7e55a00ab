#pragma once
// The stored colour mode: which palettes the game draws from.
#include <cstdint>

namespace ProjectNembra {

enum class ColorMode : std::int32_t {
    Dark = 1,
    Light = 2,
    Random = 3,
    Auto = 4,  // follow the device's appearance
};

}  // namespace ProjectNembra
