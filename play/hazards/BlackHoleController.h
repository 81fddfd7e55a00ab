#pragma once
// A black hole: in every physics step, each satellite inside its circle pulls the player's
// body toward the black hole's middle, harder the deeper it is: PowerMultiply x (pullRadius
// - distance), zero at the edge. A satellite exactly at the middle has no direction and
// pulls with nothing. Only while an attempt is live.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class CircleCollider2D;
}

namespace ProjectNembra {

class PlayerController;

class BlackHoleController : public engine::Component {
public:
    static constexpr const char* kSatelliteTag = "Player";

    engine::Handle<PlayerController> playerController;
    float pullRadius = 10;
    float PowerMultiply = 10;
    // The last pull strength and direction.
    float abs = 10;
    engine::Vec2 absoluteDir;

    // The circle collider's radius := pullRadius.
    void editorUpdate();
    // current clamped to [min, max].
    static float override(float min, float max, float current);
    // The force one satellite at `satellite` adds; also sets abs and absoluteDir.
    engine::Vec2 PullFor(engine::Vec2 satellite);

protected:
    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace ProjectNembra
