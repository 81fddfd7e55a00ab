/*
 * Draws the light as one white falloff image, stretched over a square of twice the range around
 * the pivot, tinted, and added to what the canvas already holds. The image is built on the first
 * draw and then shared by all lights.
 */
#include "engine/ui/PointLight2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/video/Image.h"

namespace engine {
namespace {
// White, with an alpha that falls smoothly from 1 at the centre to 0 at the rim.
const Image& Falloff() {
    static const std::shared_ptr<Image> image = [] {
        constexpr int kSize = 128;
        auto img = Image::Create(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres map to -1..1, so x = 0 gives about -0.992 and x = 127 about 0.992.
                const float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
                const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                const float a = (1 - d) * (1 - d);
                img->SetPixel(x, y, Color(1, 1, 1, a));
            }
        img->MarkChanged();
        return img;
    }();
    return *image;
}
}  // namespace

void PointLight2D::Draw(UIDrawContext& ctx) {
    const Color c = DrawColor(ctx);
    float amount = intensity_ * c.a;
    if (range_ <= 0 || amount <= 0) return;
    CanvasStateScope keep(ctx.canvas);
    ctx.canvas.SetBlendMode(BlendMode::Additive);
    const Rect dest{-range_, -range_, 2 * range_, 2 * range_};
    // Whole passes for intensities above 1, then the rest.
    for (int pass = 0; pass < 4 && amount > 0.001f; ++pass) {
        ImageDrawOptions options;
        // An amount of 2.5 draws three passes with alpha 1, 1 and 0.5; the pass limit cuts off
        // what exceeds 4.
        options.tint = Color(c.r, c.g, c.b, std::min(1.0f, amount));
        ctx.canvas.DrawImage(Falloff(), dest, options);
        amount -= 1.0f;
    }
}

}  // namespace engine
