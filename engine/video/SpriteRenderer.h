#pragma once
// Draws a sprite at its object's position, rotation and scale, tinted by Color (alpha
// included) and the material's "_Color". A material float "_Cutoff" in 0..1 shows only
// that fraction of the sprite, from its bottom edge up (a fill gauge).
#include <memory>

#include "engine/video/Rect.h"
#include "engine/video/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    ImageFilter Filter() const { return filter_; }
    void SetFilter(ImageFilter f) { filter_ = f; }

    // The axis-aligned box around the drawn sprite in world units (empty without a sprite).
    Rect WorldBounds() const;

    void Draw(Canvas& canvas) override;
    bool DrawsInParallel() const override { return true; }
    // An opaque gradient background whose rectangle reaches past every side of the canvas.
    bool CoversCanvas(const Canvas& canvas) const override;
    bool FrameRows(const Canvas& canvas, int& y0, int& y1) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    ImageFilter filter_ = ImageFilter::Bilinear;
};

}  // namespace engine
