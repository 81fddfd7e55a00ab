#include "engine/video/RingRenderer.h"

#include <cmath>
#include <vector>

namespace engine {

void RingRenderer::Draw(Canvas& canvas) {
    const Color c = color_ * MaterialTint();
    if (c.a <= 0 || !(outerRadius_ > innerRadius_) || arcDegrees_ <= 0) return;
    const Affine2 m = LocalToWorld();
    canvas.SetBlendMode(GetBlendMode());
    // Outer arc forward, inner arc back: one outline of the band.
    const float pixels = outerRadius_ * m.MeanScale() * canvas.PixelScale();
    const int full = std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(1.0f, pixels)) * 6.0f)), 16, 512);
    const int n = std::max(2, static_cast<int>(std::ceil(full * arcDegrees_ / 360.0f)));
    thread_local std::vector<Vec2> outline;
    outline.clear();
    // A whole ring's two joining edges run along the same line both ways and cancel.
    for (int i = 0; i <= n; ++i) {
        const float ang = (startAngle_ + arcDegrees_ * i / n) * kDeg2Rad;
        outline.push_back(m.Apply(Vec2{std::cos(ang), std::sin(ang)} * outerRadius_));
    }
    for (int i = n; i >= 0; --i) {
        const float ang = (startAngle_ + arcDegrees_ * i / n) * kDeg2Rad;
        outline.push_back(m.Apply(Vec2{std::cos(ang), std::sin(ang)} * innerRadius_));
    }
    canvas.FillPolygon(outline, c);
}

}  // namespace engine
