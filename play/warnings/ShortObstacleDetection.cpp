/*
 * Warns of obstacles near a resting satellite, using the points CollisionsAroundOrbits has already
 * found instead of a scan of its own. FixedUpdate turns those points into CanAlert and CanPulse,
 * which Update shows as badges and CollisionsAroundOrbits reads for its dot colours. Update also
 * turns and shows the arrow towards the current target. All of this runs only while Working is
 * true; OnSelect clears the display when the satellite is taken.
 */
#include "play/warnings/ShortObstacleDetection.h"

#include <algorithm>

#include "core/helpers/M.h"
#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/touch/Selectable.h"
#include "engine/video/SpriteRenderer.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/warnings/CollisionsAroundOrbits.h"
#include "play/warnings/WarningBadges.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

using namespace warning_detail;
using ZelkoraAddOns::M;

namespace {
// Degrees from +x in [0, 360); a zero vector reads 0.
float Angle360(engine::Vec2 v) {
    // For example, -90 becomes 270.
    const float a = v.AngleDeg();
    return a < 0 ? a + 360 : a;
}
}  // namespace

void ShortObstacleDetection::Awake() {
    SetActive(Arrow, false);
    SetActive(Danger, false);
    SetActive(Warning, false);
    SetActive(Pulse, false);
    Listen(Gaming::StyleSetted, [this] { UpdateColors(); });
    if (Orbitor* o = _orbitor.Get())
        if (auto* selectable = o->gameObject().GetComponent<engine::Selectable>())
            Listen(selectable->OnSelectEvent(), [this](const engine::Finger&) { OnSelect(); });
}

void ShortObstacleDetection::UpdateColors() {
    WarningColor = PaletteWarningColor();
    DangerColor = kRed;
    if (auto* icon = DangerIcon.Get()) icon->SetColor(DangerColor);
    if (auto* text = DangerText.Get()) text->SetColor(DangerColor);
    if (auto* text = WarningText.Get()) text->SetColor(WarningColor);
}

// False as soon as the satellite pulls, the player is gone or the attempt is finished. FixedUpdate
// relies on it when it dereferences _orbitor without another check.
bool ShortObstacleDetection::Working() const {
    const Orbitor* orbitor = _orbitor.Get();
    const PlayerController* player = Gaming::playerController.Get();
    return orbitor && !orbitor->isPulling && player && !player->isFinished;
}

void ShortObstacleDetection::FixedUpdate() {
    if (!Working()) return;
    CanAlert = false;
    CanPulse = false;
    _Dist = 99999;
    const CollisionsAroundOrbits* around = collisionsAround.Get();
    // The flags are already cleared here, so no scan or an empty one means no warning.
    if (!around || around->totalHit == 0) return;
    const Orbitor& orbitor = *_orbitor.Get();
    const engine::Vec2 at = orbitor.transform().Position().xy();
    // The smaller of the two counts keeps the index inside ClosestPoints, which leaves out empty
    // collider slots.
    const size_t n = std::min(static_cast<size_t>(around->totalHit), around->ClosestPoints.size());
    for (size_t i = 0; i < n; ++i) {
        y = around->ClosestPoints[i];
        z = engine::Vec2::Distance(at, y);
        _Dist = std::min(_Dist, z);
        for (const engine::Vec3& p : orbitor._shortVectors) {
            // One route point in reach is enough for danger; the outer loop still runs on, because
            // _Dist needs every obstacle point.
            if (CanAlert) break;
            // The route points are local to the scan's transform, so they are brought into world
            // space before being compared with y.
            const engine::Vec2 world = around->transform().TransformPoint(p).xy();
            if (engine::Vec2::Distance(world, y) <= AlertRadius) CanAlert = true;
        }
    }
    // Measured from the satellite, not its route, so danger can come without the pulse: an
    // obstacle 5 from the satellite but 1.5 from a route point sets CanAlert only.
    CanPulse = _Dist <= PulseRadius;
}

void ShortObstacleDetection::UpdateArrow() {
    const PlayerController* player = Gaming::playerController.Get();
    if (!player) return;
    engine::Transform* target = Gaming::ActiveTargetTransform();
    if (!target) {
        SetActive(Arrow, false);
        return;
    }
    if (player->isFinished) return;
    const Orbitor* orbitor = _orbitor.Get();
    if (!orbitor) return;
    const engine::Vec3 from = player->transform().Position();
    vecCenter = (orbitor->transform().Position() - from).Normalized().xy();
    vecWaypoint = (target->Position() - from).Normalized().xy();
    AngleToCenter = Angle360(vecCenter);
    AngleToWaypoint = Angle360(vecWaypoint);
    // A target at 10 degrees with a tolerance of 45 gives -35 and 55, so the window runs from 325
    // through 0 to 55.
    MinDegree = M::Limit360(AngleToWaypoint - AngleTolerance);
    MaxDegree = M::Limit360(AngleToWaypoint + AngleTolerance);
    if (engine::Object* arrow = Arrow.Get()) arrow->transform().SetLocalRotation(AngleToCenter);
    SetActive(Arrow, M::Between(AngleToCenter, MinDegree, MaxDegree));
}

void ShortObstacleDetection::Update() {
    if (!Working()) return;
    UpdateArrow();
    ShowState(CanAlert, CanPulse, Danger, Warning, Pulse, PulseParticle, DangerColor, WarningColor);
}

// FixedUpdate and Update stand still while the satellite pulls, so flags left set here would keep
// colouring the dots of CollisionsAroundOrbits.
void ShortObstacleDetection::OnSelect() {
    CanAlert = false;
    CanPulse = false;
    SetActive(Arrow, false);
    SetActive(Danger, false);
    SetActive(Warning, false);
    SetActive(Pulse, false);
}

}  // namespace ProjectNembra
