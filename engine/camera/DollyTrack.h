#pragma once
// A smooth track (Catmull-Rom through its waypoints) that a DollyCart moves along. The
// waypoints are in the track object's local space; positions along the track are a
// share of its length, so a cart moving at a steady rate moves at a steady speed.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/spline/CatmullRomPath.h"

namespace engine {

class DollyTrack : public Component {
public:
    const std::vector<Vec3>& Waypoints() const { return waypoints_; }
    void SetWaypoints(std::vector<Vec3> localWaypoints);
    void AddWaypoint(Vec3 local);
    bool Looped() const { return looped_; }
    void SetLooped(bool looped);
    int Resolution() const { return resolution_; }
    void SetResolution(int samplesPerSegment);

    // Length in the track's local units.
    float Length() const;
    // World position at a share of the length: clamped into [0, 1], or wrapped when looped.
    Vec3 EvaluatePosition(float share) const;

private:
    const CatmullRomPath& Path() const;

    std::vector<Vec3> waypoints_;
    bool looped_ = false;
    int resolution_ = 20;
    mutable CatmullRomPath path_;
    mutable bool dirty_ = true;
};

}  // namespace engine
