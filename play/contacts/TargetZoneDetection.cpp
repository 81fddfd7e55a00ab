/*
 * Decides the win. Both trigger callbacks feed Reach, which filters by tag, latches the result,
 * swaps the scene's animations and then hands over to the player. Awake must have found the player
 * first, otherwise Reach returns without doing anything.
 */
#include "play/contacts/TargetZoneDetection.h"

#include "core/registry/Gaming.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "play/contacts/DeathEffect.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

engine::Handle<TargetZoneDetection> TargetZoneDetection::Instance;

void TargetZoneDetection::Awake() {
    Gaming::targetZone = this;
    Instance = this;
    engine::Object* player = engine::Object::Find("Player");
    playerController = player ? player->GetComponent<PlayerController>() : nullptr;
    if (!playerController) engine::Log::Error("TargetZoneDetection: no object \"Player\" with a PlayerController");
}

void TargetZoneDetection::OnTriggerEnter2D(engine::Collider2D& other) { Reach(other); }

void TargetZoneDetection::OnTriggerStay2D(engine::Collider2D& other) { Reach(other); }

void TargetZoneDetection::Reach(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Center")) return;
    PlayerController* player = playerController.Get();
    // Stay calls repeat while the centre is inside, so IsReached lets the win run once. An attempt
    // that is already finished, for example by a loss, cannot be won afterwards.
    if (!player || player->isFinished || IsReached) return;
    IsReached = true;
    // Set before the calls below, so whatever they run already sees the attempt as finished.
    player->isFinished = true;

    // The level scene's own arrival animations.
    engine::Tween::Kill("IdleTarget", true);
    engine::Tween::Kill("PlayerCenterLoop", true);
    engine::Tween::Restart("WinTargetZone", true);

    engine::Haptics::Success();
    player->StopAndKillOrbits(true);
    if (DeathEffect* effect = Gaming::deathEffect.Get(); effect && DeathEffectEnabled) effect->OnDeath();
    player->OnWin();
}

}  // namespace ProjectNembra
