#pragma once
// A spinner: every frame it turns about z, speed degrees per second.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class Rotate2D : public engine::Component {
public:
    float speed = 20;

protected:
    void Update() override;
};

}  // namespace ProjectNembra
