#pragma once
// Easing curves: maps a tween's linear progress in [0, 1] to its eased progress.
// Every curve gives exactly 0 at 0 and exactly 1 at 1; Back and Elastic curves leave
// [0, 1] in between.
#include <string_view>

namespace engine {

// The standard Penner families, in their usual order (Linear first).
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far Back curves swing past their ends (about 10 %).
constexpr float kDefaultOvershoot = 1.70158f;
// The ease a new tween gets unless it sets one.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t; t is clamped into [0, 1] first. overshoot only
// affects the Back curves (Elastic ones use amplitude 1 and period 0.3).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "InOutBack" and the like; false (out untouched) for a name that is not an ease.
bool EaseFromName(std::string_view name, Ease& out);
// The name of an ease; empty for a value outside the enumeration.
std::string_view EaseName(Ease ease);

}  // namespace engine
