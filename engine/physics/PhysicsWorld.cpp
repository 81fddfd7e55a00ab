#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsDispatch.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

PhysicsWorld* g_instance = nullptr;

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

// Serials in ascending order.
uint64_t PairKey(uint32_t lo, uint32_t hi) { return (static_cast<uint64_t>(lo) << 32) | hi; }

bool SceneLive(const Scene* scene) {
    for (Scene* s : SceneManager::AllScenes())
        if (s == scene) return true;
    return false;
}

// A collider whose component, object or scene is ending hears no more callbacks.
bool Dying(const Collider2D& c) {
    if (!c.IsAlive() || c.IsPendingDestroy()) return true;
    const Object& o = c.gameObject();
    return !o.IsAlive() || o.IsPendingDestroy() || !SceneLive(o.GetScene());
}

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
    return std::fabs(area) * 0.5f > 100.0f * b2_epsilon;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// World and settings

PhysicsWorld::PhysicsWorld() { layerMasks_.fill(~0u); }

PhysicsWorld& PhysicsWorld::Get() {
    if (!g_instance) {
        g_instance = new PhysicsWorld();
        Engine::AddSystem(g_instance);
    }
    return *g_instance;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_instance; }

b2World& PhysicsWorld::World() {
    if (!world_) {
        world_ = std::make_unique<b2World>(B2(gravity));
        world_->SetContactFilter(this);
    }
    return *world_;
}

void PhysicsWorld::ApplyGravity() {
    if (world_) world_->SetGravity(B2(gravity));
}

void PhysicsWorld::SetLayerIgnored(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    } else {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    }
    Refilter();
}

void PhysicsWorld::Refilter() {
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    if (!a || !b) return false;
    // Trigger overlaps are tracked apart from the solver.
    if (a->isTrigger_ || b->isTrigger_) return false;
    return LayersCollide(a->layer_, b->layer_);
}

void PhysicsWorld::Reset() {
    events_.clear();
    triggerPairs_.clear();
    collisionPairs_.clear();
    triggerIndex_.clear();
    collisionIndex_.clear();
    for (Rigidbody2D* rb : bodies_) {
        if (rb->body_) {
            rb->velocity_ = V2(rb->body_->GetLinearVelocity());
            rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kRad2Deg;
        }
        rb->body_ = nullptr;
        rb->massDirty_ = true;
        rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    }
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
        c->built_ = false;
        c->dirty_ = true;
    }
    world_.reset();
    gravity = {};
    queriesHitTriggers = true;
    autoSyncTransforms = false;
    layerMasks_.fill(~0u);
    reattach_ = true;
}

int PhysicsWorld::BodyCount() {
    Sync(false);
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) n += b->IsEnabled() ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Bodies

bool PhysicsWorld::Live(const Rigidbody2D& rb) const {
    return rb.registered_ && rb.active_ && rb.simulated_ && rb.IsAlive();
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    CreateBody(rb);
    reattach_ = true;
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    rb.syncedPosition_ = t.Position().xy();
    rb.syncedRotation_ = t.Rotation();
    def.position = B2(rb.syncedPosition_);
    def.angle = rb.syncedRotation_ * kDeg2Rad;
    if (rb.type_ != RigidbodyType2D::Static) {
        def.linearVelocity = B2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    }
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.FreezeRotation();
    def.enabled = Live(rb);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = World().CreateBody(&def);
    rb.massDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.registered_) return;
    // Its colliders lose their shapes; they find another body (or stand alone) at the next sync.
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) {
            DestroyShapes(*c);
            c->attached_ = nullptr;
            c->dirty_ = true;
        }
    if (rb.body_) {
        rb.velocity_ = V2(rb.body_->GetLinearVelocity());
        rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
        if (world_) world_->DestroyBody(rb.body_);
        rb.body_ = nullptr;
    }
    const size_t i = static_cast<size_t>(rb.index_);
    bodies_[i] = bodies_.back();
    bodies_[i]->index_ = static_cast<int>(i);
    bodies_.pop_back();
    rb.registered_ = false;
    rb.index_ = -1;
    reattach_ = true;
}

void PhysicsWorld::RefreshBody(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b) return;
    const b2BodyType type = ToB2(rb.type_);
    if (b->GetType() != type) b->SetType(type);
    b->SetLinearDamping(rb.drag_);
    b->SetAngularDamping(rb.angularDrag_);
    b->SetGravityScale(rb.gravityScale_);
    if (b->IsFixedRotation() != rb.FreezeRotation()) b->SetFixedRotation(rb.FreezeRotation());
    const bool live = Live(rb);
    if (live && !b->IsEnabled()) {
        // Back where its object is now.
        const Transform& t = rb.transform();
        rb.syncedPosition_ = t.Position().xy();
        rb.syncedRotation_ = t.Rotation();
        b->SetTransform(B2(rb.syncedPosition_), rb.syncedRotation_ * kDeg2Rad);
        b->SetEnabled(true);
    } else if (!live && b->IsEnabled()) {
        b->SetEnabled(false);
    }
    ApplyMass(rb);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    rb.massDirty_ = false;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (rb.useAutoMass_) return;
    b2MassData md;
    b->GetMassData(&md);
    const float m = rb.mass_;
    const float c2 = b2Dot(md.center, md.center);
    float central = md.mass > 0 ? (md.I - md.mass * c2) * (m / md.mass) : 0;
    // Without solid shapes the body still turns, like a disc of radius 0.5.
    if (!(central > 0)) central = 0.125f * m;
    md.I = central + m * c2;
    md.mass = m;
    b->SetMassData(&md);
}

void PhysicsWorld::FlushMass() {
    for (Rigidbody2D* rb : bodies_)
        if (rb->massDirty_) ApplyMass(*rb);
}

void PhysicsWorld::PrepareBody(const Rigidbody2D& rb) {
    if (rb.registered_) Sync(autoSyncTransforms);
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) {
    for (const Transform* t = &c.transform(); t; t = t->Parent())
        for (const auto& comp : t->gameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->registered_) return rb;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Colliders

bool PhysicsWorld::Live(const Collider2D& c) const {
    if (!c.registered_ || !c.built_ || c.fixtures_.empty()) return false;
    const b2Body* body = c.attached_ ? c.attached_->body_ : c.ownBody_;
    return body && body->IsEnabled();
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    c.dirty_ = true;
    c.layer_ = c.gameObject().Layer();
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool notify) {
    if (!c.registered_) return;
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
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    } else if (c.attached_ && c.attached_->body_) {
        for (b2Fixture* f : c.fixtures_) c.attached_->body_->DestroyFixture(f);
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
        pos = Vec2{lp.x, lp.y} + Vec2{pos.x * ls.x, pos.y * ls.y}.Rotated(t->LocalRotation());
        rot += t->LocalRotation();
        scale = {scale.x * ls.x, scale.y * ls.y};
    }
    const Vec3 bs = bt->LossyScale();
    p.position = {pos.x * bs.x, pos.y * bs.y};
    p.rotation = rot;
    p.scale = {scale.x * bs.x, scale.y * bs.y};
    return p;
}

void PhysicsWorld::Build(Collider2D& c, const Placement& p) {
    DestroyShapes(c);
    c.attached_ = p.rb;
    c.placedPosition_ = p.position;
    c.placedRotation_ = p.rotation;
    c.placedScale_ = p.scale;
    c.layer_ = c.gameObject().Layer();
    c.dirty_ = false;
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
    const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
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
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    if (rejected && !c.warned_) {
        c.warned_ = true;
        Log::Error("Collider on '", c.gameObject().Name(), "': a shape without area or length is left out");
    }
    if (p.rb) p.rb->massDirty_ = true;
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
    if (!full) return;
    const Placement p = Place(c);
    const bool moved = p.position != c.placedPosition_ || p.rotation != c.placedRotation_;
    if (p.scale != c.placedScale_ || (rb && moved)) {
        Build(c, p);
    } else if (moved) {
        if (!c.ownBody_ || !Finite(p.position) || !std::isfinite(p.rotation)) {
            Build(c, p);
            return;
        }
        c.ownBody_->SetTransform(B2(p.position), p.rotation * kDeg2Rad);
        c.placedPosition_ = p.position;
        c.placedRotation_ = p.rotation;
    }
}

void PhysicsWorld::Prepare(const Collider2D& c) {
    if (autoSyncTransforms) {
        Sync(true);
        return;
    }
    if (!c.registered_) return;
    World();
    if (c.dirty_ || !c.built_ || reattach_) {
        SyncCollider(const_cast<Collider2D&>(c), false);
        FlushMass();
    }
}

void PhysicsWorld::Sync(bool full) {
    World();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        if (!rb.body_) {
            CreateBody(rb);
            continue;
        }
        if (!full || !Live(rb)) continue;
        const Transform& t = rb.transform();
        const Vec2 pos = t.Position().xy();
        const float rot = t.Rotation();
        if (pos == rb.syncedPosition_ && rot == rb.syncedRotation_) continue;
        if (!Finite(pos) || !std::isfinite(rot)) {
            Log::Error("Rigidbody2D on '", rb.gameObject().Name(),
                       "': the object's pose is not a number; kept the body's");
            rb.syncedPosition_ = pos;
            rb.syncedRotation_ = rot;
            continue;
        }
        // Moved by game code since the last step: a teleport.
        rb.syncedPosition_ = pos;
        rb.syncedRotation_ = rot;
        rb.body_->SetTransform(B2(pos), rot * kDeg2Rad);
        if (rb.type_ != RigidbodyType2D::Static) rb.body_->SetAwake(true);
    }
    const bool all = full || reattach_;
    reattach_ = false;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (all || c.dirty_ || !c.built_) SyncCollider(c, full);
    }
    FlushMass();
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::PhysicsStep(float dt) {
    if (stepping_ || delivering_) {
        Log::Error("Physics2D: a physics step was asked for inside a physics step or callback; ignored");
        return;
    }
    if (!(dt > 0)) return;
    stepping_ = true;
    PreStep(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    PostStep(dt);
    ++epoch_;
    TrackTriggers();
    TrackCollisions();
    EmitChanges(triggerPairs_, triggerIndex_, true);
    EmitChanges(collisionPairs_, collisionIndex_, false);
    Deliver();
    stepping_ = false;
}

void PhysicsWorld::PreStep(float dt) {
    Sync(true);
    for (Rigidbody2D* rb : bodies_) {
        if (!Live(*rb) || rb->type_ == RigidbodyType2D::Static) {
            rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
            continue;
        }
        b2Body* b = rb->body_;
        rb->stepStart_ = V2(b->GetPosition());
        if (rb->hasMovePosition_) {
            rb->savedVelocity_ = V2(b->GetLinearVelocity());
            b->SetLinearVelocity(B2((rb->movePosition_ - rb->stepStart_) / dt));
            b->SetAwake(true);
        }
        if (rb->hasMoveRotation_) {
            rb->savedAngularVelocity_ = b->GetAngularVelocity();
            b->SetAngularVelocity((rb->moveRotation_ * kDeg2Rad - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        const bool fx = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (fx || fy) {
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            b->SetLinearVelocity(v);
        }
        rb->stepStartVelocity_ = V2(b->GetLinearVelocity());
    }
}

void PhysicsWorld::PostStep(float /*dt*/) {
    for (Rigidbody2D* rb : bodies_) {
        if (!Live(*rb) || rb->type_ == RigidbodyType2D::Static) continue;
        b2Body* b = rb->body_;
        b2Vec2 p = b->GetPosition();
        float a = b->GetAngle();
        bool fix = false;
        const bool kinematic = rb->type_ == RigidbodyType2D::Kinematic;
        if (rb->hasMovePosition_ && kinematic) {
            p = B2(rb->movePosition_);
            fix = true;
        }
        if (rb->hasMoveRotation_ && kinematic) {
            a = rb->moveRotation_ * kDeg2Rad;
            fix = true;
        }
        const bool fx = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool fy = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (fx && p.x != rb->stepStart_.x) {
            p.x = rb->stepStart_.x;
            fix = true;
        }
        if (fy && p.y != rb->stepStart_.y) {
            p.y = rb->stepStart_.y;
            fix = true;
        }
        if (fix) b->SetTransform(p, a);
        if (rb->hasMovePosition_) b->SetLinearVelocity(B2(rb->savedVelocity_));
        if (rb->hasMoveRotation_) b->SetAngularVelocity(rb->savedAngularVelocity_);
        rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
        if (fx || fy) {
            b2Vec2 v = b->GetLinearVelocity();
            if (fx) v.x = 0;
            if (fy) v.y = 0;
            b->SetLinearVelocity(v);
        }

        // The body's motion goes to its object.
        Transform& t = rb->transform();
        if (p.x != rb->syncedPosition_.x || p.y != rb->syncedPosition_.y) {
            t.SetPosition({p.x, p.y, t.Position().z});
            rb->syncedPosition_ = t.Position().xy();
        }
        if (a != rb->syncedRotation_ * kDeg2Rad) {
            t.SetRotation(a * kRad2Deg);
            rb->syncedRotation_ = t.Rotation();
        }
    }
}

template <class F>
void PhysicsWorld::Query(const b2AABB& box, F&& onFixture) {
    struct Callback final : b2QueryCallback {
        std::remove_reference_t<F>* fn;
        bool ReportFixture(b2Fixture* f) override {
            (*fn)(f);
            return true;
        }
    } cb;
    cb.fn = &onFixture;
    World().QueryAABB(&cb, box);
}

void PhysicsWorld::TrackTriggers() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c->isTrigger_ || !Live(*c)) continue;
        for (b2Fixture* f : c->fixtures_) {
            Query(f->GetAABB(0), [&](b2Fixture* g) {
                Collider2D* o = ColliderOf(g);
                if (!o || o == c || !Live(*o)) return;
                // Two triggers find each other; the older one does the test.
                if (o->isTrigger_ && o->serial_ < c->serial_) return;
                if (c->attached_ && c->attached_ == o->attached_) return;
                if (!LayersCollide(c->layer_, o->layer_)) return;
                const auto [lo, hi] = std::minmax(c->serial_, o->serial_);
                auto it = triggerIndex_.find(PairKey(lo, hi));
                if (it != triggerIndex_.end() && triggerPairs_[it->second].seen == epoch_) return;
                if (shape_geometry::Overlap(*f, *g)) Mark(triggerPairs_, triggerIndex_, c, o);
            });
        }
    }
}

void PhysicsWorld::TrackCollisions() {
    // A collision that begins reports the speeds the bodies met with, not what the solver
    // left of them.
    auto velocityOf = [](const Collider2D& c, bool atImpact) {
        const Rigidbody2D* rb = c.attached_;
        if (!rb || !rb->body_ || rb->type_ == RigidbodyType2D::Static) return Vec2{};
        return atImpact ? rb->stepStartVelocity_ : V2(rb->body_->GetLinearVelocity());
    };
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        const b2Fixture* fa = k->GetFixtureA();
        const b2Fixture* fb = k->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb || !Live(*ca) || !Live(*cb)) continue;
        Pair* p = Mark(collisionPairs_, collisionIndex_, ca, cb);
        const bool flip = p->a != ca;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        const int n = k->GetManifold()->pointCount;
        ContactData& d = p->contact;
        d.normal = flip ? -V2(wm.normal) : V2(wm.normal);
        for (int j = 0; j < n && d.count < Collision2D::kMaxContacts; ++j, ++d.count) {
            d.points[static_cast<size_t>(d.count)] = V2(wm.points[j]);
            d.separations[static_cast<size_t>(d.count)] = wm.separations[j];
        }
        d.relativeVelocity = velocityOf(*p->b, p->fresh) - velocityOf(*p->a, p->fresh);
    }
}

PhysicsWorld::Pair* PhysicsWorld::Mark(std::vector<Pair>& pairs, PairMap& index, Collider2D* x, Collider2D* y) {
    if (x->serial_ > y->serial_) std::swap(x, y);
    const uint64_t key = PairKey(x->serial_, y->serial_);
    auto it = index.find(key);
    if (it == index.end()) {
        index.emplace(key, pairs.size());
        pairs.push_back({x, y, epoch_, true, {}});
        return &pairs.back();
    }
    Pair& p = pairs[it->second];
    if (p.seen != epoch_) {
        p.seen = epoch_;
        p.contact = {};
    }
    return &p;
}

void PhysicsWorld::ErasePair(std::vector<Pair>& pairs, PairMap& index, size_t i) {
    index.erase(PairKey(pairs[i].a->serial_, pairs[i].b->serial_));
    if (i + 1 != pairs.size()) {
        pairs[i] = pairs.back();
        index[PairKey(pairs[i].a->serial_, pairs[i].b->serial_)] = i;
    }
    pairs.pop_back();
}

void PhysicsWorld::EmitChanges(std::vector<Pair>& pairs, PairMap& index, bool triggers) {
    const EventKind enter = triggers ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    const EventKind stay = triggers ? EventKind::TriggerStay : EventKind::CollisionStay;
    const EventKind exit = triggers ? EventKind::TriggerExit : EventKind::CollisionExit;
    for (Pair& p : pairs) {
        if (p.seen != epoch_) continue;
        events_.push_back({p.fresh ? enter : stay, p.a, p.b, false, false, p.contact});
        p.fresh = false;
    }
    for (size_t i = pairs.size(); i-- > 0;) {
        if (pairs[i].seen == epoch_) continue;
        events_.push_back({exit, pairs[i].a, pairs[i].b, false, false, {}});
        ErasePair(pairs, index, i);
    }
}

void PhysicsWorld::DropPairsOf(const Collider2D& c, bool notify) {
    auto drop = [&](std::vector<Pair>& pairs, PairMap& index, EventKind exit) {
        for (size_t i = pairs.size(); i-- > 0;) {
            Pair& p = pairs[i];
            if (p.a != &c && p.b != &c) continue;
            if (notify) events_.push_back({exit, p.a, p.b, Dying(*p.a), Dying(*p.b), {}});
            ErasePair(pairs, index, i);
        }
    };
    drop(triggerPairs_, triggerIndex_, EventKind::TriggerExit);
    drop(collisionPairs_, collisionIndex_, EventKind::CollisionExit);
}

void PhysicsWorld::Deliver() {
    ++delivering_;
    // Callbacks may add events (a collider switched off in one); they join this loop.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
    events_.clear();
    --delivering_;
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    if (sideA ? e.skipA : e.skipB) return;
    const Handle<Collider2D>& selfH = sideA ? e.a : e.b;
    const Handle<Collider2D>& otherH = sideA ? e.b : e.a;
    Collider2D* self = selfH.Get();
    Collider2D* other = otherH.Get();
    if (!self || !other) return;
    const Handle<Object> object(&self->gameObject());

    Collision2D collision;
    const bool isCollision =
        e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay || e.kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attached_;
        collision.otherRigidbody = self->attached_;
        collision.relativeVelocity = sideA ? e.contact.relativeVelocity : -e.contact.relativeVelocity;
        collision.contactCount = e.contact.count;
        const Vec2 normal = sideA ? -e.contact.normal : e.contact.normal;
        for (int i = 0; i < e.contact.count; ++i) {
            const size_t k = static_cast<size_t>(i);
            collision.contacts[k] = {e.contact.points[k], normal, e.contact.separations[k]};
        }
    }

    // Components added by a callback do not hear this event.
    const size_t count = object->Components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!object || !selfH || !otherH) return;
        const auto& components = object->Components();
        if (i >= components.size()) return;
        Component* comp = components[i].get();
        if (!comp->IsAlive()) continue;
        switch (e.kind) {
            case EventKind::TriggerEnter: PhysicsDispatch::TriggerEnter(*comp, *other); break;
            case EventKind::TriggerStay: PhysicsDispatch::TriggerStay(*comp, *other); break;
            case EventKind::TriggerExit: PhysicsDispatch::TriggerExit(*comp, *other); break;
            case EventKind::CollisionEnter: PhysicsDispatch::CollisionEnter(*comp, collision); break;
            case EventKind::CollisionStay: PhysicsDispatch::CollisionStay(*comp, collision); break;
            case EventKind::CollisionExit: PhysicsDispatch::CollisionExit(*comp, collision); break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

PhysicsWorld::Filter PhysicsWorld::MakeFilter(int layerMask, TriggerQuery triggers) const {
    return {static_cast<uint32_t>(layerMask),
            triggers == TriggerQuery::UseGlobal ? queriesHitTriggers : triggers == TriggerQuery::Collide};
}

bool PhysicsWorld::Accepts(const Collider2D& c, Filter filter) const {
    if (!Live(c)) return false;
    if (!((filter.layers >> (static_cast<unsigned>(c.gameObject().Layer()) & 31u)) & 1u)) return false;
    return filter.triggers || !c.isTrigger_;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, Filter filter) {
    Sync(autoSyncTransforms);
    const b2Vec2 p = B2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    Collider2D* best = nullptr;
    Query(box, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (!c || (best && best->serial_ <= c->serial_) || !Accepts(*c, filter)) return;
        if (shape_geometry::Contains(*f, p)) best = c;
    });
    return best;
}

const std::vector<Collider2D*>& PhysicsWorld::OverlapCircle(Vec2 center, float radius, Filter filter) {
    Sync(autoSyncTransforms);
    scored_.clear();
    hits_.clear();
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
        for (Scored& s : scored_)
            if (s.collider == c) {
                s.distance = std::min(s.distance, d);
                return;
            }
        scored_.push_back({c, d});
    });
    std::sort(scored_.begin(), scored_.end(), [](const Scored& a, const Scored& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial_ < b.collider->serial_;
    });
    for (const Scored& s : scored_) hits_.push_back(s.collider);
    return hits_;
}

float PhysicsWorld::SweepLength(Vec2 origin, float radius, float distance) {
    if (std::isfinite(distance)) return distance;
    // Far enough to leave every shape behind.
    float reach = 0;
    for (const Collider2D* c : colliders_) {
        if (!Live(*c)) continue;
        for (const b2Fixture* f : c->fixtures_) {
            const b2AABB& box = f->GetAABB(0);
            const float dx = std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
            const float dy = std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
            reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
        }
    }
    return reach + radius + 1.0f;
}

const std::vector<RaycastHit2D>& PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                          Filter filter, bool all) {
    Sync(autoSyncTransforms);
    casts_.clear();
    radius = std::max(radius, 0.0f);
    if (std::isnan(distance)) distance = 0;
    const Vec2 dir = direction.Normalized();
    const bool sweep = dir != Vec2{} && distance > 0;
    const float length = sweep ? SweepLength(origin, radius, distance) : 0.0f;
    const b2Vec2 o = B2(origin);
    const b2Vec2 travel = B2(dir * length);
    b2AABB box;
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
        hit.centroid = origin + dir * (length * h.fraction);
        hit.distance = length * h.fraction;
        hit.fraction = sweep && std::isfinite(distance) ? hit.distance / distance : 0.0f;
        for (RaycastHit2D& old : casts_)
            if (old.collider == c) {
                if (hit.distance < old.distance) old = hit;
                return;
            }
        casts_.push_back(hit);
    });
    std::sort(casts_.begin(), casts_.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        const float da = (a.point - a.centroid).SqrLength(), db = (b.point - b.centroid).SqrLength();
        if (da != db) return da < db;
        return a.collider->serial_ < b.collider->serial_;
    });
    if (!all && casts_.size() > 1) casts_.resize(1);
    return casts_;
}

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
        if (shape_geometry::Contains(*f, p1)) {
            fraction = 0;
            normal = -dir;
        } else {
            if (!sweep) return;
            b2RayCastOutput out;
            if (!f->RayCast(&out, in, 0)) return;
            fraction = out.fraction;
            normal = V2(out.normal);
        }
        const float d = length * fraction;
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

Vec2 PhysicsWorld::ClosestPoint(const Collider2D& c, Vec2 position) {
    Prepare(c);
    if (!Live(c)) return position;
    shape_geometry::PointDistance best{std::numeric_limits<float>::max(), B2(position)};
    for (const b2Fixture* f : c.fixtures_) {
        const shape_geometry::PointDistance d = shape_geometry::DistanceTo(*f, B2(position));
        if (d.distance < best.distance) best = d;
    }
    return best.distance <= 0 ? position : V2(best.closest);
}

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
    b2AABB box = shape_geometry::Bounds(*c.fixtures_.front());
    for (const b2Fixture* f : c.fixtures_) box.Combine(shape_geometry::Bounds(*f));
    return {V2(box.GetCenter()), V2(box.upperBound - box.lowerBound)};
}

int PhysicsWorld::ShapeCount(const Collider2D& c) {
    Prepare(c);
    return static_cast<int>(c.fixtures_.size());
}

}  // namespace engine
