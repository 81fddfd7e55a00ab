#pragma once
// Keeps a background with the view: during the intro's fly-through it follows the main
// camera, otherwise the registered player.
#include "engine/scene/Component.h"

namespace ProjectNembra {

class BackgroundFollowPlayer : public engine::Component {
protected:
    void Update() override;
};

}  // namespace ProjectNembra
