#pragma once
// A cubic Bezier spline on a scene object. Points are kept in the object's local space,
// each with two control handles (the one before the point and the one after it); the
// curve is evaluated in world space through the object's transform.
//
// Parameter t: a closed spline of n points has n segments, an open one n - 1, and every
// segment takes an equal share of t (segment i covers [i/n, (i+1)/n) on a closed spline).
// On a closed spline t outside [0, 1) wraps around; on an open one t at or below 0 is the
// first point and t at or above 1 the last.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class BezierSpline : public Component {
public:
    // Default accuracy of FindNearestPointTo: samples per segment of the coarse search.
    static constexpr int kDefaultAccuracy = 100;

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    int Count() const { return static_cast<int>(points_.size()); }
    // Segments the parameter is shared among: n for a closed spline, n - 1 for an open one.
    int SegmentCount() const;

    // Inserts a point before index (clamped into [0, Count()]) and returns its index. The new
    // point's handles sit on the point until the handles are constructed.
    int InsertPoint(int index, Vec3 localPosition = {});
    void RemovePoint(int index);
    void Clear();

    Vec3 LocalPosition(int index) const;
    void SetLocalPosition(int index, Vec3 local);
    Vec3 Position(int index) const;
    void SetPosition(int index, Vec3 world);
    // Handles in local space: the one the curve arrives through and the one it leaves through.
    Vec3 LocalPrecedingControl(int index) const;
    Vec3 LocalFollowingControl(int index) const;
    // Sets both handles of a point by hand; this ends automatic construction.
    void SetLocalControls(int index, Vec3 preceding, Vec3 following);

    // Sets every handle so that the curve runs smoothly through all points (Catmull-Rom
    // style tangents, scaled by the distance to each neighbour so uneven spacing does not
    // overshoot). The spline stays automatic: later point edits rebuild the handles.
    void ConstructAutomatically();
    bool IsAutomatic() const { return automatic_; }

    // World point at parameter t (see the top of the file). An empty spline gives the
    // object's position.
    Vec3 GetPoint(float t) const;
    Vec3 GetLocalPoint(float t) const;
    // Parameter of the curve point nearest to a world position: a coarse search with
    // `accuracy` samples per segment, then a refinement around the best sample. The result
    // is in [0, 1) for a closed spline and [0, 1] for an open one.
    float FindNearestPointTo(Vec3 worldPosition, int accuracy = kDefaultAccuracy) const;
    // Index of the point at or before t: floor(t * n) with t wrapped into [0, 1) for a
    // closed spline; floor(t * (n - 1)) for an open one, 0 at or below t = 0 and the last
    // index at or above t = 1. -1 for an empty spline.
    int PointIndexAt(float t) const;

    // t wrapped into [0, 1) (closed) or clamped into [0, 1] (open).
    float NormalizeT(float t) const;

private:
    struct Point {
        Vec3 position;
        Vec3 preceding;
        Vec3 following;
    };
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    void MarkEdited();
    void EnsureHandles() const;
    void BuildHandles() const;
    // Segment index and local parameter u in [0, 1] for a normalised t.
    void Locate(float t, int& segment, float& u) const;
    Vec3 EvaluateSegment(int segment, float u) const;

    mutable std::vector<Point> points_;
    mutable bool dirty_ = false;
    bool loop_ = false;
    bool automatic_ = false;
};

}  // namespace engine
