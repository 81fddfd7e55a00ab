#pragma once
// What the player's choreography asks of the target zone's look. The theme's target-zone
// look derives from this and does the drawing; the default draws nothing.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class TargetZoneLook : public engine::Component {
public:
    virtual void FadeIn() {}
};

}  // namespace ProjectNembra
