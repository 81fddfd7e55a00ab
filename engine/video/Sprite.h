#pragma once
// A region of an image drawn in the world: its size in world units is its size in pixels
// divided by PixelsPerUnit, and it is placed so that its pivot (0..1 across the region,
// from the bottom-left corner) sits at the owner's position.
#include <memory>
#include <span>
#include <string>

#include "engine/platform/Math.h"
#include "engine/video/Affine2.h"
#include "engine/video/Rect.h"

namespace engine {

class Image;

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The region rect is in image pixels with the origin at the image's top-left corner; an
    // empty rect means the whole image. A null image gets a small white square.
    Sprite(std::shared_ptr<Image> image, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Image> image, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          Vec2 pivot = {0.5f, 0.5f}, std::string name = {});
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Image> image, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                          std::string name = {});

    // A picture under the content folder, by its path relative to it ("sprites/star.png").
    // The same path gives the same sprite while it is in use. A file that cannot be read
    // logs an error and gives a white square of 32 pixels, so the scene still shows it.
    static std::shared_ptr<Sprite> Load(const std::string& contentPath, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                        Vec2 pivot = {0.5f, 0.5f});

    // Procedural white shapes, to be tinted by their renderer; sizes are in pixels and the
    // shape keeps a one-pixel transparent border so its edges filter smoothly.
    static std::shared_ptr<Sprite> Square(int size = 32, float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::shared_ptr<Sprite> Circle(int diameter, float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::shared_ptr<Sprite> Ring(int diameter, float thickness, float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A disc whose alpha is full inside coreFraction of the radius and falls off smoothly
    // to nothing at the edge (a glow or bloom sprite).
    static std::shared_ptr<Sprite> Glow(int diameter, float coreFraction = 0.25f,
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::shared_ptr<Sprite> Diamond(int width, int height, float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius,
                                               float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A polygon given in pixels (origin bottom-left of the image); the image fits its bounds.
    static std::shared_ptr<Sprite> Polygon(std::span<const Vec2> pixelPoints,
                                           float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::shared_ptr<Image>& Texture() const { return image_; }
    const Rect& TextureRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Size in world units.
    Vec2 Size() const { return rect_.Size() / pixelsPerUnit_; }
    // The region's rectangle in local units around the pivot.
    Rect Bounds() const;
    // Maps the unit square (the region, bottom-left (0,0)) to local units around the pivot.
    Affine2 LocalQuad() const;

private:
    std::shared_ptr<Image> image_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace engine
