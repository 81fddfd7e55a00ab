#pragma once
// A minimal button: a select event or a pointer click runs OnClick while interactable.
// Switching the component off makes it inert for good (nothing sets interactable back
// unless the scene does).
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerEvents.h"

namespace ZelkoraAddOns {

class IButton : public engine::Component, public engine::IPointerClickHandler {
public:
    bool interactable = true;
    engine::Event<> OnClick;

    // The select handler (keyboard, pad or code selecting the button).
    void OnSelect();
    void OnPointerClick(const engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;
};

}  // namespace ZelkoraAddOns
