/*
 * Writes the colour into the material, then hands that material to the sprite shape. Both are
 * checked before the first write, so a failed call leaves the material as it was.
 */
#include "themes/looks/SetSpriteShapeColor.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteShapeRenderer.h"

namespace ProjectNembra {

void SetSpriteShapeColor::UpdateColors() {
    if (!usedMaterial) {
        engine::Log::Error("SetSpriteShapeColor \"", gameObject().Name(), "\": no material to colour");
        return;
    }
    auto* shape = gameObject().GetComponent<engine::SpriteShapeRenderer>();
    if (!shape) {
        engine::Log::Error("SetSpriteShapeColor \"", gameObject().Name(), "\": no sprite shape on the object");
        return;
    }
    // Other holders of this shared material get the colour too.
    usedMaterial->SetColor("_Color", color);
    shape->SetSharedMaterial(usedMaterial);
}

}  // namespace ProjectNembra
