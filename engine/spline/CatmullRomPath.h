#pragma once
// A Catmull-Rom curve through a list of points, measured by arc length so that it can be
// travelled at an even speed. Each segment is sampled `resolution` times for the length
// table. The curve is the centripetal kind: unevenly spaced points neither overshoot nor
// loop back. Open paths extend their ends straight (the tangent at an end points at its
// neighbour); closed paths run on from the last point back to the first. A point equal to
// the one before it adds no segment: it is reached at the same distance.
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

class CatmullRomPath {
public:
    static constexpr int kDefaultResolution = 10;

    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vec3> points, bool closed, int resolution = kDefaultResolution);

    const std::vector<Vec3>& Points() const { return points_; }
    int PointCount() const { return static_cast<int>(points_.size()); }
    int SegmentCount() const;
    bool Closed() const { return closed_; }
    int Resolution() const { return resolution_; }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // Distinct points the curve runs through (consecutive repeats dropped).
    const std::vector<Vec3>& Knots() const { return knots_; }
    // Point on segment i (from knot i to knot i + 1) at curve parameter u in [0, 1].
    Vec3 SegmentPoint(int segment, float u) const;
    // Point at a distance along the path, clamped into [0, Length()].
    Vec3 PointAtDistance(float distance) const;
    // Point at a share of the length, clamped into [0, 1].
    Vec3 PointAt(float share) const { return PointAtDistance(share * Length()); }
    // Distance along the path at which point i of Points() lies; PointCount() stands for
    // the return to the start of a closed path.
    float DistanceOfPoint(int index) const;

private:
    Vec3 At(int index) const;  // knot with the open-end extension and closed wrap-around
    void Measure();

    std::vector<Vec3> points_;
    std::vector<Vec3> knots_;
    std::vector<int> knotOfPoint_;  // knot index per point; knots_.size() = the closing point
    bool closed_ = false;
    int resolution_ = kDefaultResolution;
    // Cumulative length after each sample: resolution_ entries per segment, plus the start.
    std::vector<float> lengths_;
};

}  // namespace engine
