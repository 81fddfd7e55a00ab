// Rigidbody2D components in the world: their Box2D bodies, body settings and mass.
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Bodies registered or gone: a change of what FindBody may find.
uint64_t g_bodyChanges = 0;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}

}  // namespace

// The body exists at once, but colliders are attached later: reattach_ makes the next sync search
// again for those that stood alone or hung on a body further up.
void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    ++g_bodyChanges;
    rb.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    CreateBody(rb);
    reattach_ = true;
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    // Recording the pose as synced keeps the next full sync from treating the new body as
    // teleported.
    rb.syncedPosition_ = t.Position().xy();
    rb.syncedRotation_ = t.Rotation();
    def.position = B2(rb.syncedPosition_);
    def.angle = rb.syncedRotation_ * kDeg2Rad;
    if (rb.type_ != RigidbodyType2D::Static) {
        // These hold what RemoveBody or Reset saved, so a rebuilt body goes on moving as before.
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
    // The fixtures come later, so the mass can only be settled by FlushMass at the end of a sync.
    rb.massDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.registered_) return;
    // Its colliders lose their shapes; they find another body (or stand alone) at the next sync.
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) {
            // Must come before DestroyBody, which frees the body's fixtures itself and would leave
            // the colliders with dangling pointers.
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
    // The last body fills the gap: with five bodies, removing index 1 moves the one at 4 to 1. If
    // rb is itself the last, it is assigned to its own slot, which is why its index is set to -1
    // only afterwards.
    bodies_[i] = bodies_.back();
    bodies_[i]->index_ = static_cast<int>(i);
    bodies_.pop_back();
    rb.registered_ = false;
    ++g_bodyChanges;
    rb.index_ = -1;
    reattach_ = true;
}

void PhysicsWorld::RefreshBody(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b) return;
    const b2BodyType type = ToB2(rb.type_);
    // A change of type or of fixed rotation makes Box2D recompute the mass from the fixtures, so
    // ApplyMass has to run at the end.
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
        // Set before enabling, because Box2D places the fixtures in the broad phase from the
        // transform the body has at that moment.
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

// Searches the collider's own object first and then its parents, so the nearest registered body
// wins. The result, null included, is cached on the collider and holds until a parent link changes
// or a body is registered or removed.
Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) {
    Collider2D& cache = const_cast<Collider2D&>(c);
    const uint64_t parents = Transform::ParentChanges();
    if (cache.foundAtParents_ == parents && cache.foundAtBodies_ == g_bodyChanges) return cache.foundBody_;
    Rigidbody2D* found = nullptr;
    for (const Transform* t = &c.transform(); t && !found; t = t->Parent())
        for (const auto& comp : t->gameObject().Components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->registered_) {
                found = rb;
                break;
            }
    cache.foundBody_ = found;
    cache.foundAtParents_ = parents;
    cache.foundAtBodies_ = g_bodyChanges;
    return found;
}

}  // namespace engine
