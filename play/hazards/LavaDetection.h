#pragma once
// On a satellite's collider: a lava object entering it costs that satellite, or the
// attempt when the satellite is the player's own or the last one, by the rule of an
// ordinary obstacle. A satellite already lost in this physics step (it touched an obstacle
// or another lava object too) costs nothing more. Only while an attempt is live.
//
// Scene layout relied on: this object is a child of the satellite's object, which is a
// child of its orbit object (the orbit's look).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Transform;
}

namespace ProjectNembra {

class Orbitor;
class OrbitLook;

class LavaDetection : public engine::Component {
public:
    // Tag of the colliders that count as lava (the lava objects carry it).
    std::string _tag = "Player";
    engine::Transform* _parent = nullptr;
    engine::Handle<Orbitor> _orbitor;
    engine::Handle<OrbitLook> _orbitStyle;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace ProjectNembra
