#pragma once
// Hides a tap hint when its object is touched and, once, reveals the next thing to touch.
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/SelectableBehaviour.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class ClickAnimHide : public engine::SelectableBehaviour {
public:
    // On the first touch, also reveal OtherClickable.
    bool TriggerOther = false;
    bool isShowedOnce = false;
    engine::Handle<engine::Object> Click;
    engine::Handle<engine::Object> OtherClickable;
    // Runs after every hiding touch.
    engine::Event<> afterHide;

    void OnSelect(const engine::Finger& finger) override;
};

}  // namespace ProjectNembra
