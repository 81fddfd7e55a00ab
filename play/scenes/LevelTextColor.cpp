/*
 * Fills an unset text handle from its own object on waking, subscribes to later paintings, then
 * paints at once, so a text that wakes after the last painting still gets its colour.
 */
#include "play/scenes/LevelTextColor.h"

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "themes/looks/WorldText.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void LevelTextColor::Awake() {
    if (!text) text = gameObject().GetComponent<WorldText>();
    Listen(Gaming::StyleSetted, [this] { UpdateColors(); });
    UpdateColors();
}

void LevelTextColor::UpdateColors() {
    WorldText* t = text.Get();
    const ColorPalette* palette = Gaming::colorPalette.get();
    if (!t || !palette) return;
    t->SetColor(palette->UIColor.WithAlpha(alpha));
}

}  // namespace ProjectNembra
