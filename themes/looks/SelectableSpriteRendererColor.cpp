/*
 * Paints a sprite in one of two colours, with the alpha taken from a gate shared by both. The gate
 * and the colours are set separately, and a change to either shows only at the next ChangeColor.
 */
#include "themes/looks/SelectableSpriteRendererColor.h"

#include "core/helpers/Algorithms.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

void SelectableSpriteRendererColor::ChangeColor(engine::Color color) {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) return;
    // The colour's own alpha is dropped: alpha 1 with the gate at 0.4 is painted at 0.4.
    spriteRenderer->SetColor(ZelkoraAddOns::Algorithms::Alpha(color, alpha));
}

bool SelectableSpriteRendererColor::IsSelectableNow() const {
    const engine::Selectable* s = GetSelectable();
    return s && s->IsSelectable();
}

void SelectableSpriteRendererColor::Start() {
    SelectableBehaviour::Start();
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    // The sprite's colour must be read before ChangeColor below overwrites it, and before the
    // selected colour is derived from it.
    if (AutoGetDefaultColor && spriteRenderer) DefaultColor = spriteRenderer->GetColor();
    if (AutoSetSelectedColor) SelectedColor = ZelkoraAddOns::Algorithms::Alpha(DefaultColor, 1);
    // The start shows the selected colour's red, green and blue (at the gate's alpha).
    ChangeColor(SelectedColor);
}

void SelectableSpriteRendererColor::OnSelect(const engine::Finger& /*finger*/) {
    if (IsSelectableNow()) ChangeColor(SelectedColor);
}

void SelectableSpriteRendererColor::OnDeselect() {
    if (IsSelectableNow()) ChangeColor(DefaultColor);
}

void SelectableSpriteRendererColor::UpdateColors() { ChangeColor(DefaultColor); }

void SelectableSpriteRendererColor::MakeInvisible() { alpha = 0; }

// Copies the alpha once; a later change to DefaultColor does not move the gate.
void SelectableSpriteRendererColor::MakeVisible() { alpha = DefaultColor.a; }

}  // namespace ProjectNembra
