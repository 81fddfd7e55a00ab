/*
 * Fills the outline as one polygon and reports the frame rows it touches; with fewer than three
 * points Draw paints nothing and FrameRows returns false.
 */
#include "engine/video/SpriteShapeRenderer.h"

#include <vector>

namespace engine {

void SpriteShapeRenderer::Draw(Canvas& canvas) {
    if (points_.size() < 3) return;
    const Color c = color_ * MaterialTint();
    if (c.a <= 0) return;
    const Affine2 m = LocalToWorld();
    // Kept per thread, since DrawsInParallel allows several shapes at once, and reused to spare an
    // allocation per draw.
    thread_local std::vector<Vec2> world;
    world.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) world[i] = m.Apply(points_[i]);
    canvas.SetBlendMode(GetBlendMode());
    canvas.FillPolygon(world, c);
}

bool SpriteShapeRenderer::FrameRows(const Canvas& canvas, int& y0, int& y1) const {
    if (points_.size() < 3) return false;
    const Affine2 m = canvas.Transform() * LocalToWorld();
    thread_local std::vector<Vec2> frame;
    frame.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) frame[i] = m.Apply(points_[i]);
    return RowsAround(frame, y0, y1);
}

}  // namespace engine
