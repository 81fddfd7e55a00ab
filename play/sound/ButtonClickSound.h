#pragma once
// The click of one button, played on the shared source that ButtonAudio wires in. It
// sounds only while the button on its object takes presses: the engine's UI button by its
// own interactable switch, else the game's minimal button (IButton) by its `interactable`;
// on an object with neither it always sounds.
//
// On an object with an engine UI button the click is also heard through the button's
// OnClick, which runs within the button's own click handling: a click that closes the view
// the button is on (Play hides the menu) has switched this component off by the time the
// pointer click would reach it. One click sounds once, whichever of the two comes first.
//
// The minimal button belongs to the UI widgets, which build on this library; they install
// IButtonLink so that clicks here can find one on an object and read its switch. Without
// the link an object counts as having no IButton.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class UIButton;
}  // namespace engine

namespace ZelkoraAddOns {
class IButton;
}

namespace ProjectNembra {

class ButtonClickSound : public engine::Component, public engine::IPointerClickHandler {
public:
    struct IButtonLink {
        // The IButton on the object, or none.
        std::function<engine::Handle<ZelkoraAddOns::IButton>(engine::Object&)> find;
        // Its `interactable` switch.
        std::function<bool(const ZelkoraAddOns::IButton&)> interactable;
    };
    static IButtonLink iButtonLink;

    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> ClickSound;
    // The buttons on the same object; found at wake when not set.
    engine::Handle<engine::UIButton> x;
    engine::Handle<ZelkoraAddOns::IButton> y;

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // Plays ClickSound once.
    void PlayClickSound();

protected:
    void Awake() override;

private:
    bool ButtonTakesPresses() const;
    // The click rule.
    void Clicked();

    engine::ScopedConnection buttonClick_;
    // Frames of the last click heard each way: the button's OnClick, the pointer click.
    long long onClickFrame_ = -1;
    long long pointerFrame_ = -1;
};

}  // namespace ProjectNembra
