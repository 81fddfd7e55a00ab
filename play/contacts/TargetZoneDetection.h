#pragma once
// On the target zone: the centre reaching it wins the attempt. Entering and staying count
// alike, so a centre that is already inside when the attempt goes live wins on the next
// physics step. Registered as Gaming::targetZone.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class PlayerController;

class TargetZoneDetection : public engine::Component {
public:
    // The target zone of the loaded level.
    static engine::Handle<TargetZoneDetection> Instance;
    // The player on the scene object named "Player", found at wake.
    engine::Handle<PlayerController> playerController;
    // Reached once; never cleared (every attempt gets a freshly loaded level).
    bool IsReached = false;
    // Reaching the zone also plays the scene's death effect.
    bool DeathEffectEnabled = false;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void Reach(engine::Collider2D& other);
};

}  // namespace ProjectNembra
