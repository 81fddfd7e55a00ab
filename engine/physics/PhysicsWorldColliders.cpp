// Collider2D components in the world: where each sits relative to its body and the Box2D
// fixtures built from its shapes.
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Keeps the Box2D fixtures of registered colliders in step with their objects. SyncCollider
// compares layer, body and placement with what was last built and picks the update: none, a moved
// static body, shifted trigger circles, or Build, which destroys the fixtures and makes them anew.
// Place works out the pose, relative to the owning body or in world space without one, and
// PlacementStamp tells whether that pose may have changed. Fixtures sit either on the collider's
// own static body or on that of its Rigidbody2D, and DestroyShapes relies on exactly one of these
// holding them.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D asserts on polygons without area; weld corners as it does and test what is left.
bool UsablePolygon(const b2Vec2* pts, int n) {
    if (n < 3) return false;
    b2Vec2 kept[b2_maxPolygonVertices];
    int m = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < n; ++i) {
        bool unique = true;
        for (int j = 0; j < m && unique; ++j) unique = b2DistanceSquared(pts[i], kept[j]) >= weld * weld;
        if (unique) kept[m++] = pts[i];
    }
    if (m < 3) return false;
    float area = 0;
    for (int i = 0; i < m; ++i) area += b2Cross(kept[i], kept[(i + 1) % m]);
    // The sum of cross products is twice the area, with a sign that depends on the winding: a unit
    // square gives 2 or -2, and both count as area 1.
    return std::fabs(area) * 0.5f > 100.0f * b2_epsilon;
}

}  // namespace

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    // No fixture is made here; the flag has the next sync or query preparation build them.
    c.dirty_ = true;
    c.layer_ = c.gameObject().Layer();
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool notify) {
    if (!c.registered_) return;
    // Runs while the attachment is still set and queues the exit events that the end of this
    // method may send.
    DropPairsOf(c, notify);
    if (world_) DestroyShapes(c);
    c.fixtures_.clear();
    c.ownBody_ = nullptr;
    c.attached_ = nullptr;
    c.built_ = false;
    c.dirty_ = true;
    const size_t i = static_cast<size_t>(c.index_);
    colliders_[i] = colliders_.back();
    colliders_[i]->index_ = static_cast<int>(i);
    colliders_.pop_back();
    c.registered_ = false;
    c.index_ = -1;
    // Inside a delivery the running loop sends them; otherwise they go out now, while the
    // leaving collider can still be looked at.
    if (notify && !delivering_ && !events_.empty()) Deliver();
}

void PhysicsWorld::DestroyShapes(Collider2D& c) {
    if (c.ownBody_) {
        // Destroying the body frees its fixtures with it, while on a shared body they have to be
        // destroyed one by one.
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    } else if (c.attached_ && c.attached_->body_) {
        for (b2Fixture* f : c.fixtures_) c.attached_->body_->DestroyFixture(f);
        // Box2D can recompute the mass from the remaining densities when a fixture goes, so a mass
        // set by hand has to be applied again.
        if (!c.fixtures_.empty()) c.attached_->massDirty_ = true;
    }
    c.fixtures_.clear();
    c.built_ = false;
}

PhysicsWorld::Placement PhysicsWorld::Place(const Collider2D& c) const {
    Placement p;
    p.rb = FindBody(c);
    const Transform& ct = c.transform();
    if (!p.rb) {
        p.position = ct.Position().xy();
        p.rotation = ct.Rotation();
        const Vec3 s = ct.LossyScale();
        p.scale = {s.x, s.y};
        return p;
    }
    // The pose relative to the body, from the local values between the two objects only, so
    // that it stays exactly the same while they keep still relative to each other.
    const Transform* bt = &p.rb->transform();
    Vec2 pos;
    float rot = 0;
    Vec2 scale{1, 1};
    for (const Transform* t = &ct; t && t != bt; t = t->Parent()) {
        const Vec3 ls = t->LocalScale();
        const Vec3 lp = t->LocalPosition();
        // Takes the point from one object's space to its parent's: scale, rotate, then shift. A
        // child at (1, 0) under an object at (3, 0), scaled by 2 and turned 90 degrees, ends at
        // (3, 2).
        pos = Vec2{lp.x, lp.y} + Vec2{pos.x * ls.x, pos.y * ls.y}.Rotated(t->LocalRotation());
        rot += t->LocalRotation();
        scale = {scale.x * ls.x, scale.y * ls.y};
    }
    // A Box2D body has no scale, so that of its object goes into the offset and the shapes: an
    // offset of (1, 0) on a body scaled by 3 becomes (3, 0).
    const Vec3 bs = bt->LossyScale();
    p.position = {pos.x * bs.x, pos.y * bs.y};
    p.rotation = rot;
    p.scale = {scale.x * bs.x, scale.y * bs.y};
    return p;
}

void PhysicsWorld::Build(Collider2D& c, const Placement& p) {
    // Has to run before attached_ is replaced, because the old fixtures still hang on the old
    // body.
    DestroyShapes(c);
    c.attached_ = p.rb;
    c.placedPosition_ = p.position;
    c.placedRotation_ = p.rotation;
    c.placedScale_ = p.scale;
    c.layer_ = c.gameObject().Layer();
    c.dirty_ = false;
    // Set before the checks that may leave the collider without shapes, so partial syncs do not
    // try to build it again and again.
    c.built_ = true;
    if (!Finite(p.position) || !Finite(p.scale) || !std::isfinite(p.rotation)) {
        if (!c.warned_)
            Log::Error("Collider on '", c.gameObject().Name(), "': the object's pose is not a number; no shape");
        c.warned_ = true;
        return;
    }

    b2Body* body;
    Vec2 origin;
    float turn = 0;
    // On a Rigidbody2D the placement goes into the shape points, since the body's transform
    // belongs to its object. On an own body the transform holds the placement, and origin and turn
    // stay zero.
    if (p.rb) {
        if (!p.rb->body_) CreateBody(*p.rb);
        body = p.rb->body_;
        origin = p.position;
        turn = p.rotation;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B2(p.position);
        def.angle = p.rotation * kDeg2Rad;
        c.ownBody_ = World().CreateBody(&def);
        body = c.ownBody_;
    }
    const Vec2 scale = p.scale;
    auto map = [&](Vec2 q) { return B2(origin + Vec2{q.x * scale.x, q.y * scale.y}.Rotated(turn)); };
    // A circle cannot become an ellipse, so it takes the larger factor without its sign: radius 1
    // under a scale of (2, -3) becomes 3.
    const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    // A polygon flattened by its object's scale is left out silently; one that lacks area at a
    // normal scale is reported below.
    const bool flat = std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f;

    sink_.Clear();
    c.BuildShapes(sink_);
    bool rejected = false;
    for (const ColliderShape& s : sink_.Shapes()) {
        b2FixtureDef fd;
        fd.friction = c.friction_;
        fd.restitution = c.bounciness_;
        fd.isSensor = c.isTrigger_;
        // Triggers carry no mass.
        fd.density = c.isTrigger_ ? 0.0f : c.density_;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (s.kind) {
            case ColliderShape::Kind::Circle: {
                const float r = s.radius * radiusScale;
                // The negated comparison also drops a radius that is NaN.
                if (!(r >= 1e-5f)) {
                    rejected |= radiusScale > 1e-6f;
                    continue;
                }
                circle.m_p = map(s.points[0]);
                circle.m_radius = r;
                fd.shape = &circle;
                break;
            }
            case ColliderShape::Kind::Polygon: {
                b2Vec2 pts[b2_maxPolygonVertices];
                const int n = std::min(s.count, b2_maxPolygonVertices);
                for (int i = 0; i < n; ++i) pts[i] = map(s.points[static_cast<size_t>(i)]);
                if (!UsablePolygon(pts, n)) {
                    rejected |= !flat;
                    continue;
                }
                polygon.Set(pts, n);
                fd.shape = &polygon;
                break;
            }
            case ColliderShape::Kind::Segment: {
                const b2Vec2 a = map(s.points[0]), b = map(s.points[1]);
                if (!(b2Distance(a, b) >= b2_linearSlop)) {
                    rejected |= radiusScale > 1e-6f;
                    continue;
                }
                edge.SetTwoSided(a, b);
                fd.shape = &edge;
                break;
            }
        }
        // Box2D clones the shape, so the local circle, polygon or edge may end with this pass of
        // the loop.
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    if (rejected && !c.warned_) {
        c.warned_ = true;
        Log::Error("Collider on '", c.gameObject().Name(), "': a shape without area or length is left out");
    }
    // Creating fixtures can change the body's mass in Box2D, so ApplyMass must run again in the
    // FlushMass that follows.
    if (p.rb) p.rb->massDirty_ = true;
}

bool PhysicsWorld::MoveTriggerOnBody(Collider2D& c, const Placement& p) {
    // A trigger carries no mass, so moving it on its body changes nothing but its shapes and
    // their place in the broad phase, which the step brings up to date for an awake body. Only
    // inside a step (so no question meets a stale place) and only with the shapes there are.
    if (!stepping_ || !c.isTrigger_ || !p.rb || c.attached_ != p.rb || !p.rb->body_ || c.ownBody_) return false;
    b2Body* body = p.rb->body_;
    if (!body->IsAwake() || !body->IsEnabled() || body->GetType() == b2_staticBody) return false;
    if (!Finite(p.position) || !std::isfinite(p.rotation)) return false;
    sink_.Clear();
    c.BuildShapes(sink_);
    const auto& shapes = sink_.Shapes();
    if (shapes.size() != c.fixtures_.size()) return false;
    const Vec2 origin = p.position, scale = p.scale;
    const float turn = p.rotation;
    auto map = [&](Vec2 q) { return B2(origin + Vec2{q.x * scale.x, q.y * scale.y}.Rotated(turn)); };
    // All shapes are checked before the first one is written, so a false return leaves the
    // fixtures untouched for Build.
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ColliderShape& s = shapes[i];
        if (s.kind != ColliderShape::Kind::Circle) return false;
        if (c.fixtures_[i]->GetType() != b2Shape::e_circle) return false;
    }
    // Writing only the centres is enough for a move, as the caller has already ruled out a change
    // of scale, which would alter the radii.
    for (size_t i = 0; i < shapes.size(); ++i)
        static_cast<b2CircleShape*>(c.fixtures_[i]->GetShape())->m_p = map(shapes[i].points[0]);
    c.placedPosition_ = p.position;
    c.placedRotation_ = p.rotation;
    return true;
}

void PhysicsWorld::SyncCollider(Collider2D& c, bool full) {
    if (!c.registered_) return;
    const int layer = c.gameObject().Layer();
    if (layer != c.layer_) {
        c.layer_ = layer;
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    Rigidbody2D* rb = FindBody(c);
    if (c.dirty_ || !c.built_ || rb != c.attached_) {
        Build(c, Place(c));
        return;
    }
    // A partial sync ends here; a collider that merely moved keeps its old place until a full one.
    if (!full) return;
    const uint64_t stamp = PlacementStamp(c, rb);
    if (stamp == c.placedStamp_) return;
    const Placement p = Place(c);
    // With a Rigidbody2D this compares offsets to the body, so colliders carried along by it do
    // not count as moved and are not rebuilt.
    const bool moved = p.position != c.placedPosition_ || p.rotation != c.placedRotation_;
    if (p.scale != c.placedScale_ || (rb && moved)) {
        if (p.scale != c.placedScale_ || !MoveTriggerOnBody(c, p)) Build(c, p);
    } else if (moved) {
        if (!c.ownBody_ || !Finite(p.position) || !std::isfinite(p.rotation)) {
            Build(c, p);
        } else {
            // The fixtures hold points relative to this static body, so they stay valid and only
            // its transform changes.
            c.ownBody_->SetTransform(B2(p.position), p.rotation * kDeg2Rad);
            c.placedPosition_ = p.position;
            c.placedRotation_ = p.rotation;
        }
    }
    // The placement now matches the transforms; a pose that is not a number is looked at
    // again every step, as it always was.
    const bool finite = Finite(c.placedPosition_) && Finite(c.placedScale_) && std::isfinite(c.placedRotation_);
    c.placedStamp_ = finite ? stamp : ~uint64_t{0};
}

// Gives the newest change that can alter what Place returns. Between collider and body every
// change counts; from the body upwards only scale does, because Place takes nothing else from
// there, so moving the body alone leaves the stamp as it was. Without a body the first loop runs
// to the root and the second has nothing to do.
uint64_t PhysicsWorld::PlacementStamp(const Collider2D& c, const Rigidbody2D* rb) {
    const Transform* bodyTransform = rb ? &rb->transform() : nullptr;
    uint64_t stamp = 0;
    const Transform* t = &c.transform();
    for (; t && t != bodyTransform; t = t->Parent()) stamp = std::max(stamp, t->ChangedAt());
    for (; t; t = t->Parent()) stamp = std::max(stamp, t->ScaleChangedAt());
    return stamp;
}

void PhysicsWorld::Prepare(const Collider2D& c) {
    if (autoSyncTransforms) {
        Sync(true);
        return;
    }
    if (!c.registered_) return;
    World();
    // Only this collider is brought up to date, which spares a query about it the pass over all
    // others. The reattach_ flag is read but not cleared, since the rest still wait for Sync.
    if (c.dirty_ || !c.built_ || reattach_) {
        SyncCollider(const_cast<Collider2D&>(c), false);
        FlushMass();
    }
}

}  // namespace engine
