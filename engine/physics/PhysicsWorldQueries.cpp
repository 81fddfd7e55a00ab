// Questions about the world: points, circles and rays against the colliders, and the shape
// of one collider.
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/scene/Object.h"

namespace engine {

// The mask is reinterpreted as unsigned bits, so a layerMask of -1 selects all 32 layers.
// UseGlobal takes the world's queriesHitTriggers setting; otherwise triggers count only for
// Collide.
PhysicsWorld::Filter PhysicsWorld::MakeFilter(int layerMask, TriggerQuery triggers) const {
    return {static_cast<uint32_t>(layerMask),
            triggers == TriggerQuery::UseGlobal ? queriesHitTriggers : triggers == TriggerQuery::Collide};
}

// The layer number is masked with 31 because shifting a 32-bit value by 32 or more is undefined;
// layer 33 therefore tests bit 1. A trigger passes only if the filter lets triggers in, while a
// solid collider needs just the live and layer tests.
bool PhysicsWorld::Accepts(const Collider2D& c, Filter filter) const {
    if (!Live(c)) return false;
    if (!((filter.layers >> (static_cast<unsigned>(c.gameObject().Layer()) & 31u)) & 1u)) return false;
    return filter.triggers || !c.isTrigger_;
}

// Among the accepted colliders that contain the point, the one with the lowest serial_ wins, so
// the answer does not depend on the order in which Query delivers fixtures.
Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, Filter filter) {
    Sync(autoSyncTransforms);
    const b2Vec2 p = B2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    Collider2D* best = nullptr;
    Query(box, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        // The cheap tests run before the geometric one. The <= also skips further fixtures of the
        // collider that is already best.
        if (!c || (best && best->serial_ <= c->serial_) || !Accepts(*c, filter)) return;
        if (shape_geometry::Contains(*f, p)) best = c;
    });
    return best;
}

// Returns the colliders nearest first, in the member hits_. The next call clears and refills that
// vector, so a caller that needs the result for longer must copy it.
const std::vector<Collider2D*>& PhysicsWorld::OverlapCircle(Vec2 center, float radius, Filter filter) {
    Sync(autoSyncTransforms);
    scored_.clear();
    hits_.clear();
    // A negative radius would turn the query box inside out; it is treated as a point.
    radius = std::max(radius, 0.0f);
    const b2Vec2 p = B2(center);
    b2AABB box;
    box.lowerBound = p - b2Vec2(radius, radius);
    box.upperBound = p + b2Vec2(radius, radius);
    Query(box, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Accepts(*c, filter)) return;
        const float d = shape_geometry::DistanceTo(*f, p).distance;
        if (d > radius) return;
        // Query works per fixture, so a collider made of several can turn up repeatedly. It keeps
        // one entry with its smallest distance: fixtures at 0.4 and 0.1 leave a single entry at
        // 0.1.
        for (Scored& s : scored_)
            if (s.collider == c) {
                s.distance = std::min(s.distance, d);
                return;
            }
        scored_.push_back({c, d});
    });
    // Equal distances are common, so serial_ settles ties and keeps the order repeatable.
    std::sort(scored_.begin(), scored_.end(), [](const Scored& a, const Scored& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial_ < b.collider->serial_;
    });
    for (const Scored& s : scored_) hits_.push_back(s.collider);
    return hits_;
}

// Replaces an infinite distance with a finite one, since infinity cannot be used to compute an end
// point. It reads the fixtures' stored boxes, so callers run Sync first.
float PhysicsWorld::SweepLength(Vec2 origin, float radius, float distance) {
    if (std::isfinite(distance)) return distance;
    // Far enough to leave every shape behind.
    float reach = 0;
    for (const Collider2D* c : colliders_) {
        if (!Live(*c)) continue;
        for (const b2Fixture* f : c->fixtures_) {
            const b2AABB& box = f->GetAABB(0);
            // The larger offset on each axis leads to the farthest corner of the box. From origin
            // (0,0), a box from (1,1) to (3,4) gives dx 3, dy 4 and a reach of 5; with radius 0.5
            // the sweep is 6.5 long.
            const float dx = std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
            const float dy = std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
            reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
        }
    }
    return reach + radius + 1.0f;
}

// Sweeps a circle and returns at most one hit per collider, nearest first, or just the nearest
// when all is false. The result lives in casts_, which the next call overwrites.
const std::vector<RaycastHit2D>& PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                          Filter filter, bool all) {
    Sync(autoSyncTransforms);
    casts_.clear();
    radius = std::max(radius, 0.0f);
    if (std::isnan(distance)) distance = 0;
    const Vec2 dir = direction.Normalized();
    // With no direction or no positive distance, length and travel are zero, and the cast only
    // tests the circle where it starts.
    const bool sweep = dir != Vec2{} && distance > 0;
    const float length = sweep ? SweepLength(origin, radius, distance) : 0.0f;
    const b2Vec2 o = B2(origin);
    const b2Vec2 travel = B2(dir * length);
    b2AABB box;
    // The box spans both ends of the path, widened by the radius and a small slop so that shapes
    // just touching the circle still become candidates.
    box.lowerBound = b2Min(o, o + travel) - b2Vec2(radius + b2_linearSlop, radius + b2_linearSlop);
    box.upperBound = b2Max(o, o + travel) + b2Vec2(radius + b2_linearSlop, radius + b2_linearSlop);
    Query(box, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Accepts(*c, filter)) return;
        const shape_geometry::CastHit h = shape_geometry::CastCircle(*f, o, radius, travel);
        if (!h.hit) return;
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->attached_;
        hit.point = V2(h.point);
        hit.normal = V2(h.normal);
        // h.fraction is relative to the swept length: 0.25 of a sweep of 10 puts the circle's
        // centre 2.5 along dir.
        hit.centroid = origin + dir * (length * h.fraction);
        hit.distance = length * h.fraction;
        // The reported fraction is relative to the distance the caller asked for. An infinite
        // distance has no meaningful fraction, so it stays 0.
        hit.fraction = sweep && std::isfinite(distance) ? hit.distance / distance : 0.0f;
        // Several fixtures of one collider collapse into the hit with the shortest distance.
        for (RaycastHit2D& old : casts_)
            if (old.collider == c) {
                if (hit.distance < old.distance) old = hit;
                return;
            }
        casts_.push_back(hit);
    });
    // A cast without a sweep gives every hit distance 0, so ties are common. The contact point
    // closer to the circle's centre then goes first, and serial_ decides what is still equal.
    std::sort(casts_.begin(), casts_.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        const float da = (a.point - a.centroid).SqrLength(), db = (b.point - b.centroid).SqrLength();
        if (da != db) return da < db;
        return a.collider->serial_ < b.collider->serial_;
    });
    if (!all && casts_.size() > 1) casts_.resize(1);
    return casts_;
}

// Keeps a running best instead of collecting and sorting, so no shared result vector is touched.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, Filter filter) {
    Sync(autoSyncTransforms);
    RaycastHit2D best;
    if (std::isnan(distance)) distance = 0;
    const Vec2 dir = direction.Normalized();
    const bool sweep = dir != Vec2{} && distance > 0;
    const float length = sweep ? SweepLength(origin, 0, distance) : 0.0f;
    const b2Vec2 p1 = B2(origin);
    const b2Vec2 p2 = B2(origin + dir * length);
    b2AABB box;
    box.lowerBound = b2Min(p1, p2) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = b2Max(p1, p2) + b2Vec2(b2_epsilon, b2_epsilon);
    b2RayCastInput in;
    in.p1 = p1;
    in.p2 = p2;
    in.maxFraction = 1;
    Query(box, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!c || !Accepts(*c, filter)) return;
        float fraction;
        Vec2 normal;
        // Box2D's ray cast reports no hit for a ray that starts inside a solid shape. That case is
        // handled here as a hit at fraction 0, with the normal facing back along the ray.
        if (shape_geometry::Contains(*f, p1)) {
            fraction = 0;
            normal = -dir;
        } else {
            // Without a sweep p1 and p2 coincide, so only containment of the start point can
            // count.
            if (!sweep) return;
            b2RayCastOutput out;
            if (!f->RayCast(&out, in, 0)) return;
            fraction = out.fraction;
            normal = V2(out.normal);
        }
        const float d = length * fraction;
        // On equal distance a hit on a collider with a lower serial_ is kept, whatever order the
        // fixtures arrive in.
        if (best && (d > best.distance || (d == best.distance && best.collider->serial_ < c->serial_))) return;
        best.collider = c;
        best.rigidbody = c->attached_;
        best.point = origin + dir * d;
        best.normal = normal;
        best.centroid = best.point;
        best.distance = d;
        best.fraction = sweep && std::isfinite(distance) ? d / distance : 0.0f;
    });
    return best;
}

// Takes the minimum over the collider's fixtures. A collider that is not live gives the position
// back unchanged, and so does one without fixtures, because best starts out at that position.
Vec2 PhysicsWorld::ClosestPoint(const Collider2D& c, Vec2 position) {
    Prepare(c);
    if (!Live(c)) return position;
    shape_geometry::PointDistance best{std::numeric_limits<float>::max(), B2(position)};
    for (const b2Fixture* f : c.fixtures_) {
        const shape_geometry::PointDistance d = shape_geometry::DistanceTo(*f, B2(position));
        if (d.distance < best.distance) best = d;
    }
    // A distance of zero or less means the point is in or on a shape, so it is its own closest
    // point.
    return best.distance <= 0 ? position : V2(best.closest);
}

// No layer or trigger filter applies here; the collider only has to be live, and the first fixture
// containing the point settles it.
bool PhysicsWorld::OverlapPoint(const Collider2D& c, Vec2 point) {
    Prepare(c);
    if (!Live(c)) return false;
    for (const b2Fixture* f : c.fixtures_)
        if (shape_geometry::Contains(*f, B2(point))) return true;
    return false;
}

Bounds2D PhysicsWorld::Bounds(const Collider2D& c) {
    Prepare(c);
    if (!Live(c)) return {c.transform().Position().xy(), {}};
    // Starting from the first fixture's box, not an empty one at the origin, keeps the origin from
    // being drawn into the union.
    b2AABB box = shape_geometry::Bounds(*c.fixtures_.front());
    for (const b2Fixture* f : c.fixtures_) box.Combine(shape_geometry::Bounds(*f));
    // The result is a centre and a full size, not half extents: corners (1,2) and (4,4) give
    // centre (2.5,3) and size (3,2).
    return {V2(box.GetCenter()), V2(box.upperBound - box.lowerBound)};
}

// Counts fixtures, so a collider built from several convex pieces can give more than one.
int PhysicsWorld::ShapeCount(const Collider2D& c) {
    Prepare(c);
    return static_cast<int>(c.fixtures_.size());
}

}  // namespace engine
