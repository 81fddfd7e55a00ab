/*
 * Ends the running attempt when a collider with the chosen tag enters the trigger, without looking
 * up which satellite it belongs to.
 */
#include "play/contacts/CollisionFullDetection.h"

#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "play/contacts/ContactRules.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void CollisionFullDetection::Awake() {
    playerController = engine::Object::FindObjectOfType<PlayerController>();
    if (!playerController) {
        engine::Log::Error("CollisionFullDetection on '" + gameObject().Name() + "': no PlayerController in the scene");
        return;
    }
    // Contacts do nothing until other code clears this flag.
    if (MakeSafeStart) playerController->isFinished = true;
}

void CollisionFullDetection::Shake() { ContactRules::Shake(); }

void CollisionFullDetection::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(_tag)) return;
    PlayerController* player = playerController.Get();
    if (!player || player->isFinished) return;
    // The flag goes up before Shake and OnLose, so a second collider entering in the same step
    // returns above and the loss is reported once.
    player->isFinished = true;
    Shake();
    player->OnLose();
}

}  // namespace ProjectNembra
