/*
 * Holds the shared consequences of a harmful contact as static functions that keep no state of
 * their own. Callers ask whether a satellite is live and whether its touch costs the attempt, then
 * apply the matching loss.
 */
#include "play/contacts/ContactRules.h"

#include <algorithm>

#include "core/registry/Gaming.h"
#include "engine/haptics/Haptics.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "play/contacts/DeathEffect.h"
#include "play/player/OrbitDots.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/sound/EventBasedSoundEffect.h"

namespace ProjectNembra {

void ContactRules::Shake() {
    if (DeathEffect* effect = Gaming::deathEffect.Get()) effect->OnDeath();
    engine::Haptics::Failure();
}

void ContactRules::LoseAttempt(PlayerController& player) {
    player.isFinished = true;
    Shake();
    player.OnLose();
}

// Both the component and its object are tested, since either may be marked for destruction while
// the pointer is still valid.
bool ContactRules::IsLive(const Orbitor* satellite) {
    return satellite && !satellite->IsPendingDestroy() && !satellite->gameObject().IsPendingDestroy();
}

int ContactRules::LiveSatellites(const PlayerController& player) {
    int live = 0;
    for (const auto& h : player.orbitorList)
        if (IsLive(h.Get())) ++live;
    return live;
}

bool ContactRules::CostsTheAttempt(const PlayerController& player, const Orbitor& touched) {
    if (touched.isMine) return true;
    // The touched satellite still counts here. With orbitCount 3 and one satellite already lost,
    // left is 2 and the touch costs a satellite; the next touch before collection finds 1 and ends
    // the attempt.
    const int left = std::min(player.orbitCount, LiveSatellites(player));
    return left < 2;
}

void ContactRules::LoseSatellite(PlayerController& player, engine::Object& orbit, engine::Color colour,
                                 engine::Vec2 where) {
    engine::Haptics::Failure();
    if (EventBasedSoundEffect::CanPlay(Gaming::hitSoundEffect) &&
        EventBasedSoundEffect::CanPlay(Gaming::onLoseSoundEffect))
        EventBasedSoundEffect::PlayEvent(Gaming::hitSoundEffect);
    if (OrbitDots* dots = Gaming::Dots.Get()) dots->RemoveDot(colour);
    player.OneKillEffect(where, colour);
    engine::Object::Destroy(&orbit);
    // The delayed call captures a handle, not the reference, so a player destroyed during the wait
    // is skipped.
    engine::Handle<PlayerController> p(&player);
    engine::Tween::DelayedCall(kCollectDelay, [p] {
        if (PlayerController* live = p.Get()) live->CollectOrbits();
    });
}

}  // namespace ProjectNembra
