/*
 * One float tween drives both views: each update passes the remaining count to ShowValue, and the
 * update that reaches zero also calls onComplete. Pause, Resume and Kill act on that same tween,
 * which is linked to this component.
 */
#include "shell/widgets/CountDownExtension.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ProjectNembra {

void CountDownExtension::ShowValue(float x, float from) {
    if (slider) slider->SetFillAmount(from > 0 ? x / from : 0.0f);
    // The cast drops the fraction, so 2.9 is shown as 2.
    if (val) val->SetText(std::to_string(static_cast<long long>(x)));
}

void CountDownExtension::StartCounting(float from, std::function<void()> onComplete) {
    if (t.IsActive()) t.Kill();
    // The negated test also catches NaN, which a plain from <= 0 would let through to the
    // division.
    if (!(from > 0)) {
        ShowValue(0, 0);
        if (onComplete) onComplete();
        return;
    }
    ShowValue(from, from);
    engine::Handle<CountDownExtension> self(this);
    t = engine::Tween::Float(from, 0.0f, from * kSecondsPerCount,
                             [self, from, onComplete = std::move(onComplete)](float x) {
                                 if (!self) return;
                                 self->ShowValue(x, from);
                                 // from is above zero here, so the division is defined.
                                 if (x / from == 0.0f && onComplete) onComplete();
                             })
            .SetEase(engine::Ease::Linear)
            .SetLink(Watch());
}

void CountDownExtension::Pause() {
    if (t.IsActive()) t.Pause();
}

void CountDownExtension::Resume() {
    if (t.IsActive()) t.Play();
}

void CountDownExtension::Kill() {
    if (t.IsActive()) t.Kill();
}

void CountDownExtension::OnDisable() { Kill(); }

void CountDownExtension::OnDestroy() { Kill(); }

}  // namespace ProjectNembra
