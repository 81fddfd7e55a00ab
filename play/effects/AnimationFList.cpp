/*
 * Steps through a sprite list with a chain of delayed calls: StepFrame moves the index, shows the
 * frame and has Schedule book the next step.
 */
#include "play/effects/AnimationFList.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

void AnimationFList::Start() {
    thisComponent = gameObject().GetComponent<engine::SpriteRenderer>();
    StepFrame();
}

void AnimationFList::StepFrame() {
    // With three frames and Current 0, the steps show 1, 2, 2, 1, 0, 0, 1: a step at either end
    // only turns round. An empty list gives last = -1, and the range check below then shows
    // nothing.
    const int last = static_cast<int>(SpriteList.size()) - 1;
    if (!GoBack) {
        if (Current < last) ++Current;
        else GoBack = true;
    } else {
        if (Current >= 1) --Current;
        else GoBack = false;
    }
    if (auto* r = thisComponent.Get(); r && Current >= 0 && Current <= last)
        r->SetSprite(SpriteList[static_cast<size_t>(Current)]);
    Schedule();
}

void AnimationFList::Schedule() {
    const float wait = SpeedOfChange > 0 ? SpeedOfChange : 0.01f;
    next_ = engine::Tween::DelayedCall(wait, [this] { StepFrame(); }).SetLink(Watch());
}

}  // namespace ProjectNembra
