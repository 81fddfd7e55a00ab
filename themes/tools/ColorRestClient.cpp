/*
 * Paints the object's own sprite with either the contrast or the regular colour, both through one
 * helper.
 */
#include "themes/tools/ColorRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

void ColorRestClient::Awake() { SceneBackground::Read("ColorRestClient", backgroundColor); }
void ColorRestClient::SetContrastColor() { Paint(contrastColor); }
void ColorRestClient::SetRegularColor() { Paint(regularColor); }

// Fetches the renderer at each call, so nothing is cached and painting does not depend on Awake
// having run.
void ColorRestClient::Paint(engine::Color color) {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Log::Error("ColorRestClient: no sprite renderer on \"", gameObject().Name(), "\"");
        return;
    }
    sprite->SetColor(color);
}

}  // namespace ProjectNembra
