/*
 * Each frame runs in a fixed order: work out the share, move toward the point at the current t,
 * then advance t for the next frame. Manual mode leaves out the first and last steps, so EaseVal
 * and t stay as the owner set them. Without a spline the object is not touched.
 */
#include "play/player/BezierWalkerWithEase.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/scene/Transform.h"
#include "engine/spline/BezierSpline.h"

namespace ProjectNembra {

void BezierWalkerWithEase::Update() {
    if (!spline) return;
    Execute(engine::Time::DeltaTime());
}

void BezierWalkerWithEase::Execute(float deltaTime) {
    if (!spline) return;
    // With a linear ease, t 0 gives 0.15 and t 0.5 gives 0.4.
    if (!modifyManuel) EaseVal = 0.15f + 0.5f * engine::EaseValue(ease, m_normalizedT);

    engine::Vec3 pos = transform().Position();
    engine::Vec3 target = spline->GetPoint(m_normalizedT);
    // The clamp keeps an EaseVal outside 0 to 1 from carrying the object past the target or away
    // from it.
    transform().SetPosition(pos + (target - pos) * std::clamp(EaseVal, 0.0f, 1.0f));

    if (modifyManuel) return;
    // A zero travel time would divide by zero; the default pace stands in for it.
    const float time = travelTime > 0 ? travelTime : 5.0f;
    m_normalizedT += (isGoingForward ? deltaTime : -deltaTime) / time;
    if (isGoingForward && m_normalizedT > 1) {
        if (travelMode == static_cast<int>(engine::TravelMode::Incremental)) {
            m_normalizedT -= 1;
        } else {
            // Bouncing mirrors the overshoot, so 1.03 becomes 0.97 on the way back, where wrapping
            // gives 0.03.
            m_normalizedT = 2 - m_normalizedT;
            isGoingForward = false;
        }
    } else if (!isGoingForward && m_normalizedT < 0) {
        if (travelMode == static_cast<int>(engine::TravelMode::Incremental)) {
            m_normalizedT += 1;
        } else {
            m_normalizedT = -m_normalizedT;
            isGoingForward = true;
        }
    }
}

void BezierWalkerWithEase::SetPositionImmediately(float x) {
    if (!spline) return;
    transform().SetPosition(spline->GetPoint(x));
}

}  // namespace ProjectNembra
