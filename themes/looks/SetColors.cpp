/*
 * Waking collects the sprite renderers, sprite shapes and UI images on the object and below it. A
 * paint then takes Gaming's palette, picks one colour from it by contrast and gives it to each
 * collected part that still answers through its handle. The lists fill only on waking, so a paint
 * before that reaches no part.
 */
#include "themes/looks/SetColors.h"

#include "core/registry/Gaming.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void SetColors::Awake() {
    for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) spriteRenderers.emplace_back(r);
    for (auto* s : gameObject().GetComponentsInChildren<engine::SpriteShapeRenderer>()) spriteShapes.emplace_back(s);
    for (auto* i : gameObject().GetComponentsInChildren<engine::UIImage>()) Images.emplace_back(i);
}

void SetColors::UpdateColors() {
    const auto palette = Gaming::colorPalette;
    if (!palette) {
        engine::Log::Error("there is no palette on Gaming.");
        return;
    }
    // Both checks come before the colour is chosen, so a refused paint leaves the last applied
    // colour in place.
    if (palette->ContrastLow == engine::Color::Clear()) {
        engine::Log::Error("there is no Contrast Colors.");
        return;
    }
    switch (constrast) {
        case Constrast::Low: color = palette->ContrastLow; break;
        case Constrast::Mid: color = palette->ContrastMid; break;
        case Constrast::High: color = palette->ContrastHigh; break;
        default: break;
    }
    for (auto& r : spriteRenderers)
        if (auto* p = r.Get()) p->SetColor(color);
    for (auto& s : spriteShapes)
        if (auto* p = s.Get()) p->SetColor(color);
    for (auto& i : Images)
        if (auto* p = i.Get()) p->SetColor(color);
}

}  // namespace ProjectNembra
