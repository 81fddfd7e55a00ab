#pragma once
// Marks a level's obstacle group. The level painter gives the palette's four obstacle
// shades to the group's sprite renderers (the object's own first, then its children in
// hierarchy order): the first DarkColor, the second MediumDarkColor, the third
// MediumLightColor, the fourth LightColor. Neither field is read.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "themes/palettes/ObstacleColor.h"
#include "themes/palettes/ObstacleColorType.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class ObstacleStyle : public engine::Component {
public:
    ObstacleColorType obstacleColorType = ObstacleColorType::Dark;
    std::int32_t SceneStyleId = -1;

    // The group's sprite renderers in painting order (active objects only).
    std::vector<engine::SpriteRenderer*> SpriteRenderers() const;
    // Paints the first four of them with the shades, darkest first. A group with fewer
    // than four paints the ones it has and logs an error.
    void Paint(const ObstacleColor& shades);
};

}  // namespace ProjectNembra
