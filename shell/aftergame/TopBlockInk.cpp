/*
 * Picks one ink by whether the result view is active, then gives it to the listed graphics at
 * their stored alphas, skipping those that are gone.
 */
#include "shell/aftergame/TopBlockInk.h"

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIGraphic.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void TopBlockInk::Apply() {
    engine::Object* v = view.Get();
    engine::Color ink = engine::Color::White();
    // A view that no longer exists counts as hidden.
    if (!v || !v->ActiveInHierarchy()) {
        const ColorPalette* palette = Gaming::colorPalette.get();
        if (!palette) return;
        ink = palette->UIColor;
    }
    for (auto& [handle, alpha] : graphics) {
        engine::UIGraphic* g = handle.Get();
        if (!g) continue;
        const engine::Color c = ink.WithAlpha(alpha);
        if (!(g->GetColor() == c)) g->SetColor(c);
    }
}

}  // namespace ProjectNembra
