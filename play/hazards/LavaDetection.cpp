/*
 * Costs the player a satellite or the whole attempt when a tagged collider enters. Awake resolves
 * the satellite, its orbit and the orbit's look from the two parents above; the callback drops
 * contacts with the wrong tag, no running attempt or no live satellite before ContactRules
 * decides.
 */
#include "play/hazards/LavaDetection.h"

#include "core/registry/Gaming.h"
#include "core/registry/OrbitLook.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "play/contacts/ContactRules.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void LavaDetection::Awake() {
    engine::Transform* satellite = transform().Parent();
    _parent = satellite ? satellite->Parent() : nullptr;
    if (satellite) _orbitor = satellite->gameObject().GetComponent<Orbitor>();
    if (_parent) _orbitStyle = _parent->gameObject().GetComponent<OrbitLook>();
    // A missing look is not reported, because the contact can do without it and uses a clear
    // colour.
    if (!_orbitor || !_parent)
        engine::Log::Error("LavaDetection on '" + gameObject().Name() + "': not on a satellite of an orbit");
}

void LavaDetection::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(_tag)) return;
    PlayerController* player = Gaming::playerController.Get();
    if (!player || player->isFinished) return;
    Orbitor* satellite = _orbitor.Get();
    if (!ContactRules::IsLive(satellite) || !_parent) return;
    // Asked first, because losing the attempt replaces losing the satellite; a contact does one or
    // the other.
    if (ContactRules::CostsTheAttempt(*player, *satellite)) {
        ContactRules::LoseAttempt(*player);
        return;
    }
    const engine::Color colour = _orbitStyle ? _orbitStyle->primaryColor : engine::Color::Clear();
    ContactRules::LoseSatellite(*player, _parent->gameObject(), colour, other.transform().Position().xy());
}

}  // namespace ProjectNembra
