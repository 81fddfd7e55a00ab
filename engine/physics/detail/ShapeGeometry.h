#pragma once
// Exact distance, overlap and sweep tests on the simulation's shapes. Box2D pads polygons
// and segments with a thin skin for its contact solver; these tests use the true outline.
// Internal to the physics layer.
#include <box2d/box2d.h>

namespace engine::shape_geometry {

struct PointDistance {
    float distance = 0;  // 0 when the point lies inside
    b2Vec2 closest{0, 0};
};

// Nearest point of the fixture's shape (all its children) to point, in world space.
PointDistance DistanceTo(const b2Fixture& fixture, b2Vec2 point);

bool Contains(const b2Fixture& fixture, b2Vec2 point);

bool Overlap(const b2Fixture& a, const b2Fixture& b);

struct CastHit {
    bool hit = false;
    float fraction = 0;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
};

// A circle swept from origin by translation against the fixture. A circle that overlaps the
// shape at the start hits at fraction 0, at the shape's point nearest to origin.
CastHit CastCircle(const b2Fixture& fixture, b2Vec2 origin, float radius, b2Vec2 translation);

// Tight world box of the fixture's shape.
b2AABB Bounds(const b2Fixture& fixture);

}  // namespace engine::shape_geometry
