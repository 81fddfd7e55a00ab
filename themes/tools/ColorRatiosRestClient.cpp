/*
 * Paints a list of sprites with matching contrast colours, or the object's own sprite with the
 * regular one.
 */
#include "themes/tools/ColorRatiosRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

void ColorRatiosRestClient::Awake() { SceneBackground::Read("ColorRatiosRestClient", backgroundColor); }

void ColorRatiosRestClient::SetContrastColor() {
    // Checked before painting, so contrastColors[i] stays in range and no list is half painted: 2
    // colours for 3 sprites paint none. Surplus colours are ignored.
    if (contrastColors.size() < spriteRenderers.size()) {
        engine::Log::Error("ColorRatiosRestClient: ", contrastColors.size(), " contrast colours for ",
                           spriteRenderers.size(), " sprites on \"", gameObject().Name(), "\"");
        return;
    }
    // An empty handle is skipped but still uses up its index, so later sprites keep their own
    // colours.
    for (std::size_t i = 0; i < spriteRenderers.size(); ++i)
        if (engine::SpriteRenderer* sprite = spriteRenderers[i].Get()) sprite->SetColor(contrastColors[i]);
}

void ColorRatiosRestClient::SetRegularColor() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Log::Error("ColorRatiosRestClient: no sprite renderer on \"", gameObject().Name(), "\"");
        return;
    }
    sprite->SetColor(regularColor);
}

}  // namespace ProjectNembra
