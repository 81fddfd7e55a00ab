/*
 * Awake subscribes UpdateColors to StyleSetted and also runs it once; with parts still empty that
 * run paints nothing, so whoever fills parts later calls it again.
 */
#include "lessons/scenes/HandColor.h"

#include "core/registry/Gaming.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void HandColor::Awake() {
    Listen(Gaming::StyleSetted, [this] { UpdateColors(); });
    UpdateColors();
}

void HandColor::UpdateColors() {
    const ColorPalette* palette = Gaming::colorPalette.get();
    if (!palette) return;
    for (const auto& part : parts)
        if (engine::SpriteRenderer* s = part.Get()) s->SetColor(palette->UIColor.WithAlpha(alpha));
}

}  // namespace ProjectNembra
