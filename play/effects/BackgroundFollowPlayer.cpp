/*
 * Copies a position onto the background every frame, with the camera taking precedence over the
 * player while Gaming::IsDollyActive is set.
 */
#include "play/effects/BackgroundFollowPlayer.h"

#include "core/registry/Gaming.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Transform.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void BackgroundFollowPlayer::Update() {
    if (Gaming::IsDollyActive) {
        if (engine::Camera* cam = engine::Camera::Main()) {
            const engine::Vec3 p = cam->transform().Position();
            // Only x and y come from the camera; its own depth must not carry the background out
            // of the z = 0 plane.
            transform().SetPosition({p.x, p.y, 0});
        }
        return;
    }
    if (PlayerController* player = Gaming::playerController.Get())
        transform().SetPosition(player->transform().Position());
}

}  // namespace ProjectNembra
