#pragma once
// Splits a simple polygon into convex pieces small enough for the physics engine: ear
// clipping into triangles, then merging neighbouring pieces while their union stays convex
// and within the corner limit.
#include <span>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

struct PolygonDecomposition {
    // Convex pieces, each counter-clockwise with 3..maxCorners corners.
    std::vector<std::vector<Vec2>> pieces;
    // False when the outline was not a simple polygon (it crosses itself or folds back);
    // the pieces then cover it only roughly.
    bool simple = true;
};

// Area enclosed by the outline: positive for counter-clockwise, negative for clockwise.
float SignedArea(std::span<const Vec2> outline);

// Either winding is accepted; repeated and collinear corners are dropped first. Fewer than
// three usable corners give no pieces.
PolygonDecomposition DecomposePolygon(std::span<const Vec2> outline, int maxCorners = 8);

}  // namespace engine
