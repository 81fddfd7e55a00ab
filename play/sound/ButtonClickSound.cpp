/*
 * Turns a press on a button into one click sound, although the press can arrive through two
 * routes. Each route stores its frame number and stays quiet if the other has already stored the
 * same one. The first to arrive goes on to check the source and the button's switch before
 * playing.
 */
#include "play/sound/ButtonClickSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
// UIButton.h needs the graphic complete.
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"

namespace ProjectNembra {

ButtonClickSound::IButtonLink ButtonClickSound::iButtonLink;

// References set beforehand are kept; the lookups fill only empty ones. IButtonLink must be
// installed before this runs for a minimal button to be found.
void ButtonClickSound::Awake() {
    if (!x) x = gameObject().GetComponent<engine::UIButton>();
    if (!y && iButtonLink.find) y = iButtonLink.find(gameObject());
    if (engine::UIButton* button = x.Get())
        buttonClick_ = button->OnClick().Add([this] {
            onClickFrame_ = engine::Time::FrameCount();
            // If OnClick comes first in frame 10, pointerFrame_ is still older and the click
            // sounds; the pointer click then finds 10 in onClickFrame_ and returns.
            if (pointerFrame_ != onClickFrame_) Clicked();
        });
}

bool ButtonClickSound::ButtonTakesPresses() const {
    if (const engine::UIButton* button = x.Get()) return button->Interactable();
    if (const ZelkoraAddOns::IButton* button = y.Get())
        return iButtonLink.interactable ? iButtonLink.interactable(*button) : true;
    return true;
}

void ButtonClickSound::OnPointerClick(const engine::PointerEventData& /*eventData*/) {
    // The button's OnClick and the pointer click of one press come in the same frame.
    pointerFrame_ = engine::Time::FrameCount();
    if (onClickFrame_ == pointerFrame_) return;
    Clicked();
}

void ButtonClickSound::Clicked() {
    // With no live source the clip is dropped too, and the button stays silent until
    // ConnectScripts wires it again.
    if (!AudioSource) {
        AudioSource = {};
        ClickSound.reset();
        return;
    }
    if (ButtonTakesPresses()) PlayClickSound();
}

void ButtonClickSound::PlayClickSound() {
    if (engine::AudioSource* source = AudioSource.Get()) source->PlayOneShot(ClickSound);
}

}  // namespace ProjectNembra
