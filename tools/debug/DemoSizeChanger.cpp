/*
 * Sets the size from the elapsed time first and advances the time afterwards, so the first update
 * shows progress 0.
 */
#include "tools/debug/DemoSizeChanger.h"

#include "engine/platform/Time.h"

namespace ProjectNembra {

void DemoSizeChanger::Update() {
    // An animation of no length stands at its end.
    const float progress = Duration > 0 ? _elapsedTime / Duration : 1.0f;
    const float share = engine::mathf::Clamp01(SizeCurve ? SizeCurve(progress) : progress);
    if (engine::RectTransform* target = Target.Get()) target->SetSizeDelta(engine::Vec2::Lerp(MinSize, MaxSize, share));
    if (!(Duration > 0)) {
        _elapsedTime = 0;
        return;
    }
    _elapsedTime += engine::Time::DeltaTime();
    // Keeps the overshoot: with Duration 1, 1.02 becomes 0.02, not 0.
    if (_elapsedTime > Duration) _elapsedTime -= Duration;
}

}  // namespace ProjectNembra
