/*
 * Decides what a satellite's touch on this obstacle costs. A trigger contact is filtered by tag
 * and by the player's isFinished flag, then traced from the collider up to its satellite and
 * orbit. ContactRules then judges whether one satellite or the whole attempt is lost.
 */
#include "play/contacts/CollisionDetection.h"

#include "core/registry/OrbitLook.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "play/contacts/ContactRules.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void CollisionDetection::Awake() {
    playerController = engine::Object::FindObjectOfType<PlayerController>();
    if (!playerController) {
        engine::Log::Error("CollisionDetection on '" + gameObject().Name() + "': no PlayerController in the scene");
        return;
    }
    // From here contacts are ignored until other code clears the flag.
    if (MakeSafeStart) playerController->isFinished = true;
}

void CollisionDetection::Shake() { ContactRules::Shake(); }

void CollisionDetection::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(_tag)) return;
    PlayerController* player = playerController.Get();
    if (!player || player->isFinished) return;

    // Climbs two levels, collider to satellite to orbit; a break in that chain is logged and costs
    // nothing.
    engine::Transform* satelliteObject = other.transform().Parent();
    Orbitor* satellite = satelliteObject ? satelliteObject->gameObject().GetComponent<Orbitor>() : nullptr;
    engine::Transform* orbit = satelliteObject ? satelliteObject->Parent() : nullptr;
    if (!satellite || !orbit) {
        engine::Log::Error("CollisionDetection: collider '" + other.gameObject().Name() +
                           "' is tagged as a satellite but sits on no satellite of an orbit");
        return;
    }
    // A satellite already lost in this step (touching two obstacles at once) costs nothing more.
    if (!ContactRules::IsLive(satellite)) return;

    // With orbitCount below 2 these fields keep their earlier values, but CostsTheAttempt is then
    // true, so the colour below is read only after _orbitStyle was refreshed.
    if (player->orbitCount >= 2) {
        _parent = orbit;
        _orbitStyle = orbit->gameObject().GetComponent<OrbitLook>();
        _orbitor = satellite;
    }
    if (!ContactRules::CostsTheAttempt(*player, *satellite)) {
        const engine::Color colour = _orbitStyle ? _orbitStyle->primaryColor : engine::Color::Clear();
        ContactRules::LoseSatellite(*player, orbit->gameObject(), colour, other.transform().Position().xy());
        return;
    }
    // Set before the effects and OnLose, so another contact in the same step stops at the
    // isFinished test.
    player->isFinished = true;
    Shake();
    player->OnLose();
}

}  // namespace ProjectNembra
