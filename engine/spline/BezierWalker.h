#pragma once
// The interface of a component that moves its object along a BezierSpline. The spline
// layer only defines the contract; walkers with their own pacing implement it.
#include "engine/scene/Component.h"

namespace engine {

class BezierSpline;

// What a walker does when its parameter passes an end of the spline. Other values (0
// included) are left to the walker; the usual reading is a bounce.
enum class TravelMode : int {
    Incremental = 1,  // wrap around and keep the direction
    YoYo = 2,         // bounce back and reverse the direction
};

class BezierWalker : public Component {
public:
    // The spline walked, or null when the walker is stopped.
    virtual BezierSpline* Spline() const = 0;
    // True while the parameter is increasing.
    virtual bool MovingForward() const = 0;
    // The spline parameter; walkers store what they are given (no clamping or wrapping).
    virtual float NormalizedT() const = 0;
    virtual void SetNormalizedT(float t) = 0;
    // One step of the walk over deltaTime seconds.
    virtual void Execute(float deltaTime) = 0;
};

}  // namespace engine
