/*
 * Tracks whether the button is held and raises its click event, both only while IsInteractable
 * allows it. Each change of state ends in ApplyTint, which picks the colour for the target
 * graphic.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

void UIButton::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress, so switching back on does not show it as held.
    if (!on) pressed_ = false;
    ApplyTint();
}

bool UIButton::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // The walk starts at the button's own object; one enabled group that refuses is enough.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->Interactable()) return false;
    return true;
}

void UIButton::Click() {
    if (IsInteractable()) onClick_.Raise();
}

void UIButton::SetTargetGraphic(UIGraphic* graphic) {
    target_ = graphic;
    ApplyTint();
}

UIGraphic* UIButton::TargetGraphic() const {
    if (UIGraphic* g = target_.Get()) return g;
    return gameObject().GetComponent<UIGraphic>();
}

void UIButton::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void UIButton::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void UIButton::OnPointerClick(const PointerEventData&) {
    // The flag is read again here: a press may have switched the button off.
    if (IsInteractable()) onClick_.Raise();
}

void UIButton::OnEnable() { ApplyTint(); }

void UIButton::OnDisable() {
    pressed_ = false;
    // Set directly because ApplyTint would choose by IsInteractable, and updates no longer correct
    // the tint.
    if (UIGraphic* g = TargetGraphic()) g->SetTint(normal_);
}

// Repeated each update because colour setters and canvas groups above do not call ApplyTint
// themselves.
void UIButton::Update() { ApplyTint(); }

void UIButton::ApplyTint() {
    if (!IsAlive()) return;
    UIGraphic* g = TargetGraphic();
    if (!g) return;
    g->SetTint(!IsInteractable() ? disabled_ : pressed_ ? pressedColor_ : normal_);
}

}  // namespace engine
