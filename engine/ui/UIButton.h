#pragma once
// A pressable element: a press and release over it (or over a child that takes touches)
// raises OnClick while the button is interactable and no canvas group above it says
// otherwise. While pressed its target graphic (the graphic on its object unless set) is
// tinted with PressedColor; while not interactable with DisabledColor.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UIGraphic;

class UIButton : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, switched on, and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Event<>& OnClick() { return onClick_; }
    // Raises OnClick as a touch would (nothing while not interactable).
    void Click();

    UIGraphic* TargetGraphic() const;
    void SetTargetGraphic(UIGraphic* graphic);
    Color NormalColor() const { return normal_; }
    void SetNormalColor(Color c) { normal_ = c; }
    Color PressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c) { pressedColor_ = c; }
    Color DisabledColor() const { return disabled_; }
    void SetDisabledColor(Color c) { disabled_ = c; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Event<> onClick_;
    Handle<UIGraphic> target_;
    Color normal_ = Color::White();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
