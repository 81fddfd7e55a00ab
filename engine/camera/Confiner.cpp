/*
 * Works out how far a view must move to lie inside a polygon, then eases that offset in over
 * frames. The setters turn boxes, corner lists and colliders into one world-space corner list and
 * note whether it is convex. Displacement picks the cheapest method that suits the shape: per-axis
 * clamping for an upright box, a point test for a bare centre, half-plane clipping for a convex
 * shape, and a candidate search for a concave one. Confine is the stateful step, blending the
 * previous offset toward the new result.
 */
#include "engine/camera/Confiner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/CameraState.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
// Projects p onto the line and clamps to the ends: for p (3, 2) and a segment from (0, 0) to (2,
// 0) the ratio is 6 / 4, clamped to 1, giving (2, 0). A segment of no length returns a, which
// avoids dividing by zero.
Vec2 NearestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len = ab.SqrLength();
    if (len <= 0.0f) return a;
    return a + ab * mathf::Clamp01(Vec2::Dot(p - a, ab) / len);
}

// Centre along one axis so that [c - half, c + half] fits in [lo, hi], or the middle of
// the range when it cannot fit.
float FitAxis(float c, float half, float lo, float hi) {
    // In a range of 0 to 10, a half size of 3 moves a centre at 9 to 7, while a half size of 6
    // gives the middle, 5. This test also keeps the clamp below from getting a lower bound above
    // its upper one.
    if (hi - lo <= 2.0f * half) return 0.5f * (lo + hi);
    return std::clamp(c, lo + half, hi - half);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive for counter-clockwise corners and negative for clockwise ones; callers use the sign to
// tell which side of an edge is inward.
float SignedArea(const std::vector<Vec2>& poly) {
    float area = 0.0f;
    for (size_t i = 0, n = poly.size(); i < n; ++i) area += Cross(poly[i], poly[(i + 1) % n]);
    return 0.5f * area;
}

// Compares the turn direction at each corner. Nearly straight corners are skipped, so extra points
// along an edge do no harm, and a polygon with no real turn at all counts as not convex.
bool IsConvex(const std::vector<Vec2>& poly) {
    const size_t n = poly.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c = Cross(poly[(i + 1) % n] - poly[i], poly[(i + 2) % n] - poly[(i + 1) % n]);
        if (std::fabs(c) < 1e-9f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

// True when segment ab passes through the open box of half extents h around c (touching
// its rim does not count).
bool SegmentCutsBox(Vec2 a, Vec2 b, Vec2 c, Vec2 h) {
    if (std::max(a.x, b.x) <= c.x - h.x || std::min(a.x, b.x) >= c.x + h.x) return false;
    if (std::max(a.y, b.y) <= c.y - h.y || std::min(a.y, b.y) >= c.y + h.y) return false;
    // The two tests above compare the bounds on x and y; this one compares along the segment's
    // normal. The normal needs no unit length because both sides of the comparison scale with it.
    // A segment of no length yields 0 < 0 and so cuts nothing.
    const Vec2 n{a.y - b.y, b.x - a.x};
    const float reach = std::fabs(n.x) * h.x + std::fabs(n.y) * h.y;
    return std::fabs(Vec2::Dot(n, c - a)) < reach;
}

// Convex hull (counter-clockwise) of a few points.
std::vector<Vec2> Hull(std::vector<Vec2> pts) {
    // The two passes below rely on this order: the first builds the lower chain from left to
    // right, the second the upper chain back again. Popping on a zero cross product also drops
    // repeated and collinear points.
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], pts[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Starts at the second-last point, since the last one already ends the lower chain. The bound
    // `lower` stops this pass from popping points of that chain.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 1] - hull[k - 2], pts[i] - hull[k - 2]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The upper chain ends on the point the lower one began with, so the repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& at) {
    const Vec2 r = b - a, s = d - c;
    const float denom = Cross(r, s);
    // Parallel segments report no crossing, even when they overlap.
    if (std::fabs(denom) < 1e-12f) return false;
    const float t = Cross(c - a, s) / denom, u = Cross(c - a, r) / denom;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    at = a + r * t;
    return true;
}

// Keeps the part of a convex polygon where Dot(n, p) >= limit.
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 n, float limit) {
    std::vector<Vec2> out;
    const size_t count = poly.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % count];
        const float da = Vec2::Dot(n, a) - limit, db = Vec2::Dot(n, b) - limit;
        if (da >= 0) out.push_back(a);
        // The two distances lie on opposite sides of the limit here, so their difference is not
        // zero. With da = 2 and db = -1 the new corner sits 2/3 of the way from a to b.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}
}  // namespace

void Confiner::SetBoundingBox(Vec2 min, Vec2 max) {
    // Sorting each axis lets the caller pass any two opposite corners, and the list below then
    // runs counter-clockwise.
    const Vec2 lo{std::min(min.x, max.x), std::min(min.y, max.y)};
    const Vec2 hi{std::max(min.x, max.x), std::max(min.y, max.y)};
    shape_ = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    convex_ = true;
}

void Confiner::SetBoundingShape(std::vector<Vec2> worldPolygon) {
    // One bad corner discards the whole shape, because NaN would make the comparisons in the
    // geometry tests meaningless.
    for (Vec2 p : worldPolygon) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) continue;
        Log::Error("Confiner: bounding shape has a corner that is not a finite position; shape cleared");
        worldPolygon.clear();
        break;
    }
    if (worldPolygon.size() < 3) worldPolygon.clear();
    shape_ = std::move(worldPolygon);
    // Convexity is stored once here, so code that changes shape_ must keep convex_ in step with
    // it.
    convex_ = HasShape() && IsConvex(shape_);
}

void Confiner::SetBoundingShape(const Collider2D* collider) {
    if (!collider) {
        ClearBoundingShape();
        return;
    }
    const Transform& t = collider->transform();
    const Vec2 offset = collider->Offset();
    // The offset is added in local space, before the transform, so it turns and scales with the
    // object.
    auto world = [&](Vec2 local) { return t.TransformPoint({local.x + offset.x, local.y + offset.y, 0}).xy(); };
    std::vector<Vec2> poly;
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(collider)) {
        const Vec2 h = box->Size() * 0.5f;
        poly = {world({-h.x, -h.y}), world({h.x, -h.y}), world({h.x, h.y}), world({-h.x, h.y})};
    } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(collider)) {
        if (polygon->PathCount() > 1)
            Log::Error("Confiner: a polygon collider with several paths; only the first confines");
        for (Vec2 p : polygon->GetPath(0)) poly.push_back(world(p));
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(collider)) {
        constexpr int kSides = 32;
        const Vec3 scale = t.LossyScale();
        // Uneven scaling uses the larger axis, so the outline remains a circle. Its 32 corners lie
        // on that circle, which puts the middle of each side about 0.5 % of the radius inside it.
        const float r = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const Vec2 c = t.TransformPoint({offset.x, offset.y, 0}).xy();
        for (int i = 0; i < kSides; ++i) poly.push_back(c + Vec2::FromAngleDeg(360.0f * i / kSides) * r);
    } else {
        const Bounds2D b = collider->Bounds();
        SetBoundingBox(b.Min(), b.Max());
        return;
    }
    SetBoundingShape(std::move(poly));
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. The uneven
// comparison on y counts a shared corner once and skips level edges, which would divide by zero.
bool Confiner::Inside(Vec2 p) const {
    bool inside = false;
    const size_t n = shape_.size();
    for (size_t i = 0, k = n - 1; i < n; k = i++) {
        const Vec2 a = shape_[i], b = shape_[k];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Needs at least one corner, as it reads the first one unchecked; Displacement returns early
// without a shape.
Vec2 Confiner::NearestOnBoundary(Vec2 p) const {
    Vec2 best = shape_[0];
    float bestSqr = std::numeric_limits<float>::max();
    const size_t n = shape_.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 q = NearestOnSegment(p, shape_[i], shape_[(i + 1) % n]);
        const float d = (q - p).SqrLength();
        if (d < bestSqr) {
            bestSqr = d;
            best = q;
        }
    }
    return best;
}

// Accepts the four corners in either winding and from any starting corner. The comparisons are
// exact, so a slightly rotated box takes the convex path instead, and a box of no width or height
// is refused.
bool Confiner::IsAxisAlignedBox(Vec2& min, Vec2& max) const {
    if (shape_.size() != 4) return false;
    min = max = shape_[0];
    for (Vec2 p : shape_) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Every corner must sit on a corner of the bounding box.
    for (Vec2 p : shape_)
        if ((p.x != min.x && p.x != max.x) || (p.y != min.y && p.y != max.y)) return false;
    return max.x > min.x && max.y > min.y;
}

Vec2 Confiner::Displacement(Vec2 position, Vec2 half) const {
    if (!HasShape()) return {};
    // With a zero half size the same code confines the centre alone.
    if (!confineScreenEdges_) half = {};
    Vec2 min, max;
    if (IsAxisAlignedBox(min, max))
        return Vec2{FitAxis(position.x, half.x, min.x, max.x), FitAxis(position.y, half.y, min.y, max.y)} - position;
    if (half == Vec2{}) return Inside(position) ? Vec2{} : NearestOnBoundary(position) - position;
    if (convex_) return ConvexDisplacement(position, half);

    Vec2 exact;
    if (FitInside(position, half, exact)) return exact - position;

    // No place fits the whole view (it is wider or taller than the shape there): push the
    // view's corners back inside a few times. Opposing pushes on an axis meet halfway.
    Vec2 c = position;
    for (int pass = 0; pass < 8; ++pass) {
        // These keep the strongest push in each direction over the four corners. Pushes of 3 right
        // and 1 left give a step of 0.5 * (3 - 1) = 1, while 3 right alone gives the full 3.
        float right = 0, left = 0, up = 0, down = 0;
        bool any = false;
        for (Vec2 corner : {c + Vec2{-half.x, -half.y}, c + Vec2{half.x, -half.y}, c + Vec2{half.x, half.y},
                            c + Vec2{-half.x, half.y}}) {
            if (Inside(corner)) continue;
            const Vec2 push = NearestOnBoundary(corner) - corner;
            right = std::max(right, push.x);
            left = std::min(left, push.x);
            up = std::max(up, push.y);
            down = std::min(down, push.y);
            any = true;
        }
        if (!any) break;
        const Vec2 step{right != 0 && left != 0 ? 0.5f * (right + left) : right + left,
                        up != 0 && down != 0 ? 0.5f * (up + down) : up + down};
        if (step.SqrLength() < 1e-12f) break;
        c += step;
    }
    return c - position;
}

bool Confiner::ViewFits(Vec2 c, Vec2 half) const {
    // Touching the rim is inside: shrink the view a hair for the test.
    constexpr float kTouch = 1e-4f;
    // Without the shrink, rounding could reject the very centres that FitInside places on the rim.
    const Vec2 h{std::max(0.0f, half.x - kTouch), std::max(0.0f, half.y - kTouch)};
    // Both tests are needed: a view clear of every edge lies either wholly inside or wholly
    // outside, and the centre tells which.
    if (!Inside(c)) return false;
    for (size_t i = 0, n = shape_.size(); i < n; ++i)
        if (SegmentCutsBox(shape_[i], shape_[(i + 1) % n], c, h)) return false;
    return true;
}

bool Confiner::FitInside(Vec2 position, Vec2 half, Vec2& out) const {
    if (ViewFits(position, half)) {
        out = position;
        return true;
    }
    // A view centred at c fits when c is inside and no edge cuts the view, that is when c
    // lies in none of the regions an edge sweeps out with the view's box. The nearest such
    // centre lies on the rim of those regions: on one of their sides, or where two meet.
    std::vector<std::pair<Vec2, Vec2>> sides;
    const size_t n = shape_.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = shape_[i], b = shape_[(i + 1) % n];
        std::vector<Vec2> corners;
        for (Vec2 p : {a, b})
            for (Vec2 d : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
                corners.push_back(p + d);
        // The hull of the view's box placed at both ends of an edge is the region that the edge
        // sweeps out.
        const std::vector<Vec2> hull = Hull(std::move(corners));
        for (size_t k = 0; k < hull.size(); ++k) sides.emplace_back(hull[k], hull[(k + 1) % hull.size()]);
    }
    struct Candidate {
        float sqr;
        Vec2 at;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(sides.size());
    for (const auto& [a, b] : sides) {
        const Vec2 q = NearestOnSegment(position, a, b);
        candidates.push_back({(q - position).SqrLength(), q});
    }
    // In order of distance the first candidate that fits is the nearest, so the costly ViewFits
    // calls can stop there.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.sqr < y.sqr; });
    float best = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates) {
        if (ViewFits(c.at, half)) {
            best = c.sqr;
            out = c.at;
            break;
        }
    }
    // Corners of the fitting region closer than the best side point: where two sides meet,
    // among the sides that come that close.
    std::vector<size_t> near;
    // If no side point fitted, best is still the largest float and this keeps every side.
    // Otherwise it limits the pairwise search below, whose cost grows with the square of the
    // count.
    for (size_t i = 0; i < sides.size(); ++i)
        if ((NearestOnSegment(position, sides[i].first, sides[i].second) - position).SqrLength() < best)
            near.push_back(i);
    for (size_t x = 0; x < near.size(); ++x) {
        for (size_t y = x + 1; y < near.size(); ++y) {
            Vec2 at;
            const auto& p = sides[near[x]];
            const auto& q = sides[near[y]];
            if (!SegmentsCross(p.first, p.second, q.first, q.second, at)) continue;
            const float d = (at - position).SqrLength();
            if (d < best && ViewFits(at, half)) {
                best = d;
                out = at;
            }
        }
        // SegmentsCross finds nothing for parallel sides, so the start corner of each side is
        // tried as well.
        const Vec2 corner = sides[near[x]].first;
        if (const float d = (corner - position).SqrLength(); d < best && ViewFits(corner, half)) {
            best = d;
            out = corner;
        }
    }
    // When this is false, out has not been written.
    return best < std::numeric_limits<float>::max();
}

std::vector<Vec2> Confiner::Eroded(Vec2 half) const {
    // The centres whose view fits are the shape's edges moved inward by the view's reach
    // along each edge's normal; a convex shape is the meeting of its edges' half-planes.
    const float winding = SignedArea(shape_) >= 0 ? 1.0f : -1.0f;
    std::vector<Vec2> region = shape_;
    const size_t n = shape_.size();
    for (size_t i = 0; i < n && region.size() >= 1; ++i) {
        const Vec2 a = shape_[i], b = shape_[(i + 1) % n];
        const Vec2 edge = b - a;
        const float len = edge.Length();
        if (len <= 0.0f) continue;
        const Vec2 inward = Vec2{-edge.y, edge.x} * (winding / len);
        // In a square from 0 to 10 with half extents (3, 2), the bottom edge has the normal (0, 1)
        // and a reach of 2, the left edge a reach of 3. The centres left over run from 3 to 7 in x
        // and 2 to 8 in y.
        const float reach = std::fabs(inward.x) * half.x + std::fabs(inward.y) * half.y;
        region = ClipHalfPlane(region, inward, Vec2::Dot(inward, a) + reach);
    }
    return region;
}

Vec2 Confiner::ConvexDisplacement(Vec2 position, Vec2 half) const {
    std::vector<Vec2> region = Eroded(half);
    Vec2 from = position;
    if (region.empty()) {
        // The view is larger than the shape along some axis: centre it there and keep the
        // other axis inside when that fits.
        Vec2 min = shape_[0], max = shape_[0];
        for (Vec2 p : shape_) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        // For a shape 10 wide and 4 tall in its bounds and half extents (3, 3), only `tall` holds:
        // y goes to the middle, and the region is built again with (3, 0) so that x is still
        // confined.
        const bool wide = max.x - min.x <= 2.0f * half.x, tall = max.y - min.y <= 2.0f * half.y;
        if (wide) from.x = 0.5f * (min.x + max.x);
        if (tall) from.y = 0.5f * (min.y + max.y);
        region = Eroded({wide ? 0.0f : half.x, tall ? 0.0f : half.y});
        // Nothing fits even so, and the centring done above is the whole result.
        if (region.empty()) return from - position;
    }
    if (region.size() == 1) return region[0] - position;
    bool inside = region.size() >= 3;
    const float winding = SignedArea(region) >= 0 ? 1.0f : -1.0f;
    // A point is inside when it lies on the inner side of every edge or on the edge itself.
    for (size_t i = 0, n = region.size(); i < n && inside; ++i)
        if (Cross(region[(i + 1) % n] - region[i], from - region[i]) * winding < 0) inside = false;
    // Not simply zero, since `from` may have been centred away from position.
    if (inside) return from - position;
    Vec2 best = region[0];
    float bestSqr = std::numeric_limits<float>::max();
    for (size_t i = 0, n = region.size(); i < n; ++i) {
        const Vec2 q = NearestOnSegment(from, region[i], region[(i + 1) % n]);
        if (const float d = (q - from).SqrLength(); d < bestSqr) {
            bestSqr = d;
            best = q;
        }
    }
    return best - position;
}

// The offset closes part of its gap to the target each call: with 1 s of damping and dt = 0.5 the
// share is 0.9, so a gap of 10 shrinks to 1. It eases back to zero the same way once the view fits
// unaided. A requested snap lasts for one call.
Vec2 Confiner::Confine(Vec2 position, Vec2 halfExtents, float dt) {
    const Vec2 target = Displacement(position, halfExtents);
    const float share = snap_ ? 1.0f : camera::DampShare(damping_, dt);
    snap_ = false;
    applied_ += (target - applied_) * share;
    return applied_;
}

}  // namespace engine
