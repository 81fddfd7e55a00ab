/*
 * Converts points between world, screen and image coordinates, keeping no state between calls. The
 * image lookup goes from screen to canvas, then through the inverse transform to the image's local
 * space, and last to a share of the drawn area. ScreenPointOf runs the opposite way, from local
 * space out to the screen.
 */
#include "tools/debug/Testt.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"

namespace ProjectNembra {
using engine::Vec2;

Vec2 Testt::WorldToScreenPoint(const engine::Camera* cam, engine::Vec3 worldPoint) {
    if (!cam) return worldPoint.xy();
    return cam->WorldToScreenPoint(worldPoint).xy();
}

bool Testt::GetPositionOnImage01(engine::UIImage& image, Vec2 screenPosition, Vec2& pt, bool preserveAspect) {
    // Cleared first, so each early false return leaves (0, 0).
    pt = {0, 0};
    engine::RectTransform& rt = image.GetRectTransform();
    const engine::UICanvas* canvas = rt.Canvas();
    if (!canvas || !(canvas->ScaleFactor() > 0)) return false;
    const engine::Affine2 toCanvas = rt.LocalToCanvas();
    // A determinant near 0, as from a scale of 0 on one axis, means there is no inverse to take.
    if (std::fabs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c) < 1e-12f) return false;
    const Vec2 local = toCanvas.Inverse().Apply(canvas->ScreenToCanvas(screenPosition));
    const engine::Rect rect = rt.LocalRect();
    if (rect.Empty()) return false;

    const auto& sprite = image.GetSprite();
    const Vec2 spriteSize = sprite ? sprite->TextureRect().Size() : Vec2{};
    // Without a usable sprite size there is no aspect to keep, so the whole rect counts.
    if (!preserveAspect || !(spriteSize.x > 0) || !(spriteSize.y > 0)) {
        pt = {(local.x - rect.x) / rect.width, (local.y - rect.y) / rect.height};
        return true;
    }
    const float s = spriteSize.y / spriteSize.x;
    const float r = rect.height / rect.width;
    const Vec2 pivot = rt.Pivot();
    float width = rect.width, height = rect.height, shiftX = 0, shiftY = 0;
    // A square sprite in a 200 x 100 rect has s = 1 and r = 0.5: it is drawn 100 wide, shifted by
    // 50 with a centred pivot.
    if (s > r) {
        width = rect.height / s;
        shiftX = (rect.width - (r / s) * rect.width) * pivot.x;
    } else {
        height = s * rect.width;
        shiftY = (rect.height - (s / r) * rect.height) * pivot.y;
    }
    pt = {(local.x - rect.x - shiftX) / width, (local.y - rect.y - shiftY) / height};
    return true;
}

bool Testt::ScreenPointOf(engine::UIGraphic& graphic, Vec2& screen) {
    engine::RectTransform& rt = graphic.GetRectTransform();
    const engine::UICanvas* canvas = rt.Canvas();
    if (!canvas) return false;
    screen = canvas->CanvasToScreen(rt.LocalToCanvas().Apply({0, 0}));
    return true;
}

}  // namespace ProjectNembra
