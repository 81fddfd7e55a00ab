/*
 * Lays a shadow by copying its parent's local transform and adding a small offset; SetColor
 * separately applies the tint and opacity.
 */
#include "play/effects/ObstacleShadow.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

void ObstacleShadow::SetPosition() {
    transform().SetLocalPosition({0, 0, 0});
    if (ShadowParent) transform().SetLocalScale(ShadowParent->LocalScale());
    engine::Object* dirObject = engine::Object::Find(kShadowDirName);
    ShadowDir = dirObject ? &dirObject->transform() : nullptr;
    // Without the direction object, or with it at the origin, the shadow lies under its part.
    const engine::Vec3 from = ShadowDir ? ShadowDir->Position() : engine::Vec3{};
    // The local position was zeroed above, so this vector points from the direction object to the
    // origin. With that object at (3, 4, 0) the offset is (-0.12, -0.16). Leaving out the reset
    // would let an earlier placement bend the direction.
    forceDir = (transform().LocalPosition() - from).Normalized().xy() * (1.0f / 5.0f);
    if (!ShadowParent) return;
    const engine::Vec3 p = ShadowParent->LocalPosition();
    transform().SetLocalPosition({p.x + forceDir.x, p.y + forceDir.y, 0});
    transform().SetLocalRotation(ShadowParent->LocalRotation());
}

void ObstacleShadow::SetColor() {
    ShadowColor.a = ShadowAlpha;
    if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor(ShadowColor);
}

}  // namespace ProjectNembra
