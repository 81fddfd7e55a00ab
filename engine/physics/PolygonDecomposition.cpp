/*
 * Turns an outline into convex pieces in stages. Clean removes corners that carry no shape, the
 * winding is made counter-clockwise, ears are clipped into triangles, and triangles are joined
 * back into larger convex pieces. The clipping and joining work on indices into the cleaned
 * points, so shared edges are matched by exact integer comparison; coordinates return only at the
 * end. The turn, triangle and convexity tests all assume counter-clockwise order, so the reversal
 * has to come before them.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Turn at b on the way a -> b -> c, scaled to the edge lengths so one tolerance fits every size.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The result is the sine of the turning angle, positive for a left turn. Edges (1,0) then
    // (0,1) give 1, and so do edges a hundred times longer. An edge of zero length counts as no
    // turn.
    Vec2 d1 = b - a, d2 = c - b;
    float len = std::sqrt(d1.SqrLength() * d2.SqrLength());
    return len > 0 ? Cross(d1, d2) / len : 0.0f;
}

// As a sine, this is a bend of roughly 0.0006 degrees.
constexpr float kTurnTolerance = 1e-5f;

// Drops repeated corners (also the closing copy of the first) and corners on a straight line.
std::vector<Vec2> Clean(std::span<const Vec2> outline) {
    std::vector<Vec2> pts;
    float extent = 0;
    for (Vec2 p : outline) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    // The welding distance follows the largest coordinate because float precision does too: an
    // extent of 500 gives 0.0005. Below an extent of 1 it stays at 0.000001.
    const float weld = std::max(extent, 1.0f) * 1e-6f;
    for (Vec2 p : outline)
        if (pts.empty() || (p - pts.back()).SqrLength() > weld * weld) pts.push_back(p);
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= weld * weld) pts.pop_back();
    // Removing a corner gives its neighbours new edges, which may make them straight as well, so
    // passes repeat until one removes nothing.
    bool removed = true;
    while (removed && pts.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            // A spike that folds straight back also has a turn near 0, but its edges point in
            // opposite directions. The dot product tells the two apart, and the spike is kept.
            if (std::fabs(Turn(a, b, c)) <= kTurnTolerance && Vec2::Dot(b - a, c - b) >= 0) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
                // Looks at the same position again, now holding the next corner. At i = 0 the
                // unsigned value wraps, and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return pts;
}

// Point inside or on the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

using Piece = std::vector<int>;

// Expects counter-clockwise order, where a right turn means a dent. Bends within the tolerance
// pass as straight.
bool IsConvex(const Piece& piece, const std::vector<Vec2>& pts) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(pts[piece[(i + n - 1) % n]], pts[piece[i]], pts[piece[(i + 1) % n]]) < -kTurnTolerance) return false;
    return true;
}

// Joins a and b along an edge they share (u -> v in a, v -> u in b); empty when they share none.
Piece Join(const Piece& a, const Piece& b) {
    // Both pieces run counter-clockwise, so an edge between them appears in opposite directions.
    for (size_t i = 0; i < a.size(); ++i) {
        int u = a[i], v = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            Piece joined;
            // Pieces 0,1,2 and 0,2,3 share the edge 2 to 0: all of the first is copied as 0,1,2,
            // then the second adds only 3, giving 0,1,2,3.
            for (size_t k = 0; k < a.size(); ++k) joined.push_back(a[(i + 1 + k) % a.size()]);  // v .. u
            for (size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);      // after u .. before v
            return joined;
        }
    }
    return {};
}

}  // namespace

// Shoelace sum: the cross products of successive corners add up to twice the area. An empty
// outline gives 0.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice * 0.5f;
}

PolygonDecomposition DecomposePolygon(std::span<const Vec2> outline, int maxCorners) {
    PolygonDecomposition out;
    maxCorners = std::max(maxCorners, 3);
    std::vector<Vec2> pts = Clean(outline);
    if (pts.size() < 3 || SignedArea(pts) == 0.0f) return out;
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    // Ear clipping over the remaining corners.
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> pieces;
    // Every round erases one corner, so the loop ends even for an outline that crosses itself.
    while (ring.size() > 3) {
        const size_t n = ring.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
            // Only a clear left turn can be an ear; dents and flat corners are passed over.
            if (Turn(pts[ia], pts[ib], pts[ic]) <= kTurnTolerance) continue;
            bool blocked = false;
            for (int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                // An outline may touch itself, leaving different indices at the same coordinates.
                // Such a twin lies on the triangle's corner and would otherwise block the ear.
                if (pts[other] == pts[ia] || pts[other] == pts[ib] || pts[other] == pts[ic]) continue;
                if (InTriangle(pts[other], pts[ia], pts[ib], pts[ic])) {
                    blocked = true;
                    break;
                }
            }
            if (!blocked) ear = i;
        }
        if (ear == n) {
            // Not a simple outline: cut the most convex corner and go on.
            out.simple = false;
            float best = -1e30f;
            for (size_t i = 0; i < n; ++i) {
                float t = Turn(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]);
                if (t > best) {
                    best = t;
                    ear = i;
                }
            }
        }
        int ia = ring[(ear + n - 1) % n], ib = ring[ear], ic = ring[(ear + 1) % n];
        // A corner cut by the fallback may be flat or turn right. It leaves the ring without
        // producing a piece.
        if (Turn(pts[ia], pts[ib], pts[ic]) > kTurnTolerance) pieces.push_back({ia, ib, ic});
        ring.erase(ring.begin() + static_cast<long>(ear));
    }
    if (Turn(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > kTurnTolerance) pieces.push_back(ring);

    // Merge neighbours while the union stays convex and small enough.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < pieces.size() && !merged; ++a)
            for (size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                // The two corners of the shared edge are counted twice, hence the 2: two triangles
                // make 4 corners, two pentagons make 8.
                if (static_cast<int>(pieces[a].size() + pieces[b].size()) - 2 > maxCorners) continue;
                Piece joined = Join(pieces[a], pieces[b]);
                if (joined.empty() || !IsConvex(joined, pts)) continue;
                // Erasing b shifts the later indices, so both loops stop after a merge and the
                // search starts over.
                pieces[a] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<long>(b));
                merged = true;
            }
    }

    for (const Piece& piece : pieces) {
        std::vector<Vec2> poly;
        for (int i : piece) poly.push_back(pts[i]);
        out.pieces.push_back(std::move(poly));
    }
    return out;
}

}  // namespace engine
