#include "engine/video/RingRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
// Enough for an arc of many turns.
constexpr float kMaxArcSegments = 65536.0f;
}  // namespace

void RingRenderer::Draw(Canvas& canvas) {
    const Color c = color_ * MaterialTint();
    if (c.a <= 0 || !(outerRadius_ > innerRadius_) || !(arcDegrees_ > 0)) return;
    const Affine2 m = LocalToWorld();
    canvas.SetBlendMode(GetBlendMode());
    // Outer arc forward, inner arc back: one outline of the band.
    const float pixels = outerRadius_ * m.MeanScale() * canvas.PixelScale();
    // Counts are held in range as floats, before they become ints (a ring can be any size on
    // the frame, and its arc any angle).
    const int full = static_cast<int>(std::clamp(std::ceil(std::sqrt(std::max(1.0f, pixels)) * 6.0f), 16.0f, 512.0f));
    const int n = static_cast<int>(std::clamp(std::ceil(full * arcDegrees_ / 360.0f), 2.0f, kMaxArcSegments));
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

bool RingRenderer::FrameRows(const Canvas& canvas, int& y0, int& y1) const {
    // The band lies in the square around the outer circle, wherever the transform takes it.
    const Affine2 m = canvas.Transform() * LocalToWorld();
    const float r = outerRadius_;
    const Vec2 corners[4] = {m.Apply({-r, -r}), m.Apply({r, -r}), m.Apply({r, r}), m.Apply({-r, r})};
    return RowsAround(corners, y0, y1);
}

}  // namespace engine
