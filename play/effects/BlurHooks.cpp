/*
 * Switches an image effect between menu and game bloom. Both calls write their values first and
 * finish with Setup, and both leave the blur enabled at amount 0.
 */
#include "play/effects/BlurHooks.h"

#include "core/registry/Gaming.h"
#include "engine/video/PostEffects.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void BlurHooks::BlurActive(engine::PostEffects& effect) {
    effect.SetBlurAmount(0);
    effect.SetBloomAmount(kMenuBloom);
    effect.SetBlur(true);
    effect.Setup();
}

void BlurHooks::BlurDisable(engine::PostEffects& effect) {
    effect.SetBlurAmount(0);
    if (const auto& palette = Gaming::colorPalette) effect.SetBloomAmount(palette->BloomAmount);
    effect.SetBlur(true);
    effect.Setup();
}

}  // namespace ProjectNembra
