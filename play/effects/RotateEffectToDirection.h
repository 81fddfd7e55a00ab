#pragma once
// An effect that turns with the push: during an attempt, every physics step (and when it
// is enabled) its up axis points along the player's push when more than one satellite
// pulls, else from the player toward this object.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class RotateEffectToDirection : public engine::Component {
public:
    engine::Vec2 dir;
    float angle = 0;
    engine::Handle<engine::Object> playerObject;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Turn(bool enabling);
};

}  // namespace ProjectNembra
