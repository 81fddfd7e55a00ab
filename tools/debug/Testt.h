#pragma once
// Screen helpers of the texture-painting test.
#include "engine/platform/Math.h"

namespace engine {
class Camera;
class UIGraphic;
class UIImage;
}  // namespace engine

namespace ProjectNembra {

class Testt {
public:
    // The camera's screen point of a world point; without a camera the point's x and y.
    static engine::Vec2 WorldToScreenPoint(const engine::Camera* cam, engine::Vec3 worldPoint);
    // Where a screen point falls on the image, as 0..1 across its drawn area (outside that
    // range off the image). With preserveAspect the sprite is drawn at its own aspect inside
    // the rect, placed by the pivot. False, with (0, 0), when the image is on no canvas or
    // has no area.
    static bool GetPositionOnImage01(engine::UIImage& uiImageObject, engine::Vec2 screenPosition,
                                     engine::Vec2& ptLocationRelativeToImage01, bool preserveAspect = false);
    // A UI element's screen point of its pivot (where a UI element "is").
    static bool ScreenPointOf(engine::UIGraphic& graphic, engine::Vec2& screen);
};

}  // namespace ProjectNembra
