/*
 * Moves the outline into world space and fills it with the tinted colour, skipping a fully
 * transparent one.
 */
#include "engine/video/SpriteShapeRenderer.h"

#include <vector>

namespace engine {

void SpriteShapeRenderer::Draw(Canvas& canvas) {
    if (points_.size() < 3) return;
    const Color c = color_ * MaterialTint();
    if (c.a <= 0) return;
    const Affine2 m = LocalToWorld();
    // The buffer is reused between calls; each thread has its own because shapes may draw in
    // parallel.
    thread_local std::vector<Vec2> world;
    world.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) world[i] = m.Apply(points_[i]);
    canvas.SetBlendMode(GetBlendMode());
    canvas.FillPolygon(world, c);
}

}  // namespace engine
