#pragma once
// On an ordinary obstacle. A satellite that touches it is lost and the attempt goes on;
// when that satellite is the player's own, or fewer than two satellites are left, the
// attempt is lost instead. Contacts count only while an attempt is live.
//
// Scene layout relied on: the satellite's trigger collider (tagged "Player") is a child of
// the satellite's object, which is a child of its orbit object (the orbit's look).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Transform;
}

namespace ProjectNembra {

class Orbitor;
class OrbitLook;
class PlayerController;

class CollisionDetection : public engine::Component {
public:
    // Tag of the colliders that count as a satellite contact.
    std::string _tag = "Player";
    // Waking marks the player as finished, so a level starts with no attempt live.
    bool MakeSafeStart = true;
    // The first player of the loaded scenes, found at wake.
    engine::Handle<PlayerController> playerController;
    // The orbit object, satellite and look of the last counted contact.
    engine::Transform* _parent = nullptr;
    engine::Handle<Orbitor> _orbitor;
    engine::Handle<OrbitLook> _orbitStyle;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Shake();
};

}  // namespace ProjectNembra
