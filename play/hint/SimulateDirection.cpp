/*
 * Shows an arrow from the player when adding one more orbit to the pulling one would point it
 * along the curve. On every second frame Step finds the player's nearest curve point, walks
 * nextPointDistance further and takes the direction there. It compares that with the mean angle of
 * the pulling orbitor and each other one. The first mean within AngleTolerance sets the colour and
 * direction, and Show glides the line's ends and the arrow there; without a match HideLine stops
 * the tweens and hides the line.
 */
#include "play/hint/SimulateDirection.h"

#include <cmath>

#include "core/helpers/Algorithms.h"
#include "core/helpers/M.h"
#include "core/registry/Gaming.h"
#include "core/registry/OrbitLook.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/spline/BezierSpline.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/SpriteRenderer.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

using engine::Vec2;
using engine::Vec3;
using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::M;

namespace {
constexpr int kNearestAccuracy = 200;
constexpr int kMoveAccuracy = 3;

// Turns a negative angle into its positive equal, -90 into 270, so it can be compared with the
// limits from Limit360.
float Angle360(Vec2 v) {
    const float a = v.AngleDeg();
    return a < 0 ? a + 360 : a;
}

// Two directions have a mean only when they do not cancel out.
bool HaveMean(float a, float b) {
    // Directions of 0 and 90 degrees add up to length 1.41 and pass; 0 and 180 add up to nearly
    // nothing, and a mean of them would be arbitrary.
    const Vec2 sum = Vec2::FromAngleDeg(a) + Vec2::FromAngleDeg(b);
    return sum.Length() > 1e-3f;
}
}  // namespace

void SimulateDirection::Awake() { Gaming::simulateDirection = this; }

void SimulateDirection::OnDestroy() {
    // Clears the registration only while it is this object's own, so one made by a successor
    // stays.
    if (Gaming::simulateDirection.Raw() == this) Gaming::simulateDirection.Reset();
    pos0.Kill();
    pos1.Kill();
    pos2.Kill();
}

void SimulateDirection::FindNearestPoint(Vec3 playerPosition) {
    const engine::BezierSpline* spline = bezierSpline.Get();
    if (!spline) return;
    normalizedT = spline->FindNearestPointTo(playerPosition, kNearestAccuracy);
    nearestPoint = spline->GetPoint(normalizedT).xy();
    GetNextPoint(normalizedT);
}

void SimulateDirection::GetNextPoint(float t) {
    const engine::BezierSpline* spline = bezierSpline.Get();
    if (!spline) return;
    // Walks along the curve in small steps until the distance is covered (or the end).
    const int steps = std::max(1, spline->SegmentCount()) * kMoveAccuracy * 100;
    // Two segments give 600 steps of 1/600 each. The steps add up to one full pass of the curve,
    // so the walk ends even when a closed curve is shorter than the distance.
    const float dt = 1.0f / static_cast<float>(steps);
    float left = nextPointDistance;
    Vec3 at = spline->GetPoint(t);
    float u = t;
    for (int i = 0; i < steps && left > 0; ++i) {
        float next = u + dt;
        if (!spline->Loop() && next > 1) next = 1;
        const Vec3 p = spline->GetPoint(next);
        const float step = (p - at).Length();
        if (step >= left && step > 0) {
            // The last step reaches too far, so the point is set part of the way along it: with
            // 0.2 left and a step of 0.5, at 40 percent.
            at = at + (p - at) * (left / step);
            left = 0;
            break;
        }
        left -= step;
        at = p;
        u = next;
        if (!spline->Loop() && u >= 1) break;
    }
    nextPoint = at.xy();
}

float SimulateDirection::SelectedAngle() const {
    const PlayerController* player = Gaming::playerController.Get();
    if (!player) return 0;
    for (const auto& h : player->orbitorList)
        if (const Orbitor* o = h.Get(); o && o->isPulling) return o->Angle;
    // This 0 cannot be told from a real angle; Step asks only while pushCount is 1.
    return 0;
}

void SimulateDirection::Update() { Step(); }

void SimulateDirection::Step() {
    PlayerController* player = Gaming::playerController.Get();
    if (!player) return;
    engine::Object* line = ArrowLineObject.Get();
    if (player->isFinished) {
        if (line) HideLine();
        return;
    }
    if (!playerObject) {
        playerObject = &player->gameObject();
        return;
    }
    // Placed after the isFinished test, so the line is hidden on odd frames too; only the curve
    // search and what follows it are skipped.
    if (engine::Time::FrameCount() % 2 != 0) return;

    const Vec3 p = player->transform().Position();
    FindNearestPoint({p.x, p.y, 0});
    dirNext = (nextPoint - p.xy()).Normalized();
    angleToNext = Angle360(dirNext);
    HasOneToArrow = false;

    if (player->pushCount == 1 && player->orbitCount >= 2) {
        selectedAngle = SelectedAngle();
        for (const auto& h : player->orbitorList) {
            Orbitor* o = h.Get();
            if (!o || o->isPulling) continue;
            if (!HaveMean(selectedAngle, o->Angle)) continue;
            averageAngle = M::MeanAngle(selectedAngle, o->Angle);
            // The sums can leave the range of one turn, such as 370 for a mean of 350 and a
            // tolerance of 20, hence the wrap.
            MinDegree = M::Limit360(averageAngle - AngleTolerance);
            MaxDegree = M::Limit360(averageAngle + AngleTolerance);
            if (!M::Between(angleToNext, MinDegree, MaxDegree)) continue;
            const engine::Color c =
                Algorithms::Alpha(o->orbitStyle ? o->orbitStyle->primaryColor : engine::Color::White(), 0.65f);
            if (auto* lr = lineRenderer.Get()) {
                lr->SetStartColor(c);
                lr->SetEndColor(c);
            }
            if (auto* arrow = arrowSprite.Get()) arrow->SetColor(c);
            Listener(true, o->transform().Position());
            HasOneToArrow = true;
            HasDir = Vec2::FromAngleDeg(averageAngle);
            // The first match in list order wins, even if a later orbitor's mean lies closer to
            // angleToNext.
            break;
        }
    }

    if (HasOneToArrow) {
        Show();
    } else {
        Listener(false, Vec3{});
        if (line) HideLine();
    }
}

// Steers one line point with one tween. A tween still active gets the new end and restarts;
// otherwise the point jumps to the target at once, and the new tween is there for later calls to
// redirect.
void SimulateDirection::Glide(engine::TweenRef& tween, int point, Vec3 to) {
    engine::LineRenderer* lr = lineRenderer.Get();
    if (!lr) return;
    if (tween.IsActive()) {
        tween.ChangeEndValue(to, true).Restart();
        return;
    }
    if (lr->PositionCount() < 2) lr->SetPositionCount(2);
    lr->SetPosition(point, to);
    // The callbacks hold a handle instead of the raw pointer, so they can test whether the
    // renderer still exists.
    engine::Handle<engine::LineRenderer> h(lr);
    tween = engine::Tween::To([h, point] { return h ? h->GetPosition(point) : Vec3{}; },
                              [h, point](Vec3 v) {
                                  if (h) h->SetPosition(point, v);
                              },
                              to, TweenTime)
                .SetLink(ArrowLineObject ? ArrowLineObject->Watch() : Watch());
}

// With the tweens killed, the next Show places the points and the arrow directly instead of
// gliding from where they were last seen.
void SimulateDirection::HideLine() {
    pos0.Kill();
    pos1.Kill();
    pos2.Kill();
    if (engine::Object* line = ArrowLineObject.Get()) line->SetActive(false);
}

void SimulateDirection::Show() {
    if (engine::Object* line = ArrowLineObject.Get(); line && !line->ActiveSelf()) line->SetActive(true);
    PlayerController* player = Gaming::playerController.Get();
    // The player is not tested here: Step calls this only after finding one.
    const Vec3 P = player->transform().Position();
    const Vec2 aim = P.xy() + HasDir * kAimDistance;
    targetPoint = {aim.x, aim.y, 0};
    const float d = Vec2::Distance(P.xy(), aim);
    if (d <= 0) return;
    // Dividing by d turns an offset into a share of the way, hence the return above when d is 0.
    // With d 10 and an offset of 2 the line starts 2 units from the player; the other two points
    // are measured back from the target.
    playerSurfacePoint = P + (targetPoint - P) * (playerLineOffset / d);
    targetSurfacePoint = targetPoint + (P - targetPoint) * (targetLineOffset / d);
    arrowSurfacePoint = targetPoint + (P - targetPoint) * (arrowOffset / d);
    Glide(pos0, 0, playerSurfacePoint);
    Glide(pos1, 1, targetSurfacePoint);
    arrowRotation = (targetSurfacePoint - playerSurfacePoint).xy().Normalized();
    engine::SpriteRenderer* arrow = arrowSprite.Get();
    if (!arrow) return;
    if (pos2.IsActive()) {
        pos2.ChangeEndValue(arrowSurfacePoint, true).Restart();
    } else {
        arrow->transform().SetPosition(arrowSurfacePoint);
        pos2 = engine::tweens::Move(arrow->transform(), arrowSurfacePoint, TweenTime)
                   .SetLink(ArrowLineObject ? ArrowLineObject->Watch() : Watch());
    }
    // A line of no length has no direction; the arrow keeps the one it had.
    if (arrowRotation.SqrLength() > 0) arrow->transform().SetRotation(arrowRotation.AngleDeg());
}

}  // namespace ProjectNembra
