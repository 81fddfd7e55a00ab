// The canvas's frame and state; the drawing lives in CanvasRaster.cpp, CanvasShapes.cpp and
// CanvasImage.cpp.
#include "engine/video/Canvas.h"

#include <algorithm>
#include <cstring>

#include "engine/video/Image.h"
#include "engine/video/PngWriter.h"
#include "engine/video/detail/CanvasKernels.h"
#include "engine/video/detail/CanvasRaster.h"

namespace engine {
using namespace canvas;

Canvas::Canvas() : Canvas(1, 1) {}
Canvas::Canvas(int width, int height) { Resize(width, height); }

// Defined here because the header only declares CanvasEdge, and a vector of it cannot be destroyed
// while the type is incomplete.
Canvas::~Canvas() = default;

// Borrows the caller's pixels without clearing them; a null pointer gives a canvas with its own
// buffer instead.
Canvas::Canvas(uint32_t* pixels, int width, int height) {
    if (!pixels) {
        Resize(width, height);
        return;
    }
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    data_ = pixels;
    clip_ = {0, 0, width_, height_};
}

// Also ends any borrowing: drawing then goes to the canvas's own buffer, and pointers taken from
// Pixels() before no longer refer to the frame.
void Canvas::Resize(int width, int height) {
    width_ = std::clamp(width, 1, Image::kMaxSide);
    height_ = std::clamp(height, 1, Image::kMaxSide);
    own_.assign(size_t(width_) * height_, 0u);
    data_ = own_.data();
    transform_ = {};
    clip_ = {0, 0, width_, height_};
    blend_ = BlendMode::Alpha;
}

Color Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Memory starts with the top row, so y is flipped: in a frame 4 high, y = 0 reads row 3.
    return Image::UnpackPremultiplied(data_[size_t(height_ - 1 - y) * width_ + x]);
}

std::shared_ptr<Image> Canvas::ToImage() const {
    auto image = Image::Create(width_, height_);
    std::memcpy(image->Pixels(), data_, size_t(width_) * height_ * 4);
    image->MarkChanged();
    return image;
}

bool Canvas::SavePng(const std::filesystem::path& file) const {
    return PngWriter::Write(file, data_, width_, height_, width_);
}

// Keeps the clip inside the frame, which DrawImage relies on when it turns clipped rows and
// columns into pixel offsets.
void Canvas::SetClip(RectInt clip) { clip_ = clip.Intersect({0, 0, width_, height_}); }
void Canvas::ResetClip() { clip_ = {0, 0, width_, height_}; }

void Canvas::Clear(Color c) { Fill32(data_, size_t(width_) * height_, Premul(c)); }

// False when a user-space box, mapped to the frame, misses the clip rectangle.
bool Canvas::Touches(Vec2 mn, Vec2 mx) const {
    if (clip_.Empty()) return false;
    // All four corners are mapped, since a rotation can make any of them the extreme. The test
    // uses their bounding box, so a rotated box that just misses the clip may still count as
    // touching.
    const Vec2 c[4] = {transform_.Apply(mn), transform_.Apply({mx.x, mn.y}), transform_.Apply(mx),
                       transform_.Apply({mn.x, mx.y})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // NaN coordinates fail every comparison and count as missing.
    return x1 >= clip_.x && x0 <= clip_.XMax() && y1 >= clip_.y && y0 <= clip_.YMax();
}

}  // namespace engine
