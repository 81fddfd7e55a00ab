#include "play/contacts/DeathEffect.h"

#include "core/registry/Gaming.h"
#include "engine/tween/Tween.h"

namespace ProjectNembra {

void DeathEffect::Awake() { Gaming::deathEffect = this; }

void DeathEffect::OnDeath() {
    if (!WantDelay) {
        onDeath();
        return;
    }
    onDeathImmediately();
    // Not tied to the object's lifetime, but an effect whose scene was unloaded meanwhile
    // has no listeners left to run.
    engine::Handle<DeathEffect> self(this);
    engine::Tween::DelayedCall(delay, [self] {
        if (DeathEffect* effect = self.Get()) effect->onDeath();
    });
}

}  // namespace ProjectNembra
