#pragma once
// On a deadly obstacle: any satellite that touches it ends the attempt, whatever the
// number of satellites left. Contacts count only while an attempt is live.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace ProjectNembra {

class PlayerController;

class CollisionFullDetection : public engine::Component {
public:
    std::string _tag = "Player";
    // Waking marks the player as finished, so a level starts with no attempt live.
    bool MakeSafeStart = true;
    // The first player of the loaded scenes, found at wake.
    engine::Handle<PlayerController> playerController;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Shake();
};

}  // namespace ProjectNembra
