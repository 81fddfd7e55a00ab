/*
 * Passes the contrast colours to the centre look that Awake found on the same object.
 */
#include "themes/tools/CenterColorRestClient.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "themes/looks/CenterStyle.h"
#include "themes/tools/SceneBackground.h"

namespace ProjectNembra {

void CenterColorRestClient::Awake() {
    // The check makes a background optional: without one, backgroundColor keeps its value.
    if (SceneBackground::Exists()) SceneBackground::Read("CenterColorRestClient", backgroundColor);
    centerStyle = gameObject().GetComponent<CenterStyle>();
}

void CenterColorRestClient::SetContrastColor() {
    CenterStyle* look = centerStyle.Get();
    if (!look) {
        engine::Log::Error("CenterColorRestClient: no centre look on \"", gameObject().Name(), "\"");
        return;
    }
    // Both colours must be set before UpdateColors, which repaints from them.
    look->baseColor = contrastColor;
    look->diamondColor = diamondContrastColor;
    look->UpdateColors();
}

}  // namespace ProjectNembra
