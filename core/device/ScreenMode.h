#pragma once
// The device's appearance as the add-ons report it.
#include <cstdint>

namespace ProjectNembra {

enum class ScreenMode : std::int32_t {
    Dark = 1,
    Light = 2,
    Undefined = 0,  // the device cannot tell
};

}  // namespace ProjectNembra
