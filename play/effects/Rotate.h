#pragma once
// A spinner: every physics step it turns about its own axis, speed degrees per second.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class Rotate : public engine::Component {
public:
    float speed = 100;

protected:
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
