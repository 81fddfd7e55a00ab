/*
 * A selection hides Click, shows OtherClickable if TriggerOther is set and isShowedOnce is not,
 * then raises a non-empty afterHide.
 */
#include "shell/widgets/ClickAnimHide.h"

#include "engine/scene/Object.h"

namespace ProjectNembra {

void ClickAnimHide::OnSelect(const engine::Finger& /*finger*/) {
    if (!Click) return;
    Click->SetActive(false);
    if (TriggerOther && !isShowedOnce) {
        if (OtherClickable) OtherClickable->SetActive(true);
        isShowedOnce = true;
    }
    if (!afterHide.Empty()) afterHide.Raise();
}

}  // namespace ProjectNembra
