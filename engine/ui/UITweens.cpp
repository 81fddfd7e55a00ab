/*
 * Animates single properties of UI components towards an end value. Each function passes a getter
 * and a setter to Guarded, which adds the lifetime checks, so a new tween here should go through
 * it too.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIImage.h"

namespace engine::tweens {
namespace {
// The lambdas outlive this call, so they copy a plain pointer and a watch on the target, and
// follow the pointer only while the watch is live. For a destroyed target the getter returns the
// end value, leaving no distance to cover.
template <class T, class C, class Get, class Set>
TweenRef Guarded(C& target, T end, float duration, Get get, Set set) {
    C* c = &target;
    LifeWatch alive = target.Watch();
    return Tween::To<T>([=]() { return alive.expired() ? end : get(*c); },
                        [=](T v) {
                            if (!alive.expired()) set(*c, v);
                        },
                        end, duration)
        .SetLink(alive);
}
}  // namespace

TweenRef Fade(UIGraphic& graphic, float end, float duration) {
    return Guarded<float>(
        graphic, end, duration, [](UIGraphic& g) { return g.Alpha(); }, [](UIGraphic& g, float a) { g.SetAlpha(a); });
}

TweenRef Fade(CanvasGroup& group, float end, float duration) {
    return Guarded<float>(
        group, end, duration, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

TweenRef ColorTo(UIGraphic& graphic, Color end, float duration) {
    return Guarded<Color>(
        graphic, end, duration, [](UIGraphic& g) { return g.GetColor(); },
        [](UIGraphic& g, Color c) { g.SetColor(c); });
}

// The setter clamps to 0..1, so a tween from 0 to 1.5 looks full from the value 1 onwards.
TweenRef FillAmount(UIImage& image, float end, float duration) {
    return Guarded<float>(
        image, end, duration, [](UIImage& i) { return i.FillAmount(); },
        [](UIImage& i, float f) { i.SetFillAmount(f); });
}

TweenRef AnchorPos(RectTransform& rect, Vec2 end, float duration) {
    return Guarded<Vec2>(
        rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vec2 p) { r.SetAnchoredPosition(p); });
}

}  // namespace engine::tweens
