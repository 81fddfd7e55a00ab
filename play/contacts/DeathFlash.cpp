/*
 * Runs one tween over a sprite's alpha. Pulse replaces whatever tween pulse_ holds, IsPulsing
 * reads that same reference, and OnDestroy kills it.
 */
#include "play/contacts/DeathFlash.h"

#include <cmath>

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void DeathFlash::Pulse(float peakAlpha) {
    engine::SpriteRenderer* s = sprite.Get();
    if (!s) return;
    pulse_.Kill();
    const engine::Color colour =
        Gaming::colorPalette ? Gaming::colorPalette->ErrorColor : engine::Color{0.9f, 0.2f, 0.25f, 1};
    engine::Handle<engine::SpriteRenderer> target(s);
    // With peakAlpha 0.45, t = 0.1 gives k = 0.5 and, squared, an alpha of 0.1125. The peak comes
    // at t = 0.2, 0.12 s in, and t = 0.6 is back at 0.1125. The sprite is looked up through its
    // handle on each step because it may go away before the tween ends.
    pulse_ = engine::Tween::Float(0, 1, kDuration,
                                  [target, colour, peakAlpha](float t) {
                                      // Quick to light, slower to fade.
                                      const float k = t < 0.2f ? t / 0.2f : 1 - (t - 0.2f) / 0.8f;
                                      if (engine::SpriteRenderer* r = target.Get())
                                          r->SetColor(colour.WithAlpha(peakAlpha * k * k));
                                  })
                 .SetUpdate(true)
                 .SetLink(gameObject().Watch());
}

bool DeathFlash::IsPulsing() const { return pulse_.IsActive(); }

void DeathFlash::OnDestroy() { pulse_.Kill(); }

}  // namespace ProjectNembra
