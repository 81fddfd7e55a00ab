/*
 * Reads the background once on waking, then serves both setters through Paint, which looks the
 * image up on each call, so an image added later is still found.
 */
#include "themes/tools/ProceduralImageColorRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

void ProceduralImageColorRestClient::Awake() {
    // The result is ignored: on failure backgroundColor keeps its value, white by default.
    SceneBackground::Read("ProceduralImageColorRestClient", backgroundColor);
}
void ProceduralImageColorRestClient::SetContrastColor() { Paint(contrastColor); }
void ProceduralImageColorRestClient::SetRegularColor() { Paint(regularColor); }

void ProceduralImageColorRestClient::Paint(engine::Color color) {
    auto* sprite = gameObject().GetComponent<engine::UIImage>();
    if (!sprite) {
        engine::Log::Error("ProceduralImageColorRestClient: no image on \"", gameObject().Name(), "\"");
        return;
    }
    sprite->SetColor(color);
}

}  // namespace ProjectNembra
