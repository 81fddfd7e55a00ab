/*
 * Holds a share of the track's length, advances it by speed each frame and puts the object at the
 * matching point; the setters go through Place too, so a move shows at once.
 */
#include "engine/camera/DollyCart.h"

#include <cmath>

#include "engine/camera/DollyTrack.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"

namespace engine {

void DollyCart::SetTrack(DollyTrack* track) {
    track_ = track;
    Place();
}

void DollyCart::SetPosition(float share) {
    position_ = std::isfinite(share) ? share : 0.0f;
    Place();
}

float DollyCart::Distance() const {
    DollyTrack* track = track_.Get();
    return track ? position_ * track->Length() : 0.0f;
}

void DollyCart::SetDistance(float distance) {
    DollyTrack* track = track_.Get();
    const float length = track ? track->Length() : 0.0f;
    SetPosition(length > 0.0f ? distance / length : 0.0f);
}

void DollyCart::Place() {
    DollyTrack* track = track_.Get();
    if (!track) return;
    // Wrapping turns 1.25 into 0.25 and -0.25 into 0.75.
    if (track->Looped()) position_ -= std::floor(position_);
    else position_ = mathf::Clamp01(position_);
    transform().SetPosition(track->EvaluatePosition(position_));
}

void DollyCart::Update() {
    DollyTrack* track = track_.Get();
    if (!track) return;
    const float length = track->Length();
    // At 3 units per second on a track 12 long, half a second adds 0.125.
    if (length > 0.0f) position_ += speed_ * Time::DeltaTime() / length;
    Place();
}

}  // namespace engine
