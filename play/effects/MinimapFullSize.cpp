/*
 * Toggles a rectangle between two sets of anchors. Awake saves the small set, HandleFingerTap
 * tests the tap against the current layout, and Toggle flips isBig, sets the overlay's scale and
 * starts two glides, one for each anchor corner.
 */
#include "play/effects/MinimapFullSize.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "play/effects/NavigationOverlay.h"

namespace ProjectNembra {

void MinimapFullSize::Awake() {
    smallTransform = gameObject().GetComponent<engine::RectTransform>();
    // These copies are the way back to the small layout, because the glides overwrite the anchors
    // of this same rectangle.
    if (engine::RectTransform* r = smallTransform.Get()) {
        _anchorMin = r->AnchorMin();
        _anchorMax = r->AnchorMax();
    }
}

void MinimapFullSize::HandleFingerTap(engine::Vec2 canvasPoint) {
    localMousePosition = canvasPoint;
    engine::RectTransform* r = isBig ? bigTransform.Get() : smallTransform.Get();
    if (r && r->ContainsCanvasPoint(canvasPoint)) Toggle();
}

void MinimapFullSize::Toggle() {
    engine::RectTransform* r = smallTransform.Get();
    // The small anchors are the default target. Without a bigTransform, growing still changes the
    // state and the overlay's scale, but the anchors go to the small layout.
    engine::Vec2 toMin = _anchorMin, toMax = _anchorMax;
    if (isBig) {
        isBig = false;
        if (auto* nav = navigationSystem.Get()) nav->SetMinimapScale(kSmallScale);
    } else {
        isBig = true;
        if (auto* nav = navigationSystem.Get()) nav->SetMinimapScale(kBigScale);
        if (engine::RectTransform* big = bigTransform.Get()) {
            toMin = big->AnchorMin();
            toMax = big->AnchorMax();
        }
    }
    if (!r) return;
    // Both old glides must stop first, or a quick second toggle would leave two tweens writing the
    // same anchors towards different targets.
    glideMin_.Kill();
    glideMax_.Kill();
    engine::Handle<engine::RectTransform> h(r);
    glideMin_ = engine::Tween::To([h] { return h ? h->AnchorMin() : engine::Vec2{}; },
                                  [h](engine::Vec2 v) {
                                      if (h) h->SetAnchorMin(v);
                                  },
                                  toMin, kGlide)
                    .SetLink(Watch());
    glideMax_ = engine::Tween::To([h] { return h ? h->AnchorMax() : engine::Vec2{}; },
                                  [h](engine::Vec2 v) {
                                      if (h) h->SetAnchorMax(v);
                                  },
                                  toMax, kGlide)
                    .SetLink(Watch());
}

}  // namespace ProjectNembra
