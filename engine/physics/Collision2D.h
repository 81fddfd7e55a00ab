#pragma once
// What a collision callback receives. Named from the receiver's side: `collider` is the
// collider that came into contact, `otherCollider` the receiver's own.
#include <array>

#include "engine/platform/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    // Points from the other collider toward the receiver's own.
    Vec2 normal;
    // Negative while the shapes overlap.
    float separation = 0;
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    // Bodies of the two colliders; null for a collider that has no Rigidbody2D.
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Velocity of the other body relative to the receiver's own.
    Vec2 relativeVelocity;
    // Empty in an exit callback.
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
};

}  // namespace engine
