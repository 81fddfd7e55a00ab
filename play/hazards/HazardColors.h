#pragma once
// The palette colours of a lava spout's or a black hole's parts. The level painter calls
// Paint after each painting; lava objects spawned later take `lavaColor` as they appear.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class RingRenderer;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class HazardColors : public engine::Component {
public:
    // Drawn in the palette's error colour (lava, the black hole's rim).
    std::vector<engine::Handle<engine::SpriteRenderer>> errorParts;
    std::vector<engine::Handle<engine::RingRenderer>> errorRings;
    // Drawn in the darkest obstacle shade (the black hole's middle).
    std::vector<engine::Handle<engine::SpriteRenderer>> darkParts;
    // Drawn in the palette's high contrast colour at a low alpha (the black hole's reach).
    std::vector<engine::Handle<engine::SpriteRenderer>> reachParts;
    float reachAlpha = 0.12f;
    // The colour of lava objects, from the last painting.
    engine::Color lavaColor = {1, 0.35f, 0.1f, 1};

    void Paint(const ColorPalette& palette);
};

}  // namespace ProjectNembra
