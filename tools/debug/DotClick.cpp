/*
 * Each update maps the tracked element to a screen point, then to a 0..1 position on the image,
 * then to a pixel, and stamps a disc there; a step that fails ends the update without painting.
 */
#include "tools/debug/DotClick.h"

#include <cmath>

#include "engine/video/Image.h"
#include "tools/debug/Testt.h"

namespace ProjectNembra {

void DotClick::Circle(engine::Image& texture, int cx, int cy, int radius, engine::Color color) {
    const int top = texture.Height() - 1;
    // Turns a row counted from the bottom into one counted from the top: at height 100, y 0 is row
    // 99.
    const auto set = [&](int x, int y) { texture.SetPixel(x, top - y, color); };
    for (int i = 0; i <= radius; ++i) {
        // Half-height of column i, rounded up: radius 25 at i = 7 gives 24.
        const int h = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(radius * radius - i * i))));
        for (int j = 0; j <= h; ++j) {
            set(cx + i, cy + j);
            set(cx + i, cy - j);
            set(cx - i, cy + j);
            set(cx - i, cy - j);
        }
    }
}

void DotClick::Update() {
    if (!canStart) return;
    engine::UIImage* image = rend.Get();
    engine::UIGraphic* tracked = player.Get();
    if (!image || !tracked || !image->GetSprite() || !image->GetSprite()->Texture()) return;
    engine::Vec2 screen;
    if (!Testt::ScreenPointOf(*tracked, screen)) return;
    engine::Vec2 uv;
    if (!Testt::GetPositionOnImage01(*image, screen, uv)) return;
    engine::Image& texture = *image->GetSprite()->Texture();
    Circle(texture, static_cast<int>(uv.x * static_cast<float>(texture.Width())),
           static_cast<int>(uv.y * static_cast<float>(texture.Height())), kRadius, {1, 0, 0, 1});
    texture.MarkChanged();
}

}  // namespace ProjectNembra
