/*
 * Update reads the collider's first path, shifts its points and writes the path back, so each
 * frame starts from the last frame's result.
 */
#include "play/player/PolyWobbler.h"

#include <cmath>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/video/LineRenderer.h"

namespace ProjectNembra {

namespace {
// The square root spreads the points evenly over the disc's area: a value of 0.25 gives radius
// 0.5, and a quarter of the area lies inside that radius.
engine::Vec2 InsideUnitDisc() {
    const float r = std::sqrt(engine::Random::Value());
    return engine::Vec2::FromAngleDeg(engine::Random::Range(0.0f, 360.0f)) * r;
}
}  // namespace

void PolyWobbler::Start() {
    Poly = gameObject().GetComponent<engine::PolygonCollider2D>();
    LineRend = gameObject().GetComponent<engine::LineRenderer>();
}

void PolyWobbler::Update() {
    engine::PolygonCollider2D* poly = Poly.Get();
    if (!poly || poly->PathCount() == 0) return;
    points = poly->GetPath(0);
    engine::LineRenderer* line = LineRend.Get();
    // The line needs its point count before the positions are set.
    if (line) line->SetPositionCount(static_cast<int>(points.size()));
    const float step = engine::Time::DeltaTime() * Wobbles;
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = points[i] + InsideUnitDisc() * step;
        if (line) line->SetPosition(static_cast<int>(i), {points[i].x, points[i].y, 0});
    }
    poly->SetPath(0, points);
}

}  // namespace ProjectNembra
