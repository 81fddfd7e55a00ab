/*
 * Colours one material and hands it to the sprite shape beside this component, after checking that
 * both are there.
 */
#include "themes/looks/SetSpriteShapeColor.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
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
    // The colour is written into the material object itself, so whoever else holds this material
    // gets it too.
    usedMaterial->SetColor("_Color", color);
    shape->SetSharedMaterial(usedMaterial);
}

}  // namespace ProjectNembra
