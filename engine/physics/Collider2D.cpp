/*
 * Collects collider geometry as plain shapes and ties a collider's lifetime to the physics world.
 * A setter only records the new value and raises dirty_, leaving any rebuild to PhysicsWorld.
 * Enabling registers the collider, disabling or destroying it takes it out again, and geometric
 * questions are passed on to the world.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Object.h"

namespace engine {

void ShapeSink::Circle(Vec2 center, float radius) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.points[0] = center;
    s.count = 1;
    s.radius = radius;
    shapes_.push_back(s);
}

void ShapeSink::Polygon(std::span<const Vec2> convexCorners) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // Corners past the eighth are dropped, as the fixed array has no room for them.
    s.count = static_cast<int>(std::min<size_t>(convexCorners.size(), s.points.size()));
    std::copy_n(convexCorners.begin(), s.count, s.points.begin());
    shapes_.push_back(s);
}

void ShapeSink::Box(Vec2 center, Vec2 size) {
    const Vec2 h = size * 0.5f;
    // Counter-clockwise from the lower left for a positive size: centre (1, 0) and size (2, 4)
    // give (0, -2), (2, -2), (2, 2), (0, 2).
    const Vec2 corners[4] = {center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
                             center + Vec2{-h.x, h.y}};
    Polygon(corners);
}

void ShapeSink::Segment(Vec2 a, Vec2 b) {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Segment;
    s.points[0] = a;
    s.points[1] = b;
    s.count = 2;
    shapes_.push_back(s);
}

uint32_t Collider2D::NextSerial() {
    static uint32_t next = 0;
    return ++next;
}

Collider2D::~Collider2D() {
    // Existing() may give null, so a collider that outlives the world goes quietly instead of
    // calling into it.
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this, false);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    dirty_ = true;
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    dirty_ = true;
}

void Collider2D::SetDensity(float density) {
    // Clamped before the comparison, so -3 on a density already at 0 is no change and does not
    // raise dirty_.
    density = std::max(density, 0.0f);
    if (density == density_) return;
    density_ = density;
    dirty_ = true;
}

void Collider2D::SetFriction(float friction) {
    friction = std::max(friction, 0.0f);
    if (friction == friction_) return;
    friction_ = friction;
    dirty_ = true;
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    dirty_ = true;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return PhysicsWorld::FindBody(*this); }

Bounds2D Collider2D::Bounds() const { return PhysicsWorld::Get().Bounds(*this); }

Vec2 Collider2D::ClosestPoint(Vec2 position) const { return PhysicsWorld::Get().ClosestPoint(*this, position); }

bool Collider2D::OverlapPoint(Vec2 point) const { return PhysicsWorld::Get().OverlapPoint(*this, point); }

int Collider2D::ShapeCount() const {
    // A collider that is not registered has nothing in the world to count, so its shapes are built
    // into a throwaway sink.
    if (registered_) return PhysicsWorld::Get().ShapeCount(*this);
    ShapeSink sink;
    BuildShapes(sink);
    return static_cast<int>(sink.Shapes().size());
}

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    // OnDisable has already taken the collider out; this covers a collider ended while off.
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::Existing()) w->RemoveCollider(*this);
}

}  // namespace engine
