/*
 * Turns a list of points into a curve that can be walked by distance. The constructor reduces the
 * points to distinct knots, records which knot each point landed on, and then has Measure fill
 * lengths_ by evaluating SegmentPoint at even steps of u. PointAtDistance searches that table to
 * turn a distance back into a segment and u, while DistanceOfPoint reads it through the
 * point-to-knot map. The table depends on the final knots and resolution_, so measuring comes
 * last.
 */
#include "engine/spline/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kSamePoint = 1e-6f;

bool Same(Vec3 a, Vec3 b) { return Vec3::Distance(a, b) <= kSamePoint; }
}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, bool closed, int resolution)
    : points_(std::move(points)), closed_(closed), resolution_(std::max(1, resolution)) {
    // Points A, A, B give knots A, B and the map 0, 0, 1, so a repeated point shares its knot and
    // its distance.
    for (const Vec3& p : points_) {
        if (knots_.empty() || !Same(p, knots_.back())) knots_.push_back(p);
        knotOfPoint_.push_back(static_cast<int>(knots_.size()) - 1);
    }
    // For A, B, C, A the map is 0, 1, 2, 3. Once the last knot is dropped, entry 3 equals
    // SegmentCount(), which DistanceOfPoint reads as the full length.
    if (closed_ && knots_.size() > 1 && Same(knots_.back(), knots_.front())) {
        // A closed path repeating its start at the end: that point is the closing one.
        knots_.pop_back();
        const int closing = static_cast<int>(knots_.size());
        for (int& k : knotOfPoint_)
            if (k == closing) k = closing;
    }
    Measure();
}

int CatmullRomPath::SegmentCount() const {
    const int n = static_cast<int>(knots_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

// Needs two knots on an open path, which SegmentPoint checks first. With four closed knots, index
// -1 wraps to 3; on an open path starting 0, 3 it extends to -3.
Vec3 CatmullRomPath::At(int index) const {
    const int n = static_cast<int>(knots_.size());
    if (closed_) return knots_[((index % n) + n) % n];
    if (index < 0) return knots_[0] * 2.0f - knots_[1];
    if (index >= n) return knots_[n - 1] * 2.0f - knots_[n - 2];
    return knots_[index];
}

Vec3 CatmullRomPath::SegmentPoint(int segment, float u) const {
    if (knots_.empty()) return {};
    const int segments = SegmentCount();
    if (segments == 0) return knots_[0];
    segment = std::clamp(segment, 0, segments - 1);
    u = mathf::Clamp01(u);
    const Vec3 p1 = At(segment), p2 = At(segment + 1);
    // The ends of a segment are its knots exactly, so a mover finishes on its point.
    if (u == 0.0f) return p1;
    if (u == 1.0f) return p2;
    Vec3 p0 = At(segment - 1), p3 = At(segment + 2);
    // A neighbour on top of its end (a two-point closed path) gives no direction: mirror.
    if (Same(p0, p1)) p0 = p1 * 2.0f - p2;
    if (Same(p3, p2)) p3 = p2 * 2.0f - p1;
    // Centripetal knot spacing: the square root of each chord.
    const float d01 = std::sqrt(Vec3::Distance(p0, p1));
    const float d12 = std::sqrt(Vec3::Distance(p1, p2));
    const float d23 = std::sqrt(Vec3::Distance(p2, p3));
    // Tangents at p1 and p2 for uneven spacing; the final factor d12 rescales them to u in [0, 1].
    // For points 0, 1, 2, 3 on a line both are 1, a and b vanish, and u = 0.5 gives 1.5.
    const Vec3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
    const Vec3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
    const Vec3 a = (p1 - p2) * 2.0f + m1 + m2;
    const Vec3 b = (p2 - p1) * 3.0f - m1 * 2.0f - m2;
    return ((a * u + b) * u + m1) * u + p1;
}

void CatmullRomPath::Measure() {
    lengths_.clear();
    const int segments = SegmentCount();
    if (segments == 0) return;
    // Three segments at resolution 10 need 31 entries; entry k lies on segment k / 10.
    lengths_.reserve(static_cast<size_t>(segments) * resolution_ + 1);
    lengths_.push_back(0.0f);
    for (int s = 0; s < segments; ++s) {
        Vec3 previous = SegmentPoint(s, 0.0f);
        for (int j = 1; j <= resolution_; ++j) {
            const Vec3 p = SegmentPoint(s, static_cast<float>(j) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
            previous = p;
        }
    }
}

Vec3 CatmullRomPath::PointAtDistance(float distance) const {
    if (knots_.empty()) return {};
    if (lengths_.empty()) return knots_[0];
    // The negated test also sends NaN to the start.
    if (!(distance > 0.0f)) return knots_[0];
    if (distance >= Length()) return SegmentPoint(SegmentCount() - 1, 1.0f);
    // First sample at or past the distance; the curve parameter between it and the one
    // before is interpolated from their lengths.
    const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    const int k = static_cast<int>(it - lengths_.begin());
    const float before = lengths_[k - 1], after = lengths_[k];
    const float frac = after > before ? (distance - before) / (after - before) : 0.0f;
    // At resolution 10, a distance halfway between samples 12 and 13 gives 12.5, hence segment 1
    // and u = 0.25.
    const float sample = static_cast<float>(k - 1) + frac;
    const int segment = std::min(static_cast<int>(sample) / resolution_, SegmentCount() - 1);
    const float u = (sample - static_cast<float>(segment * resolution_)) / static_cast<float>(resolution_);
    return SegmentPoint(segment, u);
}

float CatmullRomPath::DistanceOfPoint(int index) const {
    if (lengths_.empty()) return 0.0f;
    const int n = PointCount();
    const int knot = index >= n ? SegmentCount() : knotOfPoint_[std::max(index, 0)];
    const size_t sample = static_cast<size_t>(std::clamp(knot, 0, SegmentCount())) * resolution_;
    return lengths_[std::min(sample, lengths_.size() - 1)];
}

}  // namespace engine
