/*
 * Turns satellites inside a trigger circle into forces on the player's body. Waking finds the
 * player and sizes the circle from pullRadius; after that each stay contact of a tagged collider
 * adds one force worked out by PullFor, so two satellites inside add two forces in the same step.
 */
#include "play/hazards/BlackHoleController.h"

#include <algorithm>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void BlackHoleController::Awake() {
    playerController = engine::Object::FindObjectOfType<PlayerController>();
    editorUpdate();
}

void BlackHoleController::editorUpdate() {
    if (auto* circle = gameObject().GetComponent<engine::CircleCollider2D>()) circle->SetRadius(pullRadius);
}

float BlackHoleController::override(float min, float max, float current) { return std::clamp(current, min, max); }

engine::Vec2 BlackHoleController::PullFor(engine::Vec2 satellite) {
    const engine::Vec2 self = transform().Position().xy();
    // Normalized gives zero for a satellite at the very middle: no direction, no pull.
    absoluteDir = (satellite - self).Normalized() * -1.0f;
    const float d = engine::Vec2::Distance(self, satellite);
    // With pullRadius 10 and a satellite 4 units away abs is 6, and PowerMultiply 10 makes the
    // force 60. The inner max keeps the upper bound at or above the lower one, as std::clamp
    // requires, when pullRadius is negative.
    abs = std::clamp(pullRadius - d, 0.0f, std::max(0.0f, pullRadius));
    return absoluteDir * (PowerMultiply * abs);
}

void BlackHoleController::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(kSatelliteTag)) return;
    PlayerController* player = playerController.Get();
    if (!player || player->isFinished || !player->_rigidbody) return;
    player->_rigidbody->AddForce(PullFor(other.transform().Position().xy()));
}

}  // namespace ProjectNembra
