/*
 * Takes a snapshot of the running game for a caller that thinks in screen points: satellites,
 * waypoints, target zone and nearby obstacle points all go through OnScreen with the same camera,
 * so they can be compared directly. Distances that decide what belongs in the view are measured in
 * world units before that conversion. Nothing is kept between calls, and without a camera or a
 * player the view comes back with its defaults.
 */
#include "play/pilot/PilotEyes.h"

#include <algorithm>

#include "core/Gaming.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/physics/Collider2D.h"
#include "play/FairyWaypoint.h"
#include "play/Orbitor.h"
#include "play/PlayerController.h"
#include "play/TargetZoneDetection.h"

namespace ProjectNembra {

namespace {

engine::Vec2 OnScreen(const engine::Camera& camera, engine::Vec3 world) {
    return camera.WorldToScreenPoint(world).xy();
}

}  // namespace

PilotView PilotEyes::Look(engine::Camera* camera) {
    PilotView view;
    if (!camera) camera = engine::Camera::Main();
    PlayerController* player = Gaming::playerController.Get();
    if (!camera || !player) return view;

    const float perPixel = camera->WorldPerPixel();
    // A camera at 0.02 world units per pixel gives 50 pixels per unit. A scale of zero or less
    // gives 1 instead of a division by it.
    view.pixelsPerUnit = perPixel > 0 ? 1.0f / perPixel : 1.0f;
    view.live = !player->isFinished;

    // The centre: where the satellites' paths are centred.
    engine::Transform* centre = &player->transform();
    // The first live satellite with a Center decides; the player's own transform stands in when
    // there is none.
    for (const auto& h : player->orbitorList)
        if (Orbitor* o = h.Get(); o && o->Center) {
            centre = o->Center;
            break;
        }
    const engine::Vec3 centreWorld = centre->Position();
    view.hasCentre = true;
    view.centre = OnScreen(*camera, centreWorld);

    for (const auto& h : player->orbitorList) {
        Orbitor* o = h.Get();
        if (!o || o->gameObject().IsPendingDestroy() || !o->gameObject().ActiveInHierarchy()) continue;
        // The object's address serves as its id, so a satellite keeps the same id from look to
        // look as long as it lives.
        view.satellites.push_back({reinterpret_cast<std::uintptr_t>(o), OnScreen(*camera, o->transform().Position())});
    }

    std::vector<FairyWaypoint*> marks = engine::Object::FindObjectsOfType<FairyWaypoint>();
    // Stable, so waypoints with an equal Index keep the order they were found in.
    std::stable_sort(marks.begin(), marks.end(), [](const FairyWaypoint* a, const FairyWaypoint* b) {
        return a->Index < b->Index;
    });
    const engine::Transform* active = Gaming::ActiveTargetTransform();
    for (FairyWaypoint* w : marks) {
        // Read before the push, the size is the place this waypoint is about to take: with two
        // already listed, marked becomes 2.
        if (active && &w->transform() == active) view.marked = static_cast<int>(view.waypoints.size());
        view.waypoints.push_back({OnScreen(*camera, w->transform().Position()), w->isReached});
    }

    TargetZoneDetection* zone = Gaming::targetZone.Get();
    if (!zone) zone = TargetZoneDetection::Instance.Get();
    if (zone && zone->gameObject().ActiveInHierarchy()) {
        view.hasTargetZone = true;
        view.targetZone = OnScreen(*camera, zone->transform().Position());
        view.won = zone->IsReached;
    }

    const engine::Vec2 c = centreWorld.xy();
    for (engine::Collider2D* col : engine::Object::FindObjectsOfType<engine::Collider2D>()) {
        if (!col->gameObject().CompareTag(kObstacleTag)) continue;
        // Measuring to the collider's nearest point lets a large obstacle count by its edge, even
        // when its own position is far away.
        const engine::Vec2 p = col->ClosestPoint(c);
        const float d = engine::Vec2::Distance(p, c);
        if (d > kLookRadius || d < 1e-4f) continue;  // far away, or the centre inside it
        view.obstacles.push_back(OnScreen(*camera, engine::Vec3(p)));
    }
    return view;
}

}  // namespace ProjectNembra
