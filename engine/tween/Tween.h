#pragma once
// Tweens and delayed calls. Everything runs on the main thread: the engine's frame loop
// calls Tween::Update once per frame, and every callback runs from inside it (or from the
// command that caused it, such as Complete or Kill).
//
//     Tween::DelayedCall(0.5f, [this] { Hide(); }).SetLink(Watch());
//     Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 2.0f)
//         .SetEase(Ease::InOutSine)
//         .OnComplete([] { ... });
//
// By default tweens run in real time (unaffected by the time scale), use the OutQuad ease,
// play once and kill themselves when complete. A value tween reads its start value from
// its getter when it starts (after its delay). Tweens created during an update start
// updating on the next one; killed tweens never call back again.
#include <functional>
#include <type_traits>

#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine {

class Tween {
public:
    // Advances every live tween one frame: tweens that ignore the time scale by
    // unscaledDt, the others by scaledDt (both in seconds).
    static void Update(float scaledDt, float unscaledDt);

    // Calls fn once, `delay` seconds from now (more with loops: once per loop).
    static TweenRef DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

    // Tweens a value from the getter's value (read at start) to `end` over `duration`
    // seconds, writing each step through the setter. T is deduced from `end`: float,
    // Vec2, Vec3, Color or any type with +, - and * float.
    template <tween_detail::Tweenable T>
    static TweenRef To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto core = std::make_shared<tween_detail::ValueCore<T>>(std::move(getter), std::move(setter), end);
        core->duration = tween_detail::SanitizeSeconds(duration, "duration");
        return tween_detail::Access::Adopt(std::move(core));
    }
    // Tweens a number from `from` to `to`, handing each step to onValue.
    static TweenRef Float(float from, float to, float duration, std::function<void(float)> onValue);

    // A new, empty sequence.
    static SequenceRef Sequence();

    // ---- by id (tweens inside sequences are not counted: their sequence is) ----
    // Each returns the number of tweens it acted on.
    static int Kill(const TweenId& id, bool complete = false);
    static int Complete(const TweenId& id);
    static int Restart(const TweenId& id, bool includeDelay = true);
    static int Rewind(const TweenId& id, bool includeDelay = true);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static int PlayForward(const TweenId& id);
    static int PlayBackwards(const TweenId& id);
    static bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying = false);

    // Kills the tweens linked to a lifetime (for example when its owner is switched off).
    static int KillLinkedTo(const LifeWatch& target, bool complete = false);
    // Kills every tween that exists now (tweens their callbacks create survive).
    static int KillAll(bool complete = false);
    // Live top-level tweens and sequences.
    static int ActiveCount();
};

}  // namespace engine
