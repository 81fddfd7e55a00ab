/*
 * Evaluates and searches a chain of cubic curves whose handles are either set by hand or derived
 * from neighbouring points. In automatic mode an edit only marks the handles stale, and they are
 * rebuilt on the next read, so a run of edits costs one rebuild. Code that reads handles must
 * therefore call EnsureHandles first; EvaluateSegment relies on its caller for that. A parameter
 * passes through NormalizeT and then Locate, which turns it into a segment and a local u, and the
 * nearest-point search takes the same route for its samples.
 */
#include "engine/spline/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace engine {
namespace {
// Handle length as a share of the distance to the neighbour. A third makes a point ring
// a very close fit to a circle.
constexpr float kHandleShare = 1.0f / 3.0f;

Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    const float v = 1.0f - u;
    return a * (v * v * v) + b * (3.0f * v * v * u) + c * (3.0f * v * u * u) + d * (u * u * u);
}
}  // namespace

void BezierSpline::SetLoop(bool loop) {
    if (loop_ == loop) return;
    loop_ = loop;
    MarkEdited();
}

int BezierSpline::SegmentCount() const {
    const int n = Count();
    if (n < 2) return 0;
    // Two points make two segments when closed, one out and one back, but a single segment when
    // open.
    return loop_ ? n : n - 1;
}

int BezierSpline::InsertPoint(int index, Vec3 localPosition) {
    index = std::clamp(index, 0, Count());
    points_.insert(points_.begin() + index, Point{localPosition, localPosition, localPosition});
    MarkEdited();
    return index;
}

void BezierSpline::RemovePoint(int index) {
    if (!Valid(index)) return;
    points_.erase(points_.begin() + index);
    MarkEdited();
}

void BezierSpline::Clear() {
    points_.clear();
    dirty_ = false;
}

Vec3 BezierSpline::LocalPosition(int index) const { return Valid(index) ? points_[index].position : Vec3{}; }

void BezierSpline::SetLocalPosition(int index, Vec3 local) {
    if (!Valid(index)) return;
    EnsureHandles();
    Point& p = points_[index];
    // A point moved by hand carries its handles along.
    const Vec3 delta = local - p.position;
    p.position = local;
    p.preceding += delta;
    p.following += delta;
    // In automatic mode the shifted handles are provisional, as the next read rebuilds them from
    // the neighbours. With handles set by hand, the shift is what stays.
    MarkEdited();
}

Vec3 BezierSpline::Position(int index) const { return transform().TransformPoint(LocalPosition(index)); }

void BezierSpline::SetPosition(int index, Vec3 world) {
    SetLocalPosition(index, transform().InverseTransformPoint(world));
}

Vec3 BezierSpline::LocalPrecedingControl(int index) const {
    EnsureHandles();
    return Valid(index) ? points_[index].preceding : Vec3{};
}

Vec3 BezierSpline::LocalFollowingControl(int index) const {
    EnsureHandles();
    return Valid(index) ? points_[index].following : Vec3{};
}

void BezierSpline::SetLocalControls(int index, Vec3 preceding, Vec3 following) {
    if (!Valid(index)) return;
    // Any pending rebuild must run before automatic mode ends. Clearing dirty_ without it would
    // leave the other points with handles from before the last edit.
    EnsureHandles();
    automatic_ = false;
    dirty_ = false;
    points_[index].preceding = preceding;
    points_[index].following = following;
}

void BezierSpline::ConstructAutomatically() {
    automatic_ = true;
    BuildHandles();
}

void BezierSpline::MarkEdited() {
    if (automatic_) dirty_ = true;
}

void BezierSpline::EnsureHandles() const {
    if (dirty_) BuildHandles();
}

// Const because reads trigger it through EnsureHandles; points_ and dirty_ are mutable for this
// reason. A const read can thus write to the points, so concurrent reads need outside locking
// while a rebuild is pending.
void BezierSpline::BuildHandles() const {
    dirty_ = false;
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        Point& p = points_[i];
        const bool first = i == 0, last = i == n - 1;
        if (n == 1) {
            p.preceding = p.following = p.position;
            continue;
        }
        if (!loop_ && (first || last)) {
            // An open end points its handle at its only neighbour.
            const Vec3 neighbour = first ? points_[1].position : points_[n - 2].position;
            // The outer handle mirrors the inner one. For ends at x = 0 and x = 3, the first point
            // gets handles at -1 and 1, the last at 2 and 4.
            const Vec3 toward = (neighbour - p.position) * kHandleShare;
            p.following = first ? p.position + toward : p.position - toward;
            p.preceding = first ? p.position - toward : p.position + toward;
            continue;
        }
        // Adding n before the modulo keeps the index from going negative: for i = 0 and n = 4 the
        // previous point is 3.
        const Vec3 prev = points_[(i - 1 + n) % n].position;
        const Vec3 next = points_[(i + 1) % n].position;
        const Vec3 dir = (next - prev).Normalized();
        // Both handles share one direction, which keeps the curve smooth at the point, but each
        // takes its length from its own side. With neighbours at x = 0 and x = 9 around a point at
        // x = 3, they land at 2 and 5.
        p.following = p.position + dir * (Vec3::Distance(next, p.position) * kHandleShare);
        p.preceding = p.position - dir * (Vec3::Distance(p.position, prev) * kHandleShare);
    }
}

float BezierSpline::NormalizeT(float t) const {
    if (!std::isfinite(t)) return 0.0f;
    if (!loop_) return mathf::Clamp01(t);
    // Subtracting the floor wraps both ways: 1.25 and -0.75 both become 0.25.
    t -= std::floor(t);
    return t >= 1.0f ? 0.0f : t;  // a tiny negative t rounds up to exactly 1
}

void BezierSpline::Locate(float t, int& segment, float& u) const {
    const int segments = SegmentCount();
    if (!loop_) {
        if (t <= 0.0f) {
            segment = 0;
            u = 0.0f;
            return;
        }
        if (t >= 1.0f) {
            segment = segments - 1;
            u = 1.0f;
            return;
        }
    }
    // Needs at least one segment. With four segments, t = 0.6 gives x = 2.4, so segment 2 and u =
    // 0.4.
    const float x = t * static_cast<float>(segments);
    segment = std::min(static_cast<int>(x), segments - 1);
    u = std::clamp(x - static_cast<float>(segment), 0.0f, 1.0f);
}

Vec3 BezierSpline::EvaluateSegment(int segment, float u) const {
    const Point& a = points_[segment];
    // The modulo joins the last segment of a closed spline back to point 0.
    const Point& b = points_[(segment + 1) % Count()];
    return Bezier(a.position, a.following, b.preceding, b.position, u);
}

Vec3 BezierSpline::GetLocalPoint(float t) const {
    const int n = Count();
    if (n == 0) return {};
    if (n == 1) return points_[0].position;
    EnsureHandles();
    int segment = 0;
    float u = 0;
    Locate(NormalizeT(t), segment, u);
    return EvaluateSegment(segment, u);
}

Vec3 BezierSpline::GetPoint(float t) const {
    if (Count() == 0) return transform().Position();
    return transform().TransformPoint(GetLocalPoint(t));
}

float BezierSpline::FindNearestPointTo(Vec3 worldPosition, int accuracy) const {
    const int segments = SegmentCount();
    if (segments == 0) return 0.0f;
    EnsureHandles();
    // Bezier curves survive affine maps, so the search runs on world-space control points.
    struct WorldSegment {
        Vec3 a, b, c, d;
    };
    std::vector<WorldSegment> world;
    world.reserve(segments);
    const Transform& tr = transform();
    for (int s = 0; s < segments; ++s) {
        const Point& p = points_[s];
        const Point& q = points_[(s + 1) % Count()];
        world.push_back({tr.TransformPoint(p.position), tr.TransformPoint(p.following), tr.TransformPoint(q.preceding),
                         tr.TransformPoint(q.position)});
    }
    auto sqrDistanceAt = [&](float t) {
        int segment = 0;
        float u = 0;
        Locate(NormalizeT(t), segment, u);
        const WorldSegment& w = world[segment];
        const Vec3 d = Bezier(w.a, w.b, w.c, w.d, u) - worldPosition;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };

    const int samples = std::max(1, accuracy) * segments;
    const float step = 1.0f / static_cast<float>(samples);
    float bestT = 0.0f, best = sqrDistanceAt(0.0f);
    // On a closed spline t = 1 is the same point as t = 0, which is already measured.
    const int last = loop_ ? samples - 1 : samples;
    for (int k = 1; k <= last; ++k) {
        const float t = static_cast<float>(k) * step;
        const float d = sqrDistanceAt(t);
        // The strict comparison keeps the smallest t when samples tie.
        if (d < best) {
            best = d;
            bestT = t;
        }
    }

    // Golden-section refinement within one sample on either side.
    float lo = bestT - step, hi = bestT + step;
    if (!loop_) {
        lo = std::max(lo, 0.0f);
        hi = std::min(hi, 1.0f);
    }
    constexpr float kGolden = 0.618034f;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = sqrDistanceAt(x1), f2 = sqrDistanceAt(x2);
    // Each round keeps 0.618 of the interval and reuses one inner sample, so it costs a single new
    // evaluation. After 24 rounds the width is about 0.00001 of what it was.
    for (int i = 0; i < 24; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = sqrDistanceAt(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = sqrDistanceAt(x2);
        }
    }
    const float refined = 0.5f * (lo + hi);
    // The refinement assumes a single dip in the interval, so its result counts only if it beats
    // the best coarse sample.
    return NormalizeT(sqrDistanceAt(refined) < best ? refined : bestT);
}

int BezierSpline::PointIndexAt(float t) const {
    const int n = Count();
    if (n == 0) return -1;
    if (loop_) return std::min(static_cast<int>(NormalizeT(t) * static_cast<float>(n)), n - 1);
    // Positive infinity also gives point 0, not the last point, in line with NormalizeT.
    if (!std::isfinite(t) || t <= 0.0f) return 0;
    if (t >= 1.0f) return n - 1;
    // At t = 0.6 four points give index 1 when open (0.6 * 3 = 1.8) but 2 when closed (0.6 * 4 =
    // 2.4).
    return std::min(static_cast<int>(t * static_cast<float>(n - 1)), n - 1);
}

}  // namespace engine
