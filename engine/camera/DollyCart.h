#pragma once
// Moves its object along a DollyTrack at a steady speed in world units per second (on a
// looped track it goes round; otherwise it stops at the end). Put a VirtualCamera on the
// same object for a dolly shot.
#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {

class DollyTrack;

class DollyCart : public Component {
public:
    DollyTrack* Track() const { return track_.Get(); }
    void SetTrack(DollyTrack* track);
    // Place on the track as a share of its length.
    float Position() const { return position_; }
    void SetPosition(float share);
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
