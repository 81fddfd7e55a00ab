#pragma once
// The physics layer's door to the protected physics callbacks of Component. Internal to the
// physics layer.
#include "engine/scene/Component.h"

namespace engine {

class PhysicsDispatch {
public:
    static void TriggerEnter(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
    static void TriggerStay(Component& c, Collider2D& other) { c.OnTriggerStay2D(other); }
    static void TriggerExit(Component& c, Collider2D& other) { c.OnTriggerExit2D(other); }
    static void CollisionEnter(Component& c, const Collision2D& collision) { c.OnCollisionEnter2D(collision); }
    static void CollisionStay(Component& c, const Collision2D& collision) { c.OnCollisionStay2D(collision); }
    static void CollisionExit(Component& c, const Collision2D& collision) { c.OnCollisionExit2D(collision); }
};

}  // namespace engine
