#include "play/effects/RotateEffectToDirection.h"

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void RotateEffectToDirection::OnEnable() { Turn(true); }
void RotateEffectToDirection::FixedUpdate() { Turn(false); }

void RotateEffectToDirection::Turn(bool enabling) {
    PlayerController* player = Gaming::playerController.Get();
    if (!player || player->isFinished) return;
    if (!playerObject) {
        playerObject = &player->gameObject();
        return;
    }
    if (!enabling && player->pushCount > 1) dir = player->absoluteDir.Normalized();
    else dir = (transform().Position() - playerObject->transform().Position()).xy().Normalized();
    // No direction (the effect on the player, or no push): keep the last turn.
    if (dir.SqrLength() == 0) return;
    angle = dir.AngleDeg() - 90;  // the signed angle from (0, 1)
    if (angle <= -180) angle += 360;
    transform().SetRotation(angle);
}

}  // namespace ProjectNembra
