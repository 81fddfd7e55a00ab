#pragma once
// A spinner: every frame it turns about its forward axis, speed x 100 degrees per second.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class Speen : public engine::Component {
public:
    float speed = 1;

protected:
    void Update() override;
};

}  // namespace ProjectNembra
