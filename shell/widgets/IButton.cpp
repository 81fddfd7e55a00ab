/*
 * Two input paths raise the same event, both gated by one flag that disabling clears.
 */
#include "shell/widgets/IButton.h"

namespace ZelkoraAddOns {

void IButton::OnSelect() {
    if (interactable) OnClick.Raise();
}

void IButton::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    if (interactable) OnClick.Raise();
}

void IButton::OnDisable() { interactable = false; }

}  // namespace ZelkoraAddOns
