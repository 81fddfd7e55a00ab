// The world itself: settings, layers, reset, the sync of moved objects before a question
// or a step, and the step.
#include "engine/physics/detail/PhysicsWorld.h"

#include <cmath>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Steps the Box2D world and keeps it in agreement with the scene's transforms. PhysicsStep drives
// the whole path: PreStep syncs moved objects in and turns requested moves into velocities, Box2D
// advances, PostStep writes the poses back, and then the touching pairs become events that are
// delivered. The synced position, rotation and stamp kept with a body tell moves made by game code
// from the simulation's own, so a pose written back is not taken for a teleport at the next sync.
PhysicsWorld* g_instance = nullptr;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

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

// Null until Get has run, so a caller can look for the world without creating it.
PhysicsWorld* PhysicsWorld::Existing() { return g_instance; }

b2World& PhysicsWorld::World() {
    if (!world_) {
        world_ = std::make_unique<b2World>(B2(gravity));
        // The world object is its own contact filter: Box2D asks ShouldCollide before it creates a
        // contact.
        world_->SetContactFilter(this);
    }
    return *world_;
}

void PhysicsWorld::ApplyGravity() {
    if (world_) world_->SetGravity(B2(gravity));
}

void PhysicsWorld::SetLayerIgnored(int a, int b, bool ignore) {
    // Wraps the index as LayerBit does, so layer 33 is treated as 1 and both the array access and
    // the shift stay in range.
    a &= 31;
    b &= 31;
    if (ignore) {
        // Both rows change together to keep the matrix symmetric: ignoring 2 and 5 clears bit 5 of
        // mask 2 and bit 2 of mask 5.
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    } else {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    }
    // Box2D keeps the contacts it has until their fixtures are refiltered, so without this a
    // touching pair would go on under the old rule.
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
    // Reads the collider's copy of the layer, which SyncCollider refreshes; a changed object layer
    // counts from that sync on.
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
            // Saved in the component, rotation in degrees, because CreateBody starts the next body
            // from these values. It has to happen before the world is destroyed below.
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
    // Even a partial sync creates the world and the missing bodies, so the list below can be read
    // on a first call.
    Sync(false);
    int n = 0;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) n += b->IsEnabled() ? 1 : 0;
    return n;
}

// Bodies come before colliders, whose fixtures are built on them, and mass comes last, when the
// fixtures are known. With full false, poses of existing bodies are not compared.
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
        const uint64_t stamp = t.LastChange();
        if (stamp == rb.syncedStamp_) continue;
        const Vec2 pos = t.Position().xy();
        const float rot = t.Rotation();
        // A newer stamp with an equal pose is only noted; going on to the teleport would wake a
        // sleeping body for nothing.
        if (pos == rb.syncedPosition_ && rot == rb.syncedRotation_) {
            rb.syncedStamp_ = stamp;
            continue;
        }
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
        rb.syncedStamp_ = stamp;
        rb.body_->SetTransform(B2(pos), rot * kDeg2Rad);
        // SetTransform does not wake a body, so one moved while asleep would otherwise hang in its
        // new place.
        if (rb.type_ != RigidbodyType2D::Static) rb.body_->SetAwake(true);
    }
    // A body that came or went can change which body a collider belongs to, so even a partial sync
    // then visits every collider.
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
    // The second flag matters outside a step too: RemoveCollider can deliver exit events on its
    // own, and a callback there must not start a step.
    if (stepping_ || delivering_) {
        Log::Error("Physics2D: a physics step was asked for inside a physics step or callback; ignored");
        return;
    }
    // Written as a negation so that NaN is turned away along with zero and negative values;
    // PreStep divides by dt.
    if (!(dt > 0)) return;
    stepping_ = true;
    PreStep(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    PostStep(dt);
    // Pairs marked from here on carry the new number. At epoch 8, a pair last seen at 7 has
    // stopped touching and gets its exit event.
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
            // The move becomes the velocity that covers it in one step: from x = 1 to 1.5 with dt
            // = 0.02 gives 25. PostStep puts the saved velocity back.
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
        // Taken after the move and freeze changes; TrackCollisions reports it as the impact speed
        // of a new collision.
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
        // Rounding and Box2D's limit on travel per step can leave a kinematic body short of its
        // target, so it is set there exactly. A dynamic body stays where the solver left it.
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
        // Contacts can still push a frozen axis, so it returns to where the step began. Coming
        // after the move target, the freeze wins.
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
            // Read back instead of copied from p, since a parent's transform may round the value
            // and Sync compares with what the transform returns.
            rb->syncedPosition_ = t.Position().xy();
        }
        if (a != rb->syncedRotation_ * kDeg2Rad) {
            t.SetRotation(a * kRad2Deg);
            rb->syncedRotation_ = t.Rotation();
        }
        // A root object now stands where the simulation saw it last (one under a parent may
        // have been moved with a body written back above; a pose that is not a number is
        // looked at again).
        if (!t.Parent() && Finite(rb->syncedPosition_) && std::isfinite(rb->syncedRotation_))
            rb->syncedStamp_ = t.LastChange();
    }
}

}  // namespace engine
