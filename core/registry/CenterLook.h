#pragma once
// What the player's choreography asks of the centre's look. The theme's centre look
// derives from this and does the drawing; the defaults draw nothing.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class CenterLook : public engine::Component {
public:
    virtual void FadeIn(bool /*slowly*/) {}
    virtual void Die() {}
    virtual void Revive() {}
};

}  // namespace ProjectNembra
