/*
 * Shifts a layer by a fraction of the camera's travel. Start records both starting positions, and
 * LateUpdate derives the place from them each frame, so no rounding error builds up.
 */
#include "play/effects/ParallaxLayer.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void ParallaxLayer::Awake() {
    if (!playerController) playerController = engine::Object::FindObjectOfType<PlayerController>();
}

void ParallaxLayer::Start() {
    if (engine::Camera* cam = engine::Camera::Main()) cameraTransform = &cam->transform();
    startCameraPos = cameraTransform ? cameraTransform->Position() : engine::Vec3{};
    startPos = transform().Position();
    // Tied to the layer: a level unloaded within 3 s leaves no call behind.
    engine::Tween::DelayedCall(kFreezeAfter, [this] { firstTimesReached = true; }).SetLink(Watch());
}

void ParallaxLayer::LateUpdate() {
    const PlayerController* p = playerController.Get();
    // For the first 3 s the layer moves even without a live attempt; after that a missing or
    // finished player holds it still.
    if (firstTimesReached && (!p || p->isFinished)) return;
    if (!cameraTransform) return;
    // With multiplier 0.2, a camera 10 units right of its start puts the layer 2 units right of
    // its own.
    const engine::Vec3 moved = (cameraTransform->Position() - startCameraPos) * multiplier;
    if (horizontalOnly) transform().SetPosition({startPos.x + moved.x, startPos.y, startPos.z});
    else transform().SetPosition(startPos + moved);
}

}  // namespace ProjectNembra
