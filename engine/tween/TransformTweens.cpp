/*
 * Builds each transform tween as a value tween whose getter and setter first check that the object
 * still exists. The public functions differ only in which property they read and write; Guarded
 * supplies the lifetime check and the link.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Object.h"

namespace engine::tweens {
namespace {
template <class Get, class Set>
TweenRef Guarded(Transform& t, Vec3 end, float duration, Get get, Set set) {
    Transform* target = &t;
    LifeWatch alive = t.gameObject().Watch();
    // The lambdas outlive this call, so they copy the pointer and the watch. Once the object is
    // gone, the getter answers with end instead of reading through target.
    return Tween::To<Vec3>([=]() { return alive.expired() ? end : get(*target); },
                           [=](Vec3 v) {
                               if (!alive.expired()) set(*target, v);
                           },
                           end, duration)
        .SetLink(alive);
}
}  // namespace

TweenRef Move(Transform& t, Vec3 end, float duration) {
    return Guarded(
        t, end, duration, [](Transform& x) { return x.Position(); }, [](Transform& x, Vec3 v) { x.SetPosition(v); });
}

TweenRef LocalMove(Transform& t, Vec3 end, float duration) {
    return Guarded(
        t, end, duration, [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
}

TweenRef Scale(Transform& t, Vec3 end, float duration) {
    return Guarded(
        t, end, duration, [](Transform& x) { return x.LocalScale(); },
        [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
}

// A uniformEnd of 2 becomes the end value (2, 2, 2).
TweenRef Scale(Transform& t, float uniformEnd, float duration) {
    return Scale(t, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

}  // namespace engine::tweens
