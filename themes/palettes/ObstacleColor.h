#pragma once
// The four obstacle shades of a palette, darkest first. The level painter gives them to the
// first four sprites of the obstacle group; bombs explode in DarkColor.
#include "engine/platform/Math.h"

namespace ProjectNembra {

struct ObstacleColor {
    engine::Color DarkColor = engine::Color::Clear();
    engine::Color MediumDarkColor = engine::Color::Clear();
    engine::Color MediumLightColor = engine::Color::Clear();
    engine::Color LightColor = engine::Color::Clear();
    bool operator==(const ObstacleColor&) const = default;
};

}  // namespace ProjectNembra
