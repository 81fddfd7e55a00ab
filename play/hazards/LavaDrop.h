#pragma once
// A lava object thrown by a spout: it flies along its spout's direction at a fixed speed
// until the spawner switches it off.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace ProjectNembra {

class LavaDrop : public engine::Component {
public:
    engine::Vec2 velocity;

protected:
    void Update() override;
};

}  // namespace ProjectNembra
