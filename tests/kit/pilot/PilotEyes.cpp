/*
 * Builds one PilotView by reading the player, the satellites, the waypoints, the target zone and
 * the obstacle colliders, and projecting their world positions through a single camera. Look
 * settles the camera and the centre first, because the centre is both a result and the origin of
 * the obstacle search. Distances are compared in world units, and only the points that pass are
 * turned into pixels. Nothing is kept between calls, so each call scans the scene afresh.
 */
#include "kit/pilot/PilotEyes.h"

#include <algorithm>
#include <cmath>

#include "core/registry/Gaming.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Object.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

namespace {

engine::Vec2 OnScreen(const engine::Camera& camera, engine::Vec3 world) {
    return camera.WorldToScreenPoint(world).xy();
}

// Points along the closed outline through `corners` (world), those within reach of c.
void SampleLoop(const std::vector<engine::Vec2>& corners, engine::Vec2 c, float reach, std::vector<engine::Vec2>& out) {
    // The modulo below joins the last corner back to the first. With no corners the loop does not
    // run, so n is never a zero divisor.
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const engine::Vec2 a = corners[i], b = corners[(i + 1) % n];
        // An edge 1.2 long with a step of 0.5 gives ceil(2.4) = 3 pieces, so its points lie 0.4
        // apart. The minimum of 1 keeps a zero-length edge from dividing by zero.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(engine::Vec2::Distance(a, b) / PilotEyes::kOutlineStep)));
        // Stops before b, which the next edge emits as its own start, so corners are not doubled.
        for (int k = 0; k < steps; ++k) {
            const engine::Vec2 p = engine::Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(steps));
            if (engine::Vec2::Distance(p, c) <= reach) out.push_back(p);
        }
    }
}

// The outline of a collider in world space, sampled; empty for a kind it does not know.
void SampleCollider(const engine::Collider2D& col, engine::Vec2 c, float reach, std::vector<engine::Vec2>& out) {
    const engine::Transform& t = col.transform();
    // The offset is added in local space, so the object's rotation and scale act on it too.
    auto world = [&](engine::Vec2 local) { return t.TransformPoint(engine::Vec3(local + col.Offset())).xy(); };
    std::vector<engine::Vec2> corners;
    if (auto* poly = dynamic_cast<const engine::PolygonCollider2D*>(&col)) {
        for (int path = 0; path < poly->PathCount(); ++path) {
            corners.clear();
            for (engine::Vec2 p : poly->GetPath(path)) corners.push_back(world(p));
            SampleLoop(corners, c, reach, out);
        }
    } else if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(&col)) {
        const engine::Vec2 h = box->Size() * 0.5f;
        corners = {world({-h.x, -h.y}), world({h.x, -h.y}), world({h.x, h.y}), world({-h.x, h.y})};
        SampleLoop(corners, c, reach, out);
    } else if (auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&col)) {
        const engine::Vec2 centre = world({});
        // The larger axis scale sets the radius, and abs keeps it positive on a mirrored object:
        // radius 0.5 at scale (-2, 1) gives r = 1, hence ceil(12.57) = 13 points below.
        const float r = circle->Radius() * std::max(std::abs(t.LossyScale().x), std::abs(t.LossyScale().y));
        const int steps = std::max(8, static_cast<int>(std::ceil(2 * engine::kPi * r / PilotEyes::kOutlineStep)));
        for (int k = 0; k < steps; ++k) {
            const engine::Vec2 p =
                centre + engine::Vec2::FromAngleDeg(360.0f * static_cast<float>(k) / static_cast<float>(steps)) * r;
            if (engine::Vec2::Distance(p, c) <= reach) out.push_back(p);
        }
    }
}

}  // namespace

PilotView PilotEyes::Look(engine::Camera* camera) {
    PilotView view;
    if (!camera) camera = engine::Camera::Main();
    PlayerController* player = Gaming::playerController.Get();
    if (!camera || !player) return view;

    const float perPixel = camera->WorldPerPixel();
    // 0.02 units per pixel gives 50 pixels per unit; the fallback of 1 avoids dividing by zero.
    view.pixelsPerUnit = perPixel > 0 ? 1.0f / perPixel : 1.0f;
    view.live = !player->isFinished;

    // The centre: where the satellites' paths are centred.
    engine::Transform* centre = &player->transform();
    // The first satellite with a Center decides; without one the player's own transform stays the
    // centre.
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
        // The address serves only as an identity to compare between frames.
        view.satellites.push_back({reinterpret_cast<std::uintptr_t>(o), OnScreen(*camera, o->transform().Position())});
    }

    std::vector<FairyWaypoint*> marks = engine::Object::FindObjectsOfType<FairyWaypoint>();
    // Sorting must come before the loop below, since view.marked is a position in the sorted list.
    // Marks with equal Index keep the order in which they were found.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const FairyWaypoint* a, const FairyWaypoint* b) { return a->Index < b->Index; });
    const engine::Transform* active = Gaming::ActiveTargetTransform();
    for (FairyWaypoint* w : marks) {
        // The size before push_back is the index this mark is about to get: 2 for the third one.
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
        const engine::Vec2 p = col->ClosestPoint(c);
        const float d = engine::Vec2::Distance(p, c);
        if (d > kLookRadius || d < 1e-4f) continue;  // far away, or the centre inside it
        view.obstacles.push_back(OnScreen(*camera, engine::Vec3(p)));
        // Sampling applies the radius again to each point, so a long wall adds only its near part.
        // A collider of an unknown kind still has its nearest point in obstacles but adds nothing
        // to outline.
        std::vector<engine::Vec2> samples;
        SampleCollider(*col, c, kLookRadius, samples);
        for (engine::Vec2 q : samples) view.outline.push_back(OnScreen(*camera, engine::Vec3(q)));
    }
    return view;
}

}  // namespace ProjectNembra
