#pragma once
// Internal to the physics layer: engine values to Box2D's and back, and the collider a
// fixture was made for.
#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Math.h"

namespace engine {

inline b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace engine
