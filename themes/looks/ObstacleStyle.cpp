/*
 * Collects the sprite renderers of an obstacle group afresh at each call and paints them by
 * position from four shades, darkest first.
 */
#include "themes/looks/ObstacleStyle.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

std::vector<engine::SpriteRenderer*> ObstacleStyle::SpriteRenderers() const {
    return gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
}

void ObstacleStyle::Paint(const ObstacleColor& shades) {
    const auto renderers = SpriteRenderers();
    const engine::Color colors[] = {shades.DarkColor, shades.MediumDarkColor, shades.MediumLightColor,
                                    shades.LightColor};
    if (renderers.size() < 4)
        engine::Log::Error("ObstacleStyle \"", gameObject().Name(), "\": the obstacle group has ", renderers.size(),
                           " sprite renderers, 4 are needed; only those are painted");
    // Bounds the index for both lists: with 2 renderers only DarkColor and MediumDarkColor are
    // used, with 6 the last two keep their colours.
    const size_t n = std::min<size_t>(4, renderers.size());
    for (size_t k = 0; k < n; ++k) renderers[k]->SetColor(colors[k]);
}

}  // namespace ProjectNembra
