#pragma once
// The software rasterizer: every frame, window or headless, is drawn by one of these into a
// 32-bit frame buffer.
//
// Coordinates. The canvas has a current transform from "user" coordinates (whatever the
// caller draws in: world units, screen pixels) to frame pixels. Frame pixels have their
// origin at the bottom-left corner with y up, like Screen and Input; pixel (i, j) covers
// the square [i, i+1] x [j, j+1], its centre at (i + 0.5, j + 0.5). The clip rectangle is in
// frame pixels.
//
// Colours are straight-alpha engine::Color; the frame keeps premultiplied ARGB (alpha in
// the top byte), top row first in memory. Every fill is anti-aliased at its edges except
// DrawImage, whose edges come from the image's own transparent border.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/video/Affine2.h"
#include "engine/video/Rect.h"

namespace engine {

class Image;
struct CanvasEdge;

enum class BlendMode {
    Alpha,     // source over destination
    Additive,  // destination + source * source alpha (glows, sparks)
};

enum class ImageFilter { Nearest, Bilinear };

enum class GradientDirection {
    Vertical,    // from the bottom edge (from) to the top edge (to)
    Horizontal,  // from the left edge (from) to the right edge (to)
};

// A colour that changes linearly from one point to another (in user coordinates) and is
// held constant beyond them.
struct LinearGradient {
    Vec2 fromPoint, toPoint;
    Color from = Color::White(), to = Color::White();
};

struct ImageDrawOptions {
    // Region of the image in image pixels with the origin at the image's top-left corner;
    // an empty rectangle means the whole image.
    Rect source;
    Color tint = Color::White();  // multiplies every channel, alpha included
    bool flipX = false, flipY = false;
    ImageFilter filter = ImageFilter::Bilinear;
};

class Canvas {
public:
    Canvas();
    Canvas(int width, int height);
    // A canvas that draws into width x height pixels owned by the caller, which must
    // outlive it (one band of a frame drawn on another thread, for instance).
    Canvas(uint32_t* pixels, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Sides below 1 become 1. Clears to transparent, resets transform, clip and blend mode.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t* Pixels() { return data_; }
    const uint32_t* Pixels() const { return data_; }
    // Straight-alpha colour of a frame pixel (bottom-left origin); clear outside.
    Color GetPixel(int x, int y) const;
    // The frame as an image (straight alpha).
    std::shared_ptr<Image> ToImage() const;
    bool SavePng(const std::filesystem::path& file) const;

    // ---- state
    void SetTransform(const Affine2& t) { transform_ = t; }
    const Affine2& Transform() const { return transform_; }
    // Frame pixels per user unit along the transform's mean axis.
    float PixelScale() const { return transform_.MeanScale(); }
    void SetClip(RectInt clip);
    void ResetClip();
    RectInt Clip() const { return clip_; }
    void SetBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode GetBlendMode() const { return blend_; }

    // ---- drawing
    // Every pixel of the frame (ignores transform, clip and blend mode).
    void Clear(Color c);
    void FillRect(const Rect& r, Color c);
    void FillGradient(const Rect& r, Color from, Color to, GradientDirection direction);
    void FillRoundedRect(const Rect& r, float radius, Color c);
    // Any simple or self-crossing polygon (non-zero winding); fewer than 3 points draw nothing.
    void FillPolygon(std::span<const Vec2> points, Color c);
    void FillPolygon(std::span<const Vec2> points, const LinearGradient& paint);
    void FillDisc(Vec2 centre, float radius, Color c);
    // The band between two radii.
    void FillRing(Vec2 centre, float innerRadius, float outerRadius, Color c);
    void DrawLine(Vec2 a, Vec2 b, float width, Color c);
    // A thick polyline with mitred joints (rounded where a turn is too sharp for a mitre)
    // and square-cut ends. Widths (user units) and colours change linearly with the
    // distance along the line from its first point to its last (back to the first when
    // loop). One colour fills the whole line at once, so a translucent line is even.
    void DrawPolyline(std::span<const Vec2> points, bool loop, float startWidth, float endWidth, Color startColor,
                      Color endColor);
    // The image region drawn onto the parallelogram that `quad` makes of the unit square:
    // (0,0) is the region's bottom-left corner, (1,1) its top-right one (user coordinates).
    void DrawImage(const Image& image, const Affine2& quad, const ImageDrawOptions& options = {});
    // The image region stretched over an axis-aligned rectangle (user coordinates).
    void DrawImage(const Image& image, const Rect& destination, const ImageDrawOptions& options = {});

private:
    struct Paint;
    // Fills contours given in frame pixels; contourEnds[i] is one past contour i's last point.
    void FillPath(std::span<const Vec2> framePoints, std::span<const int> contourEnds, const Paint& paint);
    bool Touches(Vec2 userMin, Vec2 userMax) const;

    int width_ = 1, height_ = 1;
    std::vector<uint32_t> own_;
    uint32_t* data_ = nullptr;
    Affine2 transform_;
    RectInt clip_{0, 0, 1, 1};
    BlendMode blend_ = BlendMode::Alpha;
    // scratch, kept between calls
    std::vector<Vec2> scratchPoints_;
    std::vector<float> coverage_;
    std::vector<CanvasEdge> edges_;
    std::vector<const CanvasEdge*> active_;
    std::vector<std::pair<int, int>> touched_;  // cells each edge changed in the row at hand
};

// Restores the canvas's transform, clip and blend mode when it goes out of scope.
class CanvasStateScope {
public:
    explicit CanvasStateScope(Canvas& canvas)
        : canvas_(canvas), transform_(canvas.Transform()), clip_(canvas.Clip()), blend_(canvas.GetBlendMode()) {}
    ~CanvasStateScope() {
        canvas_.SetTransform(transform_);
        canvas_.SetClip(clip_);
        canvas_.SetBlendMode(blend_);
    }
    CanvasStateScope(const CanvasStateScope&) = delete;
    CanvasStateScope& operator=(const CanvasStateScope&) = delete;

private:
    Canvas& canvas_;
    Affine2 transform_;
    RectInt clip_;
    BlendMode blend_;
};

}  // namespace engine
