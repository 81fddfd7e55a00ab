#pragma once
// Shows an object exactly while "no attempt is live" equals ShowIfPlayerDeath (by default:
// shown between attempts, hidden during one). Switched only when its state differs.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class PlayerController;

class ShowIfPlayer : public engine::Component {
public:
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::Object> whichObject;
    bool ShowIfPlayerDeath = true;

protected:
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
