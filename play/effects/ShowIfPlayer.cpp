/*
 * Compares the player's isFinished flag with ShowIfPlayerDeath each physics step; while either
 * handle is empty the object keeps its state.
 */
#include "play/effects/ShowIfPlayer.h"

#include "engine/scene/Object.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void ShowIfPlayer::FixedUpdate() {
    const PlayerController* p = playerController.Get();
    engine::Object* o = whichObject.Get();
    if (!p || !o) return;
    const bool show = p->isFinished == ShowIfPlayerDeath;
    if (o->ActiveSelf() != show) o->SetActive(show);
}

}  // namespace ProjectNembra
