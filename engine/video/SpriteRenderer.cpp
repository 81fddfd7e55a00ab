#include "engine/video/SpriteRenderer.h"

#include <algorithm>

#include "engine/video/Image.h"
#include "engine/video/Material.h"
#include "engine/video/Sprite.h"

namespace engine {

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite_) return {};
    const Affine2 m = LocalToWorld() * sprite_->LocalQuad();
    const Vec2 c[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
    Vec2 mn = c[0], mx = c[0];
    for (const Vec2& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::FromMinMax(mn, mx);
}

bool SpriteRenderer::CoversCanvas(const Canvas& canvas) const {
    if (!sprite_ || !sprite_->Texture() || GetBlendMode() != BlendMode::Alpha) return false;
    if (!((color_ * MaterialTint()).a > 0)) return false;
    const auto& m = SharedMaterial();
    if (!m || !m->HasColor("_ColorFrom") || !m->HasColor("_ColorTo")) return false;
    // Both ends of the gradient opaque: every colour between is too.
    if (!((m->GetColor("_ColorFrom") * color_).a >= 1.0f) || !((m->GetColor("_ColorTo") * color_).a >= 1.0f))
        return false;
    // The quad in frame pixels holds the canvas grown by a pixel on every side, so each
    // pixel is fully covered.
    const Affine2 f = canvas.Transform() * LocalToWorld() * sprite_->LocalQuad();
    const Vec2 q[4] = {f.Apply({0, 0}), f.Apply({1, 0}), f.Apply({1, 1}), f.Apply({0, 1})};
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const Vec2 corners[4] = {{-1, -1}, {w + 1, -1}, {w + 1, h + 1}, {-1, h + 1}};
    auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float turn = cross(q[1] - q[0], q[2] - q[1]) > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = q[i], b = q[(i + 1) % 4];
        for (const Vec2& c : corners)
            if (!(turn * cross(b - a, c - a) > 0)) return false;
    }
    return true;
}

bool SpriteRenderer::FrameRows(const Canvas& canvas, int& y0, int& y1) const {
    if (!sprite_) return false;
    // The rectangle as the gradient fills it and as the image covers it (flipped about the
    // pivot); a cutoff only keeps part of the latter.
    const Affine2 m = canvas.Transform() * LocalToWorld();
    const Affine2 quad = sprite_->LocalQuad();
    const Affine2 flipped = Affine2::Scale({flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f}) * quad;
    Vec2 corners[8];
    int n = 0;
    for (const Affine2& q : {m * quad, m * flipped})
        for (const Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) corners[n++] = q.Apply(c);
    return RowsAround(corners, y0, y1);
}

void SpriteRenderer::Draw(Canvas& canvas) {
    if (!sprite_ || !sprite_->Texture()) return;
    const Color tint = color_ * MaterialTint();
    if (tint.a <= 0) return;
    // A material with "_ColorFrom" and "_ColorTo" paints the sprite's rectangle as a
    // gradient from its bottom to its top edge (the level backgrounds).
    if (const auto& m = SharedMaterial(); m && m->HasColor("_ColorFrom") && m->HasColor("_ColorTo")) {
        const Affine2 w = LocalToWorld() * sprite_->LocalQuad();
        const Vec2 quad[4] = {w.Apply({0, 0}), w.Apply({1, 0}), w.Apply({1, 1}), w.Apply({0, 1})};
        LinearGradient g;
        g.fromPoint = w.Apply({0.5f, flipY_ ? 1.0f : 0.0f});
        g.toPoint = w.Apply({0.5f, flipY_ ? 0.0f : 1.0f});
        g.from = m->GetColor("_ColorFrom") * color_;
        g.to = m->GetColor("_ColorTo") * color_;
        canvas.SetBlendMode(GetBlendMode());
        canvas.FillPolygon(quad, g);
        return;
    }
    ImageDrawOptions options;
    options.source = sprite_->TextureRect();
    options.tint = tint;
    options.flipX = flipX_;
    options.flipY = flipY_;
    options.filter = filter_;
    // Flipping mirrors the picture about the pivot, as a negative scale would.
    Affine2 quad = sprite_->LocalQuad();
    if (const auto& m = SharedMaterial(); m && m->HasFloat("_Cutoff")) {
        // Keep the bottom part of the region and of the quad alike.
        const float fill = mathf::Clamp01(m->GetFloat("_Cutoff"));
        if (fill <= 0) return;
        options.source.y += options.source.height * (1.0f - fill);
        options.source.height *= fill;
        quad = quad * Affine2::Scale({1, fill});
    }
    if (flipX_) quad = Affine2::Scale({-1, 1}) * quad;
    if (flipY_) quad = Affine2::Scale({1, -1}) * quad;
    options.flipX = false;
    options.flipY = false;
    canvas.SetBlendMode(GetBlendMode());
    canvas.DrawImage(*sprite_->Texture(), LocalToWorld() * quad, options);
}

}  // namespace engine
