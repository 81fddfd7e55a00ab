#pragma once
// The shape of an object in the 2D physics world. A collider moves with the Rigidbody2D on
// its own object or its nearest parent; with none, it is a static collider of its own. Its
// layer and tag are those of its object. A trigger reports overlaps (OnTriggerEnter2D, Stay,
// Exit) instead of pushing back; solid colliders on bodies report collisions. A trigger
// overlap counts between any two colliders not on the same body, whatever their body types
// (two colliders without a Rigidbody2D included); collisions need a dynamic body on one side.
// Switching a collider or its object off, or destroying it, sends the exits at once (a side
// that is being destroyed, or whose scene is ending, hears none).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// An axis-aligned box in world space.
struct Bounds2D {
    Vec2 center;
    Vec2 size;
    Vec2 Extents() const { return size * 0.5f; }
    Vec2 Min() const { return center - Extents(); }
    Vec2 Max() const { return center + Extents(); }
    bool Contains(Vec2 p) const { return p.x >= Min().x && p.x <= Max().x && p.y >= Min().y && p.y <= Max().y; }
};

// A collider's geometry in its object's local space (before scale), as its shape classes
// describe it. Polygons must be convex with 3..8 corners.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Segment };
    Kind kind = Kind::Circle;
    std::array<Vec2, 8> points{};
    int count = 0;
    float radius = 0;
};

class ShapeSink {
public:
    void Circle(Vec2 center, float radius);
    void Polygon(std::span<const Vec2> convexCorners);
    void Box(Vec2 center, Vec2 size);
    void Segment(Vec2 a, Vec2 b);
    const std::vector<ColliderShape>& Shapes() const { return shapes_; }
    void Clear() { shapes_.clear(); }

private:
    std::vector<ColliderShape> shapes_;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shifts the shape in the object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Used for the body's mass only when its UseAutoMass is set. Default 1.
    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider moves with; null for a collider of its own.
    Rigidbody2D* AttachedRigidbody() const;
    // World box around the shape; empty at the object's position while the collider is off.
    Bounds2D Bounds() const;
    // The point of the shape nearest to position; position itself when inside or while off.
    Vec2 ClosestPoint(Vec2 position) const;
    bool OverlapPoint(Vec2 point) const;
    // Number of simulation shapes the collider is made of (convex pieces, circles, segments).
    int ShapeCount() const;

protected:
    Collider2D() = default;
    // Appends the geometry in the object's local space, Offset included.
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // Shape classes call this when their geometry changes.
    void MarkShapeChanged() { dirty_ = true; }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    // Simulation state, owned by PhysicsWorld.
    uint32_t serial_ = NextSerial();
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    Rigidbody2D* attached_ = nullptr;
    bool registered_ = false;
    bool dirty_ = true;
    bool built_ = false;
    bool warned_ = false;
    int index_ = -1;
    int layer_ = 0;
    // Pose of the shape relative to its body (world pose for a collider of its own).
    Vec2 placedPosition_;
    float placedRotation_ = 0;
    Vec2 placedScale_{1, 1};
    // The transforms' change stamp the placement was last found unchanged at (see
    // PhysicsWorld::PlacementStamp); a step passes over the collider while it holds.
    uint64_t placedStamp_ = ~uint64_t{0};
    // The body FindBody found, while no parent and no body registration has changed since.
    Rigidbody2D* foundBody_ = nullptr;
    uint64_t foundAtParents_ = ~uint64_t{0}, foundAtBodies_ = ~uint64_t{0};

    static uint32_t NextSerial();
};

}  // namespace engine
