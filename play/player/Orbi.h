#pragma once
// The direction part of a satellite: every frame, the unit direction from its centre to it
// and that direction's angle in [0, 360). At the centre itself the direction is zero and
// the angle 0.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace ProjectNembra {

class Orbi : public engine::Component {
public:
    engine::Transform* Center = nullptr;
    engine::Vec2 forceDir;
    float angle = 0;

protected:
    void Update() override;
};

}  // namespace ProjectNembra
