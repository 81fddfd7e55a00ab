/*
 * Turns the centre's entry into the trigger box into progress along the route. Both ways in, the
 * physics callback and EnterIfCentreInside for a centre that already stands there, meet in
 * Entered, which decides whether the entry counts. From there control goes to the fairy while one
 * is alive, otherwise straight to the player as a new target. isReached closes the waypoint once
 * the fairy has been told.
 */
#include "play/fairy/FairyWaypoint.h"

#include "core/registry/Gaming.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Object.h"
#include "engine/tween/PathAnimator.h"
#include "play/fairy/FairyController.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

namespace {
constexpr const char* kCentreTag = "Center";
}  // namespace

void FairyWaypoint::Awake() {
    if (!fairyController) fairyController = engine::Object::FindObjectOfType<FairyController>();
    if (!playerController) playerController = engine::Object::FindObjectOfType<PlayerController>();
    if (!col) col = gameObject().GetComponent<engine::BoxCollider2D>();
}

void FairyWaypoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(kCentreTag)) return;
    Entered();
}

void FairyWaypoint::EnterIfCentreInside() {
    engine::BoxCollider2D* box = col.Get();
    PlayerController* player = playerController.Get();
    // A disabled box or a waypoint already reached gives no entry. A finished player needs no test
    // here, because Entered makes it.
    if (!box || !box->Enabled() || !player || isReached) return;
    engine::Object* centre = engine::Object::FindWithTag(kCentreTag);
    if (!centre) return;
    engine::Collider2D* body = centre->GetComponent<engine::Collider2D>();
    if (!body || !body->Enabled()) return;
    // The box's point nearest the centre lies in the centre's shape exactly when the two
    // overlap (it is the centre itself when that stands inside the box).
    if (body->OverlapPoint(box->ClosestPoint(centre->transform().Position().xy()))) Entered();
}

void FairyWaypoint::Entered() {
    PlayerController* player = playerController.Get();
    if (!player || player->isFinished || isReached) return;
    if (FairyController* fairy = fairyController.Get()) {
        // Before the fairy's first move, and off its route, an entry does not count.
        if (!fairy->IsReachable(Index)) return;
        // Cleared before the fairy hears of the entry, because clearing afterwards would wipe a
        // target set during that call.
        Gaming::SetActiveTarget(nullptr);
        fairy->OnPlayerReached(Index);
        isReached = true;
    } else if (engine::Object* next = nextWaypoint.Get()) {
        player->SetTarget(&next->transform());
    }
    onReached();
}

void FairyWaypoint::SetAsTargetZone() {
    if (PlayerController* player = playerController.Get()) player->SetTarget(&transform());
}

void FairyWaypoint::SetNextWaypoint(engine::Transform* next) {
    nextWaypoint = next ? engine::Handle<engine::Object>(&next->gameObject()) : engine::Handle<engine::Object>();
}

void FairyWaypoint::UpdateFairyPosition() {
    FairyController* fairy = fairyController.Get();
    if (!fairy) return;
    engine::PathAnimator* route = fairy->path.Get();
    // Index counts from 1 and the points from 0: Index 3 rewrites wps[2] and needs at least three
    // points. wps is a copy, so the change takes effect only through SetWps.
    if (!route || Index < 1) return;
    std::vector<engine::Vec3> wps = route->Wps();
    if (static_cast<size_t>(Index) > wps.size()) return;
    wps[static_cast<size_t>(Index - 1)] = m_TargetPosition;
    route->SetWps(std::move(wps));
}

void FairyWaypoint::CreateBox() {
    // With col already set, the other colliders stay and only the box's settings are rewritten.
    if (!col) {
        for (engine::Collider2D* c : gameObject().GetComponents<engine::Collider2D>()) engine::Object::Destroy(c);
        col = gameObject().AddComponent<engine::BoxCollider2D>();
    }
    engine::BoxCollider2D* box = col.Get();
    if (!box) return;
    box->SetIsTrigger(true);
    box->SetSize({width, height});
    box->SetOffset({offsetX, offsetY});
}

}  // namespace ProjectNembra
