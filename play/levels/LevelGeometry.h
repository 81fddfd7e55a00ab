#pragma once
// Plane geometry on level outlines: simple-polygon tests, containment and distances.
#include <vector>

#include "engine/platform/Math.h"

namespace ProjectNembra {

struct ObstacleData;

class LevelGeometry {
public:
    // Twice the signed area (positive counter-clockwise).
    static float SignedArea2(const std::vector<engine::Vec2>& poly);
    // Proper or touching intersection of the closed segments ab and cd.
    static bool SegmentsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
    // At least 3 points, no zero-area outline, no two edges that cross or touch other than
    // neighbours at their shared corner. Returns the index of the first offending edge in
    // badEdge (or -1) when given.
    static bool IsSimplePolygon(const std::vector<engine::Vec2>& poly, int* badEdge = nullptr);
    static bool PointInPolygon(const std::vector<engine::Vec2>& poly, engine::Vec2 p);
    static float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b);
    // 0 inside, else the distance to the outline.
    static float DistanceToPolygon(const std::vector<engine::Vec2>& poly, engine::Vec2 p);
    static float DistanceToObstacle(const ObstacleData& o, engine::Vec2 p);
    // The obstacle's axis-aligned box.
    static void Bounds(const ObstacleData& o, engine::Vec2& min, engine::Vec2& max);
    // The obstacle moved so that its local origin sits at pivot, turned by deg about it.
    static ObstacleData Placed(const ObstacleData& o, engine::Vec2 pivot, float deg);
};

}  // namespace ProjectNembra
