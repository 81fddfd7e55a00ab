#pragma once
// Shade of an obstacle part, as carried by the obstacle-group marker.
#include <cstdint>

namespace ProjectNembra {

enum class ObstacleColorType : std::int32_t {
    Dark = 0,
    MediumDark = 1,
    MediumLight = 2,
    Light = 3,
};

}  // namespace ProjectNembra
