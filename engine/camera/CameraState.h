#pragma once
// What a virtual camera asks of the real one: where its centre is and how much it shows.
#include <cmath>

#include "engine/platform/Math.h"

namespace engine {

struct CameraState {
    Vec2 position;
    float orthographicSize = 5.0f;  // half the visible height in world units

    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        return {Vec2::Lerp(a.position, b.position, t), mathf::Lerp(a.orthographicSize, b.orthographicSize, t)};
    }
};

namespace camera {
// Share of the remaining gap to close this frame when the gap should shrink to 1 % in
// `damping` seconds. No damping (0 or less) closes it at once.
inline float DampShare(float damping, float dt) {
    if (damping <= 0.0f) return 1.0f;
    if (dt <= 0.0f) return 0.0f;
    constexpr float kLogOnePercent = 4.60517019f;  // -ln(0.01)
    return 1.0f - std::exp(-kLogOnePercent * dt / damping);
}
}  // namespace camera

}  // namespace engine
