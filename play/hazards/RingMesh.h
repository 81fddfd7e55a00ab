#pragma once
// A ring drawn around its object's origin by a ring renderer on the same object. A negative
// radius draws the same ring (the outline is mirrored through the middle).
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class RingRenderer;
}

namespace ProjectNembra {

class RingMesh : public engine::Component {
public:
    float radius = 1;
    // Band width in world units.
    float thickness = 0.15f;
    engine::Handle<engine::RingRenderer> ring;

    // Applies radius and thickness to the ring renderer.
    void Rebuild();
};

}  // namespace ProjectNembra
