/*
 * Keeps the row as plain colours, where a dot equal to DefaultColor is free. AddDot writes at
 * ActiveDotCount, so it relies on the used dots being packed at the front, which ReOrder restores
 * after a removal. Applying a style empties the row.
 */
#include "play/player/OrbitDots.h"

#include <algorithm>

#include "core/registry/Gaming.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void OrbitDots::Awake() {
    Gaming::Dots = this;
    styleSetted_ = Gaming::StyleSetted.Add([this] { UpdateColors(); });
    if (const ColorPalette* p = Gaming::colorPalette.get()) {
        DefaultColor = p->backgroundFromColor;
        MiniMapBorderImg = p->backgroundFromColor;
        SliderBg = p->backgroundFromColor;
        MinimumOrbitDotsBg = p->ContrastHigh;
    }
    ResetDots();
}

void OrbitDots::OnDestroy() {
    // Clears the registration only while it still names this row, so another row that has
    // registered since keeps its place.
    if (Gaming::Dots == this) Gaming::Dots = {};
    styleSetted_.Disconnect();
}

void OrbitDots::AddDot(engine::Color color) {
    const bool shown = std::find(Dots.begin(), Dots.end(), color) != Dots.end();
    // The free dots' colour is no satellite colour: adding it would hide a used dot.
    if (!shown && color != DefaultColor && ActiveDotCount >= 0 && ActiveDotCount < static_cast<int>(Dots.size())) {
        Dots[ActiveDotCount] = color;
        ++ActiveDotCount;
    }
    ReOrder();
}

void OrbitDots::RemoveDot(engine::Color color) {
    if (color != DefaultColor) {
        for (auto& dot : Dots) {
            if (dot != color) continue;
            dot = DefaultColor;
            if (ActiveDotCount > 0) --ActiveDotCount;
        }
    }
    ReOrder();
}

void OrbitDots::ResetDots() {
    std::fill(Dots.begin(), Dots.end(), DefaultColor);
    ActiveDotCount = 0;
}

void OrbitDots::UpdateColors() {
    if (const ColorPalette* p = Gaming::colorPalette.get()) {
        DefaultColor = p->backgroundFromColor;
        MiniMapBorderImg = p->backgroundFromColor;
        MinimumOrbitDotsBg = p->ContrastHigh;
    }
    // Used dots are told from free ones by DefaultColor, so after it changes the whole row is
    // refilled; dots left in the former colour would count as used.
    ResetDots();
}

void OrbitDots::ReOrder() {
    // With red, free, blue, green the pass swaps the gap along to red, blue, green, free. Writing
    // i + 1 < size keeps an empty row from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < Dots.size(); ++i) {
        if (Dots[i] == DefaultColor && Dots[i + 1] != DefaultColor) {
            Dots[i] = Dots[i + 1];
            Dots[i + 1] = DefaultColor;
        }
    }
}

}  // namespace ProjectNembra
