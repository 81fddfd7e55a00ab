#pragma once
// Keyboard control of the time scale: A held slows time by `difference` each frame, S
// held speeds it up, D held puts it back to 1 (D wins over both). The scale stays at 0
// or above.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class TimeController : public engine::Component {
public:
    float difference = 0.01f;

protected:
    void Update() override;
};

}  // namespace ProjectNembra
