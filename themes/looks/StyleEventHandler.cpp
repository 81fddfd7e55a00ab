/*
 * On waking it finds the sprite shape beside it and subscribes to StyleSetted; each signal then
 * reads the current palette afresh and recolours that shape.
 */
#include "themes/looks/StyleEventHandler.h"

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void StyleEventHandler::Awake() {
    // Looked up once, before listening, so that a signal finds it set; a shape added later is not
    // noticed.
    spriteRenderer = gameObject().GetComponent<engine::SpriteShapeRenderer>();
    // The connection ends with this component.
    Listen(Gaming::StyleSetted, [this] { UpdateColors(); });
}

void StyleEventHandler::UpdateColors() {
    const auto palette = Gaming::colorPalette;
    if (!palette) {
        engine::Log::Error("StyleEventHandler \"", gameObject().Name(), "\": there is no palette on Gaming.");
        return;
    }
    if (!spriteRenderer) {
        engine::Log::Error("StyleEventHandler \"", gameObject().Name(), "\": no sprite shape on the object");
        return;
    }
    spriteRenderer->SetColor(ZelkoraAddOns::Algorithms::Alpha(palette->ContrastHigh, 0.75f));
}

}  // namespace ProjectNembra
