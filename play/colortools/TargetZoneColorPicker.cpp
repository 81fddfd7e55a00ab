#include "play/colortools/TargetZoneColorPicker.h"

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

void TargetZoneColorPicker::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (shadow) return;
    // The first renderer on the object or below it that is not the zone's own sprite: the
    // zone and its shadow are never one renderer, which would leave the zone at the
    // shadow's alpha.
    for (engine::SpriteRenderer* candidate : gameObject().GetComponentsInChildren<engine::SpriteRenderer>())
        if (candidate != sprite.Get()) {
            shadow = candidate;
            return;
        }
}

void TargetZoneColorPicker::Start() {
    engine::SpriteRenderer* s = sprite.Get();
    if (!s) {
        engine::Log::Error("TargetZoneColorPicker: no sprite on \"", gameObject().Name(), "\"");
        return;
    }
    s->SetColor(color);
    alpha = ZelkoraAddOns::Algorithms::Alpha(color, kShadowAlpha);
    if (engine::SpriteRenderer* sh = shadow.Get()) sh->SetColor(alpha);
    else engine::Log::Error("TargetZoneColorPicker: no shadow on \"", gameObject().Name(), "\"");
}

void TargetZoneColorPicker::GetColorsFromScene() {
    if (engine::SpriteRenderer* s = sprite.Get()) color = s->GetColor();
}

}  // namespace ProjectNembra
