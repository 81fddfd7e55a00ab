/*
 * Answers plane-geometry questions about level outlines without keeping any state. Signs of cross
 * products decide whether segments meet, and the simple-polygon test applies that to pairs of
 * edges. Distances build up from segment to polygon to obstacle, giving 0 inside. Outlines close
 * themselves: the last point joins the first.
 */
#include "play/levels/LevelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "play/levels/LevelData.h"

namespace ProjectNembra {

using engine::Vec2;

namespace {
// Positive when b lies left of the direction from o to a: (0,0), (2,0), (0,3) gives 6; 0 means in
// line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
int Sign(float v) { return (v > 1e-7f) - (v < -1e-7f); }
// Only a box test with slack, so the caller must already know the three points are in line.
bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) - 1e-6f <= p.x && p.x <= std::max(a.x, b.x) + 1e-6f &&
           std::min(a.y, b.y) - 1e-6f <= p.y && p.y <= std::max(a.y, b.y) + 1e-6f;
}
}  // namespace

float LevelGeometry::SignedArea2(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool LevelGeometry::SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int d1 = Sign(Cross(c, d, a)), d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c)), d4 = Sign(Cross(a, b, d));
    // Strict crossing; the zero cases below catch touching ends and in-line overlap.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    if (d1 == 0 && OnSegment(c, d, a)) return true;
    if (d2 == 0 && OnSegment(c, d, b)) return true;
    if (d3 == 0 && OnSegment(a, b, c)) return true;
    if (d4 == 0 && OnSegment(a, b, d)) return true;
    return false;
}

bool LevelGeometry::IsSimplePolygon(const std::vector<Vec2>& poly, int* badEdge) {
    if (badEdge) *badEdge = -1;
    const size_t n = poly.size();
    if (n < 3) return false;
    // Also catches a bow-tie whose lobes cancel: (0,0), (2,2), (2,0), (0,2) sums to 0. No one edge
    // is to blame, so edge 0 is reported.
    if (std::fabs(SignedArea2(poly)) < 1e-6f) {
        if (badEdge) *badEdge = 0;
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n];
        if ((a - b).SqrLength() < 1e-12f) {
            if (badEdge) *badEdge = static_cast<int>(i);
            return false;
        }
        for (size_t j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            const Vec2 c = poly[j], d = poly[(j + 1) % n];
            if (neighbours) {
                // Neighbours share one corner; they must not fold back onto each other.
                const Vec2 shared = j == i + 1 ? b : a;
                const Vec2 p = j == i + 1 ? a : b;
                const Vec2 q = j == i + 1 ? d : c;
                // In line and on the same side of the shared corner is a fold: shared (2,0), p
                // (0,0), q (1,0) gives dot 2. A straight run on to (4,0) gives -4 and passes.
                if (Sign(Cross(shared, p, q)) == 0 && Vec2::Dot(p - shared, q - shared) > 0) {
                    if (badEdge) *badEdge = static_cast<int>(i);
                    return false;
                }
                continue;
            }
            if (SegmentsIntersect(a, b, c, d)) {
                if (badEdge) *badEdge = static_cast<int>(i);
                return false;
            }
        }
    }
    return true;
}

bool LevelGeometry::PointInPolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Counts edges crossed by a ray going right from p; odd means inside. The first test skips
        // level edges, so the division never meets b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float LevelGeometry::DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    // A zero-length segment takes t = 0, which gives the distance to a.
    const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

float LevelGeometry::DistanceToPolygon(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.empty()) return std::numeric_limits<float>::infinity();
    if (PointInPolygon(poly, p)) return 0;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0, n = poly.size(); i < n; ++i)
        best = std::min(best, DistanceToSegment(p, poly[i], poly[(i + 1) % n]));
    return best;
}

float LevelGeometry::DistanceToObstacle(const ObstacleData& o, Vec2 p) {
    if (o.shape == ObstacleData::Shape::Circle) return std::max(0.0f, Vec2::Distance(p, o.center) - o.radius);
    return DistanceToPolygon(o.points, p);
}

void LevelGeometry::Bounds(const ObstacleData& o, Vec2& min, Vec2& max) {
    if (o.shape == ObstacleData::Shape::Circle) {
        min = o.center - Vec2{o.radius, o.radius};
        max = o.center + Vec2{o.radius, o.radius};
        return;
    }
    // Starts inside out so the first point sets both corners; with no points the box stays
    // inverted.
    min = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    max = -min;
    for (Vec2 p : o.points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

ObstacleData LevelGeometry::Placed(const ObstacleData& o, Vec2 pivot, float deg) {
    ObstacleData out = o;
    // Turn first, then shift: the points are offsets from the pivot.
    out.center = pivot + o.center.Rotated(deg);
    for (Vec2& p : out.points) p = pivot + p.Rotated(deg);
    return out;
}

}  // namespace ProjectNembra
