/*
 * Shows the row while a registered player has not finished, then switches and tints its images
 * from the data in OrbitDots. Everything is read afresh each frame, so no event has to announce a
 * change.
 */
#include "play/scenes/OrbitDotsRow.h"

#include <algorithm>

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "play/player/OrbitDots.h"
#include "play/player/PlayerController.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void OrbitDotsRow::LateUpdate() {
    OrbitDots* d = dots.Get();
    engine::Object* r = row.Get();
    if (!d || !r) return;
    PlayerController* player = Gaming::playerController.Get();
    const bool live = player && !player->isFinished;
    if (r->ActiveSelf() != live) r->SetActive(live);
    if (!live) return;
    if (engine::UIImage* bg = background.Get()) bg->SetColor(d->MinimumOrbitDotsBg.WithAlpha(0.2f));
    const engine::Color free =
        (Gaming::colorPalette ? Gaming::colorPalette->UIColor : engine::Color::White()).WithAlpha(0.25f);
    // The larger count wins: an orbitCount of 3 with 1 active dot shows images 0 to 2.
    const int shown = std::max(player->orbitCount, d->ActiveDotCount);
    for (size_t i = 0; i < images.size(); ++i) {
        engine::UIImage* image = images[i].Get();
        if (!image) continue;
        // The check against Dots.size() also guards the Dots[i] read below; images beyond the data
        // are switched off.
        const bool on = static_cast<int>(i) < shown && i < d->Dots.size();
        image->gameObject().SetActive(on);
        if (!on) continue;
        // A free dot shows as a faint mark of the HUD's colour (its own colour is the
        // background's, which would hide it).
        const engine::Color c = d->Dots[i];
        image->SetColor(c == d->DefaultColor ? free : c.WithAlpha(1));
    }
}

}  // namespace ProjectNembra
