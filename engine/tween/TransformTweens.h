#pragma once
// Tweens of an object's transform: move (world or local) and scale. Each is linked to the
// object, and its setter also checks that the object still exists, so a tween can never
// write into a destroyed transform even if the caller re-links it elsewhere.
#include "engine/platform/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

namespace tweens {

TweenRef Move(Transform& t, Vec3 end, float duration);
TweenRef LocalMove(Transform& t, Vec3 end, float duration);
TweenRef Scale(Transform& t, Vec3 end, float duration);
TweenRef Scale(Transform& t, float uniformEnd, float duration);

}  // namespace tweens
}  // namespace engine
