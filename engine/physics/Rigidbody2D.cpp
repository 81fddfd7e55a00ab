/*
 * Keeps a body's settings in fields and mirrors them into a Box2D body while body_ is set. Simple
 * values go straight to Box2D, while type, constraint, mass and simulation changes go through
 * PhysicsWorld. Position, rotation and velocities are read from the live body when there is one,
 * with the Transform or stored fields as fallback. Awake registers the object, enabling and
 * disabling refresh it, and destruction removes it. Angles are degrees here and radians in Box2D,
 * so they are converted at the boundary.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// A value that is not a number would poison the whole simulation.
bool Usable(const Rigidbody2D& rb, Vec2 v, const char* what) {
    // Infinity is rejected along with NaN. The caller then leaves its state as it was.
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::Error("Rigidbody2D on '", rb.gameObject().Name(), "': ", what, " is not a number; ignored");
    return false;
}
bool Usable(const Rigidbody2D& rb, float v, const char* what) { return Usable(rb, Vec2{v, 0}, what); }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Existing() can be null, in which case there is no world to be removed from.
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (body_) PhysicsWorld::Get().RefreshBody(*this);
}

// The stored mass answers unless automatic mass is on and a body exists. body_ is tested again
// after PrepareBody, since the pointer is not taken to survive that call.
float Rigidbody2D::Mass() const {
    if (!useAutoMass_ || !body_) return mass_;
    PhysicsWorld::Get().PrepareBody(*this);
    return body_ ? body_->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float mass) {
    // A body without mass cannot be pushed; the smallest mass stands in for zero.
    mass = std::max(mass, 0.0001f);
    // Compared after the clamp, so setting 0 twice does no work the second time: both become
    // 0.0001.
    if (mass == mass_) return;
    mass_ = mass;
    if (body_) PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
    if (useAutoMass == useAutoMass_) return;
    useAutoMass_ = useAutoMass;
    if (body_) PhysicsWorld::Get().ApplyMass(*this);
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping would speed the body up, so it is raised to 0.
    drag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    if (constraints == constraints_) return;
    constraints_ = constraints;
    if (body_) PhysicsWorld::Get().RefreshBody(*this);
}

// Changes just the rotation bit and leaves position constraints alone. Going through
// SetConstraints also brings the equality check and the refresh.
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const int bit = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    const int c = static_cast<int>(constraints_);
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? (c | bit) : (c & ~bit)));
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? V2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // The type is tested first, so a static body ignores the call without logging, even for an
    // unusable value.
    if (type_ == RigidbodyType2D::Static || !Usable(*this, velocity, "velocity")) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(B2(velocity));
}

float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (type_ == RigidbodyType2D::Static || !Usable(*this, degreesPerSecond, "angular velocity")) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 Rigidbody2D::Position() const { return body_ ? V2(body_->GetPosition()) : transform().Position().xy(); }

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!Usable(*this, position, "position")) return;
    Transform& t = transform();
    // Only x and y come from physics; the object's z is carried over.
    t.SetPosition({position.x, position.y, t.Position().z});
    // Read back from the Transform, so the recorded value matches what it returns and not merely
    // what was asked for.
    syncedPosition_ = t.Position().xy();
    if (body_) {
        body_->SetTransform(B2(position), body_->GetAngle());
        // Box2D's SetTransform does not wake a sleeping body, which would otherwise hang where it
        // was put.
        body_->SetAwake(true);
    }
}

float Rigidbody2D::Rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().Rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (!Usable(*this, degrees, "rotation")) return;
    Transform& t = transform();
    t.SetRotation(degrees);
    syncedRotation_ = t.Rotation();
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
        body_->SetAwake(true);
    }
}

// Without a body there is no mass distribution to ask, so the object's position stands in.
Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (!body_) return transform().Position().xy();
    PhysicsWorld::Get().PrepareBody(*this);
    return body_ ? V2(body_->GetWorldCenter()) : transform().Position().xy();
}

float Rigidbody2D::Inertia() const {
    if (!body_) return 0;
    PhysicsWorld::Get().PrepareBody(*this);
    if (!body_) return 0;
    const b2Vec2 c = body_->GetLocalCenter();
    // Box2D gives inertia about the body's origin, so mass times squared distance is subtracted to
    // move it to the centre of mass. With inertia 5, mass 2 and a centre 1 away, the result is 3.
    // The clamp absorbs rounding below zero.
    return std::max(0.0f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic || !Usable(*this, force, "force")) return;
    if (mode == ForceMode2D::Impulse) {
        // An impulse changes velocity at once and divides by the mass, so the body is prepared
        // first. A force is only summed up until the next step.
        PhysicsWorld::Get().PrepareBody(*this);
        body_->ApplyLinearImpulseToCenter(B2(force), true);
    } else {
        body_->ApplyForceToCenter(B2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic || !Usable(*this, force, "force") ||
        !Usable(*this, position, "force position"))
        return;
    // A push off the centre of mass also turns the body. Box2D computes that lever arm during the
    // call, for forces as well as impulses, so both need the body prepared.
    PhysicsWorld::Get().PrepareBody(*this);
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(B2(force), B2(position), true);
    else body_->ApplyForce(B2(force), B2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic || !Usable(*this, torque, "torque")) return;
    // Torque is passed on without a degree conversion, unlike angular velocity.
    PhysicsWorld::Get().PrepareBody(*this);
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

// Only records a target, and nothing moves during this call. A second call before the target is
// used replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (!Usable(*this, position, "target position")) return;
    hasMovePosition_ = true;
    movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!Usable(*this, degrees, "target rotation")) return;
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (body_) PhysicsWorld::Get().RefreshBody(*this);
}

// A missing or disabled body counts as sleeping, so false means it is awake in the simulation.
bool Rigidbody2D::IsSleeping() const { return !body_ || !body_->IsEnabled() || !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_ && type_ != RigidbodyType2D::Static) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::Awake() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody2D::OnEnable() {
    // The flag is set before the refresh, which receives the object itself and no separate state.
    active_ = true;
    PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody2D::OnDisable() {
    active_ = false;
    // Disabling may happen when no world exists, so the lookup is allowed to come back empty.
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RefreshBody(*this);
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveBody(*this);
}

}  // namespace engine
