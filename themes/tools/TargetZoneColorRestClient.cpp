/*
 * Reads the background once on waking and sends the two colours by different routes: contrast
 * through the target-zone look, regular straight to the sprite. Both components are looked up at
 * each call, so neither needs to exist at waking.
 */
#include "themes/tools/TargetZoneColorRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/TargetZoneStyle.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

void TargetZoneColorRestClient::Awake() { SceneBackground::Read("TargetZoneColorRestClient", backgroundColor); }

void TargetZoneColorRestClient::SetContrastColor() {
    auto* look = gameObject().GetComponent<TargetZoneStyle>();
    if (!look) {
        engine::Log::Error("TargetZoneColorRestClient: no target-zone look on \"", gameObject().Name(), "\"");
        return;
    }
    look->circleColor = contrastColor;
    // Must follow the assignment; called earlier, it would repaint without the new colour.
    look->UpdateColors();
}

void TargetZoneColorRestClient::SetRegularColor() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        engine::Log::Error("TargetZoneColorRestClient: no sprite renderer on \"", gameObject().Name(), "\"");
        return;
    }
    sprite->SetColor(regularColor);
}

}  // namespace ProjectNembra
