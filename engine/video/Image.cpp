/*
 * Keeps pictures as premultiplied ARGB pixels, converting to that form on the way in from SDL
 * surfaces, files and single colours. For drawing at reduced size it also keeps a chain of halved
 * copies: LevelFor chooses a level from the drawn size and GetLevel builds the chain up to it on
 * first request, under a mutex. SetPixel and Fill leave those copies alone, so MarkChanged has to
 * follow a change of pixels before the smaller levels show it.
 */
#include "engine/video/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/video/PngWriter.h"

namespace engine {
namespace {
// Halving stops before either side would drop below this.
constexpr int kSmallestLevelSide = 4;

uint32_t ToByte(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Straight ARGB (as SDL surfaces hold it) to premultiplied.
uint32_t Premultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Adding 127 rounds to nearest: 201 at alpha 128 is 100.9 and becomes 101, where plain
    // division would give 100.
    const uint32_t r = (((p >> 16) & 0xFF) * a + 127) / 255;
    const uint32_t g = (((p >> 8) & 0xFF) * a + 127) / 255;
    const uint32_t b = ((p & 0xFF) * a + 127) / 255;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

uint32_t Image::PackPremultiplied(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // Colours are scaled by the clamped alpha. A component above 1 can still pack to a byte larger
    // than the alpha byte, so unpacking caps its results at 1.
    return (ToByte(a) << 24) | (ToByte(c.r * a) << 16) | (ToByte(c.g * a) << 8) | ToByte(c.b * a);
}

Color Image::UnpackPremultiplied(uint32_t p) {
    const float a = (p >> 24) / 255.0f;
    // With no alpha the colour is gone, and dividing by it below would fail.
    if (a <= 0) return Color::Clear();
    const float k = 1.0f / (255.0f * a);
    return {std::min(1.0f, ((p >> 16) & 0xFF) * k), std::min(1.0f, ((p >> 8) & 0xFF) * k),
            std::min(1.0f, (p & 0xFF) * k), a};
}

// Sides are clamped to 1..kMaxSide. Too large a size is logged, while zero or a negative one
// quietly becomes 1. The pixels start fully transparent.
Image::Image(int width, int height) : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)) {
    if (width > kMaxSide || height > kMaxSide)
        Log::Error("Image: ", width, "x", height, " is larger than ", kMaxSide, " a side; made ", width_, "x", height_);
    pixels_.assign(size_t(width_) * height_, 0u);
}

std::shared_ptr<Image> Image::Create(int width, int height) { return std::make_shared<Image>(width, height); }

// The caller keeps ownership of the surface; only the converted copy made here is freed. Returns
// null for a null surface or a failed conversion.
std::shared_ptr<Image> Image::FromSurface(const SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        Log::Error("Image: cannot convert a surface: ", SDL_GetError());
        return nullptr;
    }
    auto image = Create(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found through pitch, which counts bytes and may include padding after the last
        // pixel.
        const auto* src =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch);
        uint32_t* dst = image->pixels_.data() + size_t(y) * image->width_;
        for (int x = 0; x < argb->w; ++x) dst[x] = Premultiply(src[x]);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

std::shared_ptr<Image> Image::Load(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("Image: cannot read ", file.string(), ": ", IMG_GetError());
        return nullptr;
    }
    auto image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    return UnpackPremultiplied(pixels_[size_t(y) * width_ + x]);
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = PackPremultiplied(c);
}

void Image::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), PackPremultiplied(c)); }

// Drops the smaller levels so that the next GetLevel rebuilds them. Pixel pointers it returned
// earlier for levels above 0 are no longer valid after this.
void Image::MarkChanged() {
    std::lock_guard<std::mutex> lock(levelsMutex_);
    levels_.clear();
}

bool Image::SavePng(const std::filesystem::path& file) const {
    return PngWriter::Write(file, pixels_.data(), width_, height_, width_);
}

// Counts the full-size image as a level: 64x16 has three, 64x16, 32x8 and 16x4, since another
// halving would make the height 2.
int Image::LevelCount() const {
    int count = 1;
    for (int w = width_, h = height_; w / 2 >= kSmallestLevelSide && h / 2 >= kSmallestLevelSide; w /= 2, h /= 2)
        ++count;
    return count;
}

int Image::LevelFor(float drawnPixels) const {
    const float side = static_cast<float>(std::max(width_, height_));
    if (!(drawnPixels > 0) || drawnPixels * 2.0f > side) return 0;
    // Far past the smallest level for a drawing of a tiny fraction of a pixel.
    const int level = static_cast<int>(std::floor(std::log2(std::min(side / drawnPixels, 1e9f))));
    return std::clamp(level, 0, LevelCount() - 1);
}

Image::Level Image::GetLevel(int level) const {
    level = std::clamp(level, 0, LevelCount() - 1);
    if (level == 0) return {width_, height_, pixels_.data()};
    // Held while levels are built, so threads asking at once neither build one twice nor see a
    // half-filled list.
    std::lock_guard<std::mutex> lock(levelsMutex_);
    // levels_[i] holds level i + 1; each is the 2x2 mean of the one before (premultiplied,
    // so transparent pixels do not darken the edges).
    while (static_cast<int>(levels_.size()) < level) {
        const int sw = levels_.empty() ? width_ : levels_.back().width;
        const int sh = levels_.empty() ? height_ : levels_.back().height;
        const uint32_t* src = levels_.empty() ? pixels_.data() : levels_.back().pixels.data();
        OwnedLevel next;
        // An odd side loses its last column or row: 7 becomes 3.
        next.width = sw / 2;
        next.height = sh / 2;
        next.pixels.resize(size_t(next.width) * next.height);
        for (int y = 0; y < next.height; ++y)
            for (int x = 0; x < next.width; ++x) {
                const uint32_t* p0 = src + size_t(2 * y) * sw + 2 * x;
                const uint32_t* p1 = p0 + sw;
                const uint32_t q[4] = {p0[0], p0[1], p1[0], p1[1]};
                uint32_t out = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    // Starting at 2 rounds the mean to nearest: 1, 2, 2, 2 sums to 9 and gives 2.
                    uint32_t sum = 2;
                    for (uint32_t v : q) sum += (v >> shift) & 0xFF;
                    out |= (sum / 4) << shift;
                }
                next.pixels[size_t(y) * next.width + x] = out;
            }
        levels_.push_back(std::move(next));
    }
    const OwnedLevel& l = levels_[level - 1];
    return {l.width, l.height, l.pixels.data()};
}

}  // namespace engine
