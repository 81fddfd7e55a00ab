/*
 * Makes sprites from picture files or from white shapes painted in code, and gives the geometry
 * that places them around their pivot. Each factory prepares an image and passes it through Create
 * to the constructor, which settles on an image, a region inside it and a usable scale. Most
 * shapes are drawn on a temporary Canvas by Paint; Glow computes its pixels itself. Load shares
 * sprites through a static cache that does not keep them alive.
 */
#include "engine/video/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/video/Canvas.h"
#include "engine/video/Image.h"

namespace engine {
namespace {

std::shared_ptr<Image> WhiteSquareImage(int size) {
    auto image = Image::Create(size, size);
    image->Fill(Color::White());
    return image;
}

// Draws with a canvas of the given size (bottom-left origin) and makes an image of it.
template <class F>
std::shared_ptr<Image> Paint(int width, int height, F&& draw) {
    Canvas canvas(std::max(1, width), std::max(1, height));
    canvas.Clear(Color::Clear());
    draw(canvas);
    return canvas.ToImage();
}

// Limits the memory a shape can ask for. Polygon refuses a larger extent; the other shapes clamp
// to it.
constexpr int kMaxProceduralSide = 4096;

// Eases from 0 to 1 with no slope at either end: 0.25 gives about 0.16 and 0.5 gives 0.5. Expects
// t within 0 to 1.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

// A scale that is zero, negative or NaN fails the comparison and becomes the default, so Size
// never divides by it.
Sprite::Sprite(std::shared_ptr<Image> image, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name)
    : image_(image ? std::move(image) : WhiteSquareImage(4)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 1e-4f ? pixelsPerUnit : kDefaultPixelsPerUnit),
      name_(std::move(name)) {
    const Rect whole{0, 0, static_cast<float>(image_->Width()), static_cast<float>(image_->Height())};
    if (rect_.Empty()) rect_ = whole;
    // The corner is clamped first, then the size to the room left: in a 64 x 64 image, a region at
    // x 48 and 32 wide becomes 16 wide. A region wholly past the edge ends up empty and falls back
    // to the whole image.
    rect_.x = std::clamp(rect_.x, 0.0f, whole.width);
    rect_.y = std::clamp(rect_.y, 0.0f, whole.height);
    rect_.width = std::clamp(rect_.width, 0.0f, whole.width - rect_.x);
    rect_.height = std::clamp(rect_.height, 0.0f, whole.height - rect_.y);
    if (rect_.Empty()) rect_ = whole;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Image> image, float pixelsPerUnit, Vec2 pivot,
                                       std::string name) {
    return std::make_shared<Sprite>(std::move(image), Rect{}, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Image> image, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
    return std::make_shared<Sprite>(std::move(image), rect, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& contentPath, float pixelsPerUnit, Vec2 pivot) {
    // Weak references let a sprite go with its last user. The expired entry stays until the same
    // key is loaded again and replaces it.
    static std::map<std::string, std::weak_ptr<Sprite>> cache;
    // Scale and pivot belong to the sprite, so the same picture with other values is a separate
    // entry. std::to_string keeps six decimals; values that differ only beyond that share one.
    const std::string key = contentPath + "@" + std::to_string(pixelsPerUnit) + "," + std::to_string(pivot.x) + "," +
                            std::to_string(pivot.y);
    if (auto it = cache.find(key); it != cache.end())
        if (auto live = it->second.lock()) return live;
    const std::filesystem::path file = Paths::ContentPath() / contentPath;
    auto image = Image::Load(file);
    std::string name = std::filesystem::path(contentPath).stem().string();
    if (!image) {
        Log::Error("Sprite: no picture at ", file.string(), "; drawing a white square instead");
        image = WhiteSquareImage(32);
    }
    auto sprite = Create(std::move(image), pixelsPerUnit, pivot, std::move(name));
    cache[key] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Square(int size, float pixelsPerUnit) {
    return Create(WhiteSquareImage(std::clamp(size, 1, kMaxProceduralSide)), pixelsPerUnit, {0.5f, 0.5f}, "Square");
}

std::shared_ptr<Sprite> Sprite::Circle(int diameter, float pixelsPerUnit) {
    // Three is the least diameter that leaves a radius above zero inside the border: 1.5 - 1 =
    // 0.5.
    diameter = std::clamp(diameter, 3, kMaxProceduralSide);
    const float d = static_cast<float>(diameter);
    auto image = Paint(diameter, diameter, [&](Canvas& c) {
        c.FillDisc({d * 0.5f, d * 0.5f}, d * 0.5f - 1.0f, Color::White());
    });
    return Create(std::move(image), pixelsPerUnit, {0.5f, 0.5f}, "Circle");
}

std::shared_ptr<Sprite> Sprite::Ring(int diameter, float thickness, float pixelsPerUnit) {
    diameter = std::clamp(diameter, 3, kMaxProceduralSide);
    const float d = static_cast<float>(diameter);
    const float outer = d * 0.5f - 1.0f;
    // A diameter of 64 and a thickness of 4 give radii 31 and 27. A thickness beyond the outer
    // radius closes the hole and leaves a disc.
    const float inner = std::max(0.0f, outer - std::max(0.5f, thickness));
    auto image = Paint(diameter, diameter, [&](Canvas& c) {
        c.FillRing({d * 0.5f, d * 0.5f}, inner, outer, Color::White());
    });
    return Create(std::move(image), pixelsPerUnit, {0.5f, 0.5f}, "Ring");
}

std::shared_ptr<Sprite> Sprite::Glow(int diameter, float coreFraction, float pixelsPerUnit) {
    diameter = std::clamp(diameter, 3, kMaxProceduralSide);
    // Kept below 1 because the falloff divides by 1 - coreFraction.
    coreFraction = std::clamp(coreFraction, 0.0f, 0.99f);
    auto image = Image::Create(diameter, diameter);
    const float r = diameter * 0.5f - 1.0f;
    const float c = diameter * 0.5f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's centre, as a fraction of the radius, so 1 is the rim.
            const float dist = std::hypot(x + 0.5f - c, y + 0.5f - c) / r;
            float a = 0;
            // With a core of 0.25, a pixel at 0.625 is halfway down the falloff: Smooth gives 0.5
            // and the squaring below makes it 0.25. From 1 outwards alpha stays 0.
            if (dist <= coreFraction) a = 1;
            else if (dist < 1.0f) a = Smooth(1.0f - (dist - coreFraction) / (1.0f - coreFraction));
            // Squared falloff reads as light rather than as a flat disc.
            if (dist > coreFraction) a *= a;
            image->SetPixel(x, y, Color(1, 1, 1, a));
        }
    image->MarkChanged();
    return Create(std::move(image), pixelsPerUnit, {0.5f, 0.5f}, "Glow");
}

std::shared_ptr<Sprite> Sprite::Diamond(int width, int height, float pixelsPerUnit) {
    width = std::clamp(width, 3, kMaxProceduralSide);
    height = std::clamp(height, 3, kMaxProceduralSide);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto image = Paint(width, height, [&](Canvas& c) {
        // The corners sit one pixel in from each side: 32 x 16 gives (16, 1), (31, 8), (16, 15)
        // and (1, 8).
        const Vec2 p[4] = {{w * 0.5f, 1.0f}, {w - 1.0f, h * 0.5f}, {w * 0.5f, h - 1.0f}, {1.0f, h * 0.5f}};
        c.FillPolygon(p, Color::White());
    });
    return Create(std::move(image), pixelsPerUnit, {0.5f, 0.5f}, "Diamond");
}

std::shared_ptr<Sprite> Sprite::RoundedRect(int width, int height, float radius, float pixelsPerUnit) {
    width = std::clamp(width, 3, kMaxProceduralSide);
    height = std::clamp(height, 3, kMaxProceduralSide);
    auto image = Paint(width, height, [&](Canvas& c) {
        c.FillRoundedRect({1.0f, 1.0f, width - 2.0f, height - 2.0f}, radius, Color::White());
    });
    return Create(std::move(image), pixelsPerUnit, {0.5f, 0.5f}, "RoundedRect");
}

// Only the shape counts, not where its points lie: they are moved to fit the image and the pivot
// is the image's centre, so shifting every point alike gives the same sprite.
std::shared_ptr<Sprite> Sprite::Polygon(std::span<const Vec2> pixelPoints, float pixelsPerUnit) {
    if (pixelPoints.size() < 3) {
        Log::Error("Sprite: a polygon needs at least three points");
        return Square(4, pixelsPerUnit);
    }
    Vec2 mn = pixelPoints[0], mx = pixelPoints[0];
    for (Vec2 p : pixelPoints) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    const Vec2 extent = mx - mn;
    // Written as a negated test so that a NaN extent is refused too. It also keeps the conversions
    // to int below in range.
    if (!(extent.x >= 0 && extent.y >= 0 && extent.x <= kMaxProceduralSide && extent.y <= kMaxProceduralSide)) {
        Log::Error("Sprite: a polygon of ", extent.x, " x ", extent.y, " pixels cannot be made");
        return Square(4, pixelsPerUnit);
    }
    // Two more pixels for the border, one on each side: an extent of 10.5 x 8 makes an image of 13
    // x 10, and the points are moved so that their lowest corner is at (1, 1).
    const int w = static_cast<int>(std::ceil(extent.x)) + 2, h = static_cast<int>(std::ceil(extent.y)) + 2;
    std::vector<Vec2> moved;
    for (Vec2 p : pixelPoints) moved.push_back(p - mn + Vec2{1, 1});
    auto image = Paint(w, h, [&](Canvas& c) { c.FillPolygon(moved, Color::White()); });
    return Create(std::move(image), pixelsPerUnit, {0.5f, 0.5f}, "Polygon");
}

// A region of 200 x 100 pixels at 100 per unit with pivot (0.5, 0) gives x -1, y 0, width 2,
// height 1.
Rect Sprite::Bounds() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Scale first, then offset: (0, 0) goes to the bottom-left corner of Bounds and (1, 1) to the
// top-right. Multiplied by an owner's local-to-world transform, it places the region in the world.
Affine2 Sprite::LocalQuad() const {
    const Rect b = Bounds();
    return {b.width, 0, 0, b.height, b.x, b.y};
}

}  // namespace engine
