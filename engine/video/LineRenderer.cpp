/*
 * Turns the stored points into one world-space polyline, tints its two end colours from the
 * material and hands it to the canvas, whose blend mode it sets and leaves set.
 */
#include "engine/video/LineRenderer.h"

#include <vector>

#include "engine/video/Material.h"

namespace engine {

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(Canvas& canvas) {
    if (positions_.size() < 2) return;
    Color c0 = startColor_ * MaterialTint(), c1 = endColor_ * MaterialTint();
    if (const auto& m = SharedMaterial()) {
        if (m->HasColor("_ColorFrom")) c0 = c0 * m->GetColor("_ColorFrom");
        if (m->HasColor("_ColorTo")) c1 = c1 * m->GetColor("_ColorTo");
    }
    // A line with just one transparent end is still drawn, since it fades along its length.
    if (c0.a <= 0 && c1.a <= 0) return;
    float widthScale = widthMultiplier_;
    // Per-thread scratch: draws may run in parallel, and the storage is reused between calls.
    thread_local std::vector<Vec2> world;
    world.resize(positions_.size());
    if (useWorldSpace_) {
        for (size_t i = 0; i < positions_.size(); ++i) world[i] = positions_[i].xy();
    } else {
        const Affine2 m = LocalToWorld();
        for (size_t i = 0; i < positions_.size(); ++i) world[i] = m.Apply(positions_[i].xy());
        // Local widths must grow with the object as its points do; a mean scale of 2 turns width
        // 0.1 into 0.2.
        widthScale *= m.MeanScale();
    }
    canvas.SetBlendMode(GetBlendMode());
    canvas.DrawPolyline(world, loop_, startWidth_ * widthScale, endWidth_ * widthScale, c0, c1);
}

}  // namespace engine
