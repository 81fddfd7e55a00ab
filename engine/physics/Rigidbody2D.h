#pragma once
// A body in the 2D physics world. Colliders on its object and on child objects (down to the
// next Rigidbody2D) move with it. The body exists from the component's Awake until it is
// destroyed; it takes part in the simulation while the component is enabled on an active
// object and Simulated is set.
#include <cstdint>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // applied over the coming physics step (newtons)
    Impulse,  // an instant change of momentum (newton seconds)
};

enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    // The body's mass in kilograms, whatever the colliders' sizes (the colliders' densities
    // are scaled to it), unless UseAutoMass is set. Default 1.
    float Mass() const;
    void SetMass(float mass);
    // When set, the mass follows the solid colliders' areas and densities.
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool useAutoMass);

    // Linear and angular damping: each physics step the velocity is multiplied by
    // 1 / (1 + dt * drag).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Multiplies the world's gravity for this body. Default 1.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose; setting it moves the object at once (a teleport).
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldCenterOfMass() const;
    // Rotational inertia about the centre of mass.
    float Inertia() const;

    // Only dynamic bodies respond to forces; the body wakes up.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode = ForceMode2D::Force);
    // Newton metres (an impulse in newton metre seconds), counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the pose during the next physics step, sweeping through what lies
    // between (meant for kinematic bodies); the velocity is back to its old value afterwards.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

protected:
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    // Kept while there is no body (before Awake, after a world reset).
    Vec2 velocity_;
    float angularVelocity_ = 0;

    // Simulation state, owned by PhysicsWorld.
    b2Body* body_ = nullptr;
    bool registered_ = false;  // from Awake until destroyed
    bool active_ = false;      // between OnEnable and OnDisable
    int index_ = -1;
    bool massDirty_ = false;
    Vec2 syncedPosition_;  // the object's pose as the simulation last saw it
    float syncedRotation_ = 0;
    // The object's transform change stamp at which the synced pose was last known to match it.
    uint64_t syncedStamp_ = ~uint64_t{0};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vec2 movePosition_;
    float moveRotation_ = 0;
    // Kept over one step: the pose at its start (for frozen axes) and the velocity that a
    // MovePosition / MoveRotation replaced.
    Vec2 stepStart_;
    Vec2 stepStartVelocity_;  // for the impact speed of collisions that begin in the step
    Vec2 savedVelocity_;
    float savedAngularVelocity_ = 0;
};

}  // namespace engine
