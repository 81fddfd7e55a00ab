/*
 * Measures, overlaps and sweeps Box2D fixtures by their true outline: distances are taken between
 * shape cores without radii, and a circle's own radius is then added by hand. The distance from a
 * point is worked out per child shape, and both the whole-fixture distance and the start test of
 * the circle sweep build on it. Results are in world space at the body's current transform, and
 * nothing is kept between calls.
 */
#include "engine/physics/detail/ShapeGeometry.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine::shape_geometry {
namespace {

// Radius a shape really has: circles their own, polygons and segments none.
float TrueRadius(const b2Shape& shape) { return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f; }

const b2Transform& XF(const b2Fixture& f) { return f.GetBody()->GetTransform(); }

// With useRadii off, a circle counts as its centre alone and a polygon as its bare corners, so the
// caller has to allow for real radii, as Overlap does.
b2DistanceOutput CoreDistance(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                              const b2Transform& xfB) {
    b2DistanceInput in;
    in.proxyA.Set(&a, childA);
    in.proxyB.Set(&b, childB);
    in.transformA = xfA;
    in.transformB = xfB;
    in.useRadii = false;
    b2SimplexCache cache;
    // A count of zero makes b2Distance start afresh; the cache's other fields are uninitialised
    // and must not be read.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out;
}

PointDistance ChildDistance(const b2Fixture& f, int child, b2Vec2 p) {
    const b2Shape& shape = *f.GetShape();
    const b2Transform& xf = XF(f);
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        b2Vec2 c = b2Mul(xf, circle.m_p);
        b2Vec2 d = p - c;
        float len = d.Length();
        // This also catches a point at the centre, so len is above zero in the division below.
        // With radius 2 and a point 5 away, the distance is 3 and the closest point lies 2/5 of
        // the way out.
        if (len <= circle.m_radius) return {0, p};
        return {len - circle.m_radius, c + (circle.m_radius / len) * d};
    }
    // An inside point is its own closest point, which b2Distance would not promise for overlapping
    // shapes.
    if (shape.GetType() == b2Shape::e_polygon && shape.TestPoint(xf, p)) return {0, p};
    b2DistanceInput in;
    in.proxyA.Set(&shape, child);
    in.proxyB.Set(&p, 1, 0.0f);
    in.transformA = xf;
    in.transformB.SetIdentity();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return {out.distance, out.pointA};
}

}  // namespace

PointDistance DistanceTo(const b2Fixture& fixture, b2Vec2 point) {
    PointDistance best{std::numeric_limits<float>::max(), point};
    const int children = fixture.GetShape()->GetChildCount();
    for (int i = 0; i < children; ++i) {
        PointDistance d = ChildDistance(fixture, i, point);
        if (d.distance < best.distance) best = d;
    }
    return best;
}

bool Contains(const b2Fixture& fixture, b2Vec2 point) {
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        return b2DistanceSquared(b2Mul(XF(fixture), circle.m_p), point) <= circle.m_radius * circle.m_radius;
    }
    // Segments and chains have no inside: TestPoint is false for them even where DistanceTo gives
    // 0.
    return shape.TestPoint(XF(fixture), point);
}

bool Overlap(const b2Fixture& a, const b2Fixture& b) {
    const b2Shape& sa = *a.GetShape();
    const b2Shape& sb = *b.GetShape();
    // The small margin makes shapes that just touch count as overlapping despite the strict
    // comparison: circles of radius 1 and 2 with centres 3 apart do.
    const float reach = TrueRadius(sa) + TrueRadius(sb) + 10.0f * b2_epsilon;
    for (int i = 0; i < sa.GetChildCount(); ++i)
        for (int j = 0; j < sb.GetChildCount(); ++j)
            if (CoreDistance(sa, i, XF(a), sb, j, XF(b)).distance < reach) return true;
    return false;
}

CastHit CastCircle(const b2Fixture& fixture, b2Vec2 origin, float radius, b2Vec2 translation) {
    CastHit best;
    // Real fractions run from 0 to 1, so 2 loses to the first hit; a miss sets it back to 0 at the
    // end.
    best.fraction = 2;
    const b2Shape& shape = *fixture.GetShape();
    const b2Transform& xf = XF(fixture);
    const float length = translation.Length();
    const b2Vec2 dir = length > 0 ? (1.0f / length) * translation : b2Vec2(0, 0);
    auto consider = [&](float fraction, b2Vec2 point, b2Vec2 normal) {
        if (fraction < best.fraction) best = {true, fraction, point, normal};
    };
    for (int child = 0; child < shape.GetChildCount(); ++child) {
        PointDistance start = ChildDistance(fixture, child, origin);
        // From inside the shape the closest point is origin itself and gives no direction, so the
        // normal faces against the sweep. It stays zero if there is no movement either.
        if (start.distance <= radius) {
            b2Vec2 n = origin - start.closest;
            if (n.Normalize() < b2_epsilon) n = -dir;
            consider(0, start.closest, n);
            continue;
        }
        // Without movement only a starting overlap can hit, and the divisions by length below need
        // it above zero.
        if (length <= 0) continue;
        if (shape.GetType() == b2Shape::e_circle) {
            // Analytic: |origin + t * translation - c| = r + R.
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            b2Vec2 c = b2Mul(xf, circle.m_p);
            float reach = circle.m_radius + radius;
            b2Vec2 m = origin - c;
            float b = b2Dot(m, dir);
            // Solves t * t + 2 * b * t + dot(m, m) - reach * reach = 0 for the unit direction; the
            // smaller root is the entry. Sweeping radius 1 from (0, 0) by (10, 0) at a circle of
            // radius 1 at (5, 0) gives b = -5, disc = 4 and t = 3: fraction 0.3, point (4, 0),
            // normal (-1, 0).
            float disc = b * b - (b2Dot(m, m) - reach * reach);
            if (disc < 0) continue;
            float t = -b - std::sqrt(disc);
            if (t < 0 || t > length) continue;
            b2Vec2 centre = origin + t * dir;
            b2Vec2 n = centre - c;
            n.Normalize();
            consider(t / length, c + circle.m_radius * n, n);
            continue;
        }
        b2ShapeCastInput in;
        in.proxyA.Set(&shape, child);
        b2Vec2 zero(0, 0);
        in.proxyB.Set(&zero, 1, radius);
        in.transformA = xf;
        in.transformB.Set(origin, 0);
        in.translationB = translation;
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in)) continue;
        // The reported point lies on the skin; step back onto the outline.
        consider(out.lambda, out.point - shape.m_radius * out.normal, out.normal);
    }
    if (!best.hit) best.fraction = 0;
    return best;
}

b2AABB Bounds(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    b2AABB box;
    // The box starts inside out, so the first Combine takes on the child's bounds unchanged.
    box.lowerBound.Set(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    box.upperBound = -box.lowerBound;
    // Zero for circles, whose m_radius is real; for polygons it is the padding that ComputeAABB
    // adds on every side.
    const float skin = shape.m_radius - TrueRadius(shape);
    for (int i = 0; i < shape.GetChildCount(); ++i) {
        b2AABB child;
        shape.ComputeAABB(&child, XF(fixture), i);
        child.lowerBound += b2Vec2(skin, skin);
        child.upperBound -= b2Vec2(skin, skin);
        box.Combine(child);
    }
    return box;
}

}  // namespace engine::shape_geometry
