/*
 * Spreads one shadow setting over many orbit looks. Waking fills the list of handles and takes
 * regularColor and ShadowAlpha from the first look; the contrast path refreshes the background,
 * then writes to each listed look and makes it repaint.
 */
#include "themes/tools/ShadowColorRestClient.h"

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

namespace {
constexpr const char* kWho = "ShadowColorRestClient";
}

void ShadowColorRestClient::Awake() {
    backgroundMat = SceneBackground::Material();
    SceneBackground::Read(kWho, backgroundMat, backgroundColor);
    // Waking rebuilds the list from the scene, so entries set beforehand are dropped, and looks
    // created later are not added here.
    orbitStyles.clear();
    for (OrbitStyle* look : engine::Object::FindObjectsOfType<OrbitStyle>()) orbitStyles.emplace_back(look);
    OrbitStyle* first = orbitStyles.empty() ? nullptr : orbitStyles.front().Get();
    if (!first) {
        engine::Log::Error(kWho, ": the scene has no orbit look");
        return;
    }
    regularColor = first->shadowColor;
    ShadowAlpha = regularColor.a;
}

void ShadowColorRestClient::FindContrastColor() { SceneBackground::Read(kWho, backgroundMat, backgroundColor); }

void ShadowColorRestClient::SetContrastColor() {
    FindContrastColor();
    // Derived after the refresh, so decorations match the background as it is now.
    additionalColor = ZelkoraAddOns::Algorithms::Alpha(backgroundColor, AdditionalSpriteAlpha);
    for (const auto& handle : orbitStyles) {
        OrbitStyle* look = handle.Get();
        // An empty handle is passed over, and the remaining looks are still painted.
        if (!look) continue;
        look->shadowColor = contrastColor;
        look->shadowAlpha = ShadowAlpha;
        if (look->HasAnyAdditionalSprites)
            if (engine::SpriteRenderer* decoration = look->AdditionalSprite.Get())
                decoration->SetColor(additionalColor);
        look->UpdateColors();
    }
}

void ShadowColorRestClient::SetRegularColor() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Log::Error(kWho, ": no sprite renderer on \"", gameObject().Name(), "\"");
        return;
    }
    sprite->SetColor(regularColor);
}

}  // namespace ProjectNembra
