#pragma once
// Moves its object along a DollyTrack at a steady speed in the track's units per second
// (on a looped track it goes round; otherwise it stops at the end), or holds it where it
// is put: by a share of the track's length or by a distance along it. Put a VirtualCamera
// on the same object for a dolly shot.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class DollyTrack;

class DollyCart : public Component {
public:
    DollyTrack* Track() const { return track_.Get(); }
    void SetTrack(DollyTrack* track);
    // Place on the track as a share of its length.
    float Position() const { return position_; }
    void SetPosition(float share);
    // Place on the track as a distance from its start.
    float Distance() const;
    void SetDistance(float distance);
    float Speed() const { return speed_; }
    void SetSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }

protected:
    void Update() override;

private:
    void Place();

    Handle<DollyTrack> track_;
    float position_ = 0.0f;
    float speed_ = 0.0f;
};

}  // namespace engine
