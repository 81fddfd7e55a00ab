/*
 * Picks a background colour on waking, giving an image around the text priority over the scene
 * background, and paints the text with whichever colour a setter hands to Paint.
 */
#include "themes/tools/TextColorRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

void TextColorRestClient::Awake() {
    // The engine's UI image stands for both kinds of image a text can sit on.
    if (auto* image = gameObject().GetComponentInParent<engine::UIImage>()) backgroundColor = image->GetColor();
    else SceneBackground::Read("TextColorRestClient", backgroundColor);
}

void TextColorRestClient::SetContrastColor() { Paint(contrastColor); }
void TextColorRestClient::SetRegularColor() { Paint(regularColor); }

// Looks the text up on each call, so the component may be added after waking; without one the
// colour is dropped, not kept for later.
void TextColorRestClient::Paint(engine::Color color) {
    auto* text = gameObject().GetComponent<engine::UIText>();
    if (!text) {
        engine::Log::Error("TextColorRestClient: no text on \"", gameObject().Name(), "\"");
        return;
    }
    text->SetColor(color);
}

}  // namespace ProjectNembra
