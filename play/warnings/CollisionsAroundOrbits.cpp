/*
 * Scans for obstacles around this object in each physics step and marks the nearest points with
 * dots. Awake gathers the short-range warnings below it. FixedUpdate then leaves totalHit and
 * ClosestPoints for those warnings to measure, and reads back their CanAlert and CanPulse flags to
 * colour the dots. Once the player has finished, the last scan stays as it was.
 */
#include "play/warnings/CollisionsAroundOrbits.h"

#include "core/registry/Gaming.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "play/player/PlayerController.h"
#include "play/warnings/ShortObstacleDetection.h"
#include "play/warnings/WarningBadges.h"

namespace ProjectNembra {

using namespace warning_detail;

void CollisionsAroundOrbits::Awake() {
    ShortObstacleDetections.clear();
    for (ShortObstacleDetection* s : gameObject().GetComponentsInChildren<ShortObstacleDetection>(true))
        ShortObstacleDetections.emplace_back(s);
    // Three dots match the three slots of ClosestColliders; the loop in FixedUpdate indexes both
    // with the same i.
    Dots = MakeDots(DotParent, DotSprite, 3);
}

bool CollisionsAroundOrbits::CanAlert() const {
    for (const auto& h : ShortObstacleDetections)
        if (const ShortObstacleDetection* s = h.Get(); s && s->CanAlert) return true;
    return false;
}

bool CollisionsAroundOrbits::CanPulse() const {
    for (const auto& h : ShortObstacleDetections)
        if (const ShortObstacleDetection* s = h.Get(); s && s->CanPulse) return true;
    return false;
}

void CollisionsAroundOrbits::FixedUpdate() {
    PlayerController* player = Gaming::playerController.Get();
    if (!player || player->isFinished) return;
    ClosestPoints.clear();
    const engine::Vec2 at = transform().Position().xy();
    totalHit = engine::Physics2D::OverlapCircleNonAlloc(at, DetectionRadius, ClosestColliders, layerMask);
    // Asked once per step, so all dots share one colour whichever warning raised it.
    const bool alert = CanAlert(), pulse = CanPulse();
    for (size_t i = 0; i < Dots.size(); ++i) {
        if (static_cast<int>(i) >= totalHit || !ClosestColliders[i]) {
            HideDot(Dots[i]);
            continue;
        }
        y = ClosestColliders[i]->ClosestPoint(at);
        // An empty slot adds no point, so ClosestPoints can be shorter than totalHit.
        ClosestPoints.push_back(y);
        if (alert) ShowDot(Dots[i], y, DangerColor);
        else if (pulse) ShowDot(Dots[i], y, WarningColor);
        else HideDot(Dots[i]);
    }
}

}  // namespace ProjectNembra
