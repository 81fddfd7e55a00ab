#pragma once
// Tweens of screen-space UI: fades and colours of graphics and groups, fill amounts and
// anchored positions. Each is linked to its component, and its setter checks that the
// component still exists, so a tween never writes into a destroyed element.
#include "engine/platform/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;
class UIGraphic;
class UIImage;

namespace tweens {

// The colour's alpha to `end` (the alpha is replaced, the colour kept).
TweenRef Fade(UIGraphic& graphic, float end, float duration);
TweenRef Fade(CanvasGroup& group, float end, float duration);
TweenRef ColorTo(UIGraphic& graphic, Color end, float duration);
TweenRef FillAmount(UIImage& image, float end, float duration);
TweenRef AnchorPos(RectTransform& rect, Vec2 end, float duration);

}  // namespace tweens
}  // namespace engine
