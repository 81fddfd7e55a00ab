/*
 * Joins the scene background, the orbit look and the object's sprite. Waking stores the background
 * material and a handle to the look, and the contrast path reuses both, while the regular path
 * looks up the sprite at each call.
 */
#include "themes/tools/OrbitColorRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

namespace {
constexpr const char* kWho = "OrbitColorRestClient";
}

void OrbitColorRestClient::Awake() {
    // Without this test a scene that has no background would get an error line from Read; a
    // background object lacking a material still gets one.
    if (SceneBackground::Exists()) {
        backgroundMat = SceneBackground::Material();
        SceneBackground::Read(kWho, backgroundMat, backgroundColor);
    }
    orbitStyle = gameObject().GetComponent<OrbitStyle>();
    if (OrbitStyle* look = orbitStyle.Get()) regularColor = look->primaryColor;
    else engine::Log::Error(kWho, ": no orbit look on \"", gameObject().Name(), "\"");
}

void OrbitColorRestClient::FindContrastColor() {
    if (backgroundMat) SceneBackground::Read(kWho, backgroundMat, backgroundColor);
}

void OrbitColorRestClient::SetContrastColor() {
    // Rereads the material first, so backgroundColor follows changes made to it after waking.
    FindContrastColor();
    OrbitStyle* look = orbitStyle.Get();
    if (!look) {
        engine::Log::Error(kWho, ": no orbit look on \"", gameObject().Name(), "\"");
        return;
    }
    look->primaryColor = contrastColor;
    look->UpdateColors();
}

void OrbitColorRestClient::SetRegularColor() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Log::Error(kWho, ": no sprite renderer on \"", gameObject().Name(), "\"");
        return;
    }
    sprite->SetColor(regularColor);
}

}  // namespace ProjectNembra
