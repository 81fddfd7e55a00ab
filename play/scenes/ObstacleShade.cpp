/*
 * Copies a swatch's colour to the outline through ColorFor, which swaps in the warning colour for
 * a deadly obstacle. Apply remembers what it copied, and LateUpdate compares against that to
 * repaint only on a change.
 */
#include "play/scenes/ObstacleShade.h"

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void ObstacleShade::Awake() {
    if (!outline) outline = gameObject().GetComponent<engine::SpriteShapeRenderer>();
    Apply();
}

// Shown again (the play view switches the environment on): take a repaint made meanwhile.
void ObstacleShade::OnEnable() { Apply(); }

engine::Color ObstacleShade::ColorFor(engine::Color swatchColor) const {
    if (!deadly) return swatchColor;
    engine::Color red{0.93f, 0.3f, 0.32f, 1};
    // An ErrorColor with zero alpha counts as not set and leaves the plain red.
    if (const ColorPalette* p = Gaming::colorPalette.get(); p && p->ErrorColor.a > 0) red = p->ErrorColor;
    return red.WithAlpha(swatchColor.a);
}

void ObstacleShade::Apply() {
    engine::SpriteRenderer* from = swatch.Get();
    engine::SpriteShapeRenderer* to = outline.Get();
    // Returns before hasApplied_ is set, so LateUpdate tries again each frame until both handles
    // resolve.
    if (!from || !to) return;
    const engine::Color c = from->GetColor();
    to->SetColor(ColorFor(c));
    // The swatch's colour is stored, not the painted one: for a deadly obstacle they differ, and
    // LateUpdate compares with the swatch.
    applied_ = c;
    appliedPalette_ = Gaming::colorPalette.get();
    hasApplied_ = true;
}

void ObstacleShade::LateUpdate() {
    // Painting happens rarely; only a changed swatch is copied.
    engine::SpriteRenderer* from = swatch.Get();
    if (!from) return;
    const engine::Color c = from->GetColor();
    // Only a deadly obstacle reads the palette directly, so only it checks for a new one.
    if (hasApplied_ && c == applied_ && (!deadly || Gaming::colorPalette.get() == appliedPalette_)) return;
    Apply();
}

}  // namespace ProjectNembra
