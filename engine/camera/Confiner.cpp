#include "engine/camera/Confiner.h"

#include <algorithm>
#include <limits>

#include "engine/camera/CameraState.h"

namespace engine {
namespace {
Vec2 NearestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len = ab.SqrLength();
    if (len <= 0.0f) return a;
    return a + ab * mathf::Clamp01(Vec2::Dot(p - a, ab) / len);
}

// Centre along one axis so that [c - half, c + half] fits in [lo, hi], or the middle of
// the range when it cannot fit.
float FitAxis(float c, float half, float lo, float hi) {
    if (hi - lo <= 2.0f * half) return 0.5f * (lo + hi);
    return std::clamp(c, lo + half, hi - half);
}
}  // namespace

void Confiner::SetBoundingBox(Vec2 min, Vec2 max) {
    const Vec2 lo{std::min(min.x, max.x), std::min(min.y, max.y)};
    const Vec2 hi{std::max(min.x, max.x), std::max(min.y, max.y)};
    shape_ = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

void Confiner::SetBoundingShape(std::vector<Vec2> worldPolygon) {
    if (worldPolygon.size() < 3) worldPolygon.clear();
    shape_ = std::move(worldPolygon);
}

bool Confiner::Inside(Vec2 p) const {
    bool inside = false;
    const size_t n = shape_.size();
    for (size_t i = 0, k = n - 1; i < n; k = i++) {
        const Vec2 a = shape_[i], b = shape_[k];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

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
    if (!confineScreenEdges_) half = {};
    Vec2 min, max;
    if (IsAxisAlignedBox(min, max))
        return Vec2{FitAxis(position.x, half.x, min.x, max.x), FitAxis(position.y, half.y, min.y, max.y)} - position;
    if (half == Vec2{}) return Inside(position) ? Vec2{} : NearestOnBoundary(position) - position;

    // General polygon: push the view's corners back inside a few times. Opposing pushes
    // on an axis (a view wider than the shape) meet halfway.
    Vec2 c = position;
    for (int pass = 0; pass < 8; ++pass) {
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

Vec2 Confiner::Confine(Vec2 position, Vec2 halfExtents, float dt) {
    const Vec2 target = Displacement(position, halfExtents);
    const float share = snap_ ? 1.0f : camera::DampShare(damping_, dt);
    snap_ = false;
    applied_ += (target - applied_) * share;
    return applied_;
}

}  // namespace engine
