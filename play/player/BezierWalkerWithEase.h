#pragma once
// Walks its object along a spline with an eased chase: every frame the object moves a
// fraction (`EaseVal`) of the way toward the spline point at t. In automatic mode t also
// advances, one pass per `travelTime` seconds, and the fraction follows the ease curve
// from 0.15 to 0.65 over t; in manual mode the owner sets t and the walker only chases.
#include "engine/spline/BezierWalker.h"
#include "engine/tween/Ease.h"

namespace ProjectNembra {

class BezierWalkerWithEase : public engine::BezierWalker {
public:
    engine::BezierSpline* spline = nullptr;
    // 1 (Incremental) wraps t around; any other value bounces.
    int travelMode = 0;
    bool modifyManuel = false;
    float travelTime = 5;
    float m_normalizedT = 0;
    engine::Ease ease = engine::Ease::InOutBack;
    bool isGoingForward = true;
    float EaseVal = 0.2f;

    engine::BezierSpline* Spline() const override { return spline; }
    bool MovingForward() const override { return isGoingForward; }
    float NormalizedT() const override { return m_normalizedT; }
    void SetNormalizedT(float t) override { m_normalizedT = t; }
    void Execute(float deltaTime) override;
    // Puts the object at once at the spline point at x; t is not changed.
    void SetPositionImmediately(float x);

protected:
    void Update() override;
};

}  // namespace ProjectNembra
