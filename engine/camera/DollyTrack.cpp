/*
 * Turns a share of length into a world position through a cached spline. Setters mark the cache
 * dirty, and Path rebuilds it on the next query, so several edits in a row cost one rebuild.
 */
#include "engine/camera/DollyTrack.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace engine {

void DollyTrack::SetWaypoints(std::vector<Vec3> localWaypoints) {
    waypoints_ = std::move(localWaypoints);
    dirty_ = true;
}

void DollyTrack::AddWaypoint(Vec3 local) {
    waypoints_.push_back(local);
    dirty_ = true;
}

void DollyTrack::SetLooped(bool looped) {
    looped_ = looped;
    dirty_ = true;
}

void DollyTrack::SetResolution(int samplesPerSegment) {
    resolution_ = samplesPerSegment > 0 ? samplesPerSegment : 1;
    dirty_ = true;
}

const CatmullRomPath& DollyTrack::Path() const {
    if (dirty_) {
        path_ = CatmullRomPath(waypoints_, looped_, resolution_);
        dirty_ = false;
    }
    return path_;
}

float DollyTrack::Length() const { return Path().Length(); }

Vec3 DollyTrack::EvaluatePosition(float share) const {
    // Without waypoints the track's own position serves as the answer.
    if (waypoints_.empty()) return transform().Position();
    if (!std::isfinite(share)) share = 0.0f;
    if (looped_) share -= std::floor(share);
    return transform().TransformPoint(Path().PointAt(share));
}

}  // namespace engine
