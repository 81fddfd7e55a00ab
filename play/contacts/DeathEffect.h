#pragma once
// The scene's own show at the end of an attempt: the scene binds what plays to the two
// events. Every lethal contact asks it to play, and so does the target zone when it is
// told to. One per scene, registered as Gaming::deathEffect.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace ProjectNembra {

class DeathEffect : public engine::Component {
public:
    // Split the show into a part now and a part `delay` seconds later.
    bool WantDelay = false;
    // Seconds, in real time, before the delayed part.
    float delay = 1;
    // Runs at once (only with WantDelay).
    engine::Event<> onDeathImmediately;
    // Runs at once, or after `delay` with WantDelay.
    engine::Event<> onDeath;

    void OnDeath();

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
