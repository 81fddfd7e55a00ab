#pragma once
// Contrast level of a group of background objects against the background.
#include <cstdint>

namespace ProjectNembra {

enum class Constrast : std::int32_t {
    Low = 0,
    Mid = 1,
    High = 2,
};

}  // namespace ProjectNembra
