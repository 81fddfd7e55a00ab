/*
 * Recolours a hazard's sprites and rings from a palette. Paint stores the opaque error colour in
 * lavaColor before using it on the error parts, so objects that read lavaColor later match them.
 * Handles that resolve to nothing are skipped.
 */
#include "play/hazards/HazardColors.h"

#include "core/helpers/Algorithms.h"
#include "engine/video/RingRenderer.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;

void HazardColors::Paint(const ColorPalette& palette) {
    lavaColor = Algorithms::Alpha(palette.ErrorColor, 1);
    for (auto& h : errorParts)
        if (auto* s = h.Get()) s->SetColor(lavaColor);
    for (auto& h : errorRings)
        if (auto* r = h.Get()) r->SetColor(lavaColor);
    for (auto& h : darkParts)
        if (auto* s = h.Get()) s->SetColor(Algorithms::Alpha(palette.obstacleColors.DarkColor, 1));
    for (auto& h : reachParts)
        if (auto* s = h.Get()) s->SetColor(Algorithms::Alpha(palette.ContrastHigh, reachAlpha));
}

}  // namespace ProjectNembra
