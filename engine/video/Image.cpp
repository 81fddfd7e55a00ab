#include "engine/video/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/video/RenderContext.h"

namespace engine {
namespace {
constexpr int kSmallestLevelSide = 4;

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

uint32_t Image::Pack(Color c) {
    return (uint32_t{ToByte(c.a)} << 24) | (uint32_t{ToByte(c.r)} << 16) | (uint32_t{ToByte(c.g)} << 8) | ToByte(c.b);
}

Color Image::Unpack(uint32_t p) {
    constexpr float k = 1.0f / 255.0f;
    return {((p >> 16) & 0xFF) * k, ((p >> 8) & 0xFF) * k, (p & 0xFF) * k, ((p >> 24) & 0xFF) * k};
}

Image::Image(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(size_t(width_) * height_, 0u) {}

Image::~Image() { DropTextures(); }

std::shared_ptr<Image> Image::Create(int width, int height) { return std::make_shared<Image>(width, height); }

std::shared_ptr<Image> Image::FromSurface(const SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        Log::Error("Image: cannot convert a surface: ", SDL_GetError());
        return nullptr;
    }
    auto image = Create(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(image->pixels_.data() + size_t(y) * argb->w, static_cast<const uint8_t*>(argb->pixels) + size_t(y) * argb->pitch,
                    size_t(argb->w) * 4);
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
    return Unpack(pixels_[size_t(y) * width_ + x]);
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = Pack(c);
}

void Image::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), Pack(c)); }

void Image::MarkChanged() {
    levels_.clear();
    DropTextures();
}

bool Image::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error("Image: cannot save ", file.string(), ": ", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("Image: cannot save ", file.string(), ": ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

int Image::LevelCount() const {
    int count = 1;
    for (int w = width_, h = height_; w / 2 >= kSmallestLevelSide && h / 2 >= kSmallestLevelSide; w /= 2, h /= 2) ++count;
    return count;
}

int Image::LevelFor(float drawnPixels) const {
    const float side = static_cast<float>(std::max(width_, height_));
    if (!(drawnPixels > 0) || drawnPixels * 2.0f > side) return 0;
    const int level = static_cast<int>(std::floor(std::log2(side / drawnPixels)));
    return std::clamp(level, 0, LevelCount() - 1);
}

const Image::Level& Image::GetLevel(int level) {
    // levels_[i] holds level i + 1; each is the 2x2 mean of the one before, weighted by
    // alpha so that transparent pixels do not darken the colour of the edges.
    while (static_cast<int>(levels_.size()) < level) {
        const int sw = levels_.empty() ? width_ : levels_.back().width;
        const int sh = levels_.empty() ? height_ : levels_.back().height;
        const std::vector<uint32_t>& src = levels_.empty() ? pixels_ : levels_.back().pixels;
        Level next;
        next.width = sw / 2;
        next.height = sh / 2;
        next.pixels.resize(size_t(next.width) * next.height);
        for (int y = 0; y < next.height; ++y)
            for (int x = 0; x < next.width; ++x) {
                uint32_t a = 0, r = 0, g = 0, b = 0;
                for (int k = 0; k < 4; ++k) {
                    const uint32_t p = src[size_t(2 * y + (k >> 1)) * sw + 2 * x + (k & 1)];
                    const uint32_t pa = p >> 24;
                    a += pa;
                    r += ((p >> 16) & 0xFF) * pa;
                    g += ((p >> 8) & 0xFF) * pa;
                    b += (p & 0xFF) * pa;
                }
                uint32_t out = 0;
                if (a > 0) out = ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
                else out = src[size_t(2 * y) * sw + 2 * x] & 0x00FFFFFFu;
                next.pixels[size_t(y) * next.width + x] = out;
            }
        levels_.push_back(std::move(next));
    }
    return levels_[level - 1];
}

SDL_Texture* Image::Texture(int level) {
    SDL_Renderer* renderer = RenderContext::Renderer();
    if (!renderer) return nullptr;
    if (textureGeneration_ != RenderContext::Generation()) {
        // Textures of an earlier renderer went with it.
        textures_.clear();
        textureGeneration_ = RenderContext::Generation();
    }
    level = std::clamp(level, 0, LevelCount() - 1);
    if (static_cast<int>(textures_.size()) <= level) textures_.resize(level + 1, nullptr);
    if (textures_[level]) return textures_[level];

    int w = width_, h = height_;
    const uint32_t* data = pixels_.data();
    if (level > 0) {
        const Level& l = GetLevel(level);
        w = l.width;
        h = l.height;
        data = l.pixels.data();
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        Log::Error("Image: cannot make a texture of ", w, "x", h, ": ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, data, w * 4);
    SDL_SetTextureScaleMode(texture, RenderContext::Software() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    textures_[level] = texture;
    return texture;
}

void Image::DropTextures() {
    if (textureGeneration_ == RenderContext::Generation() && RenderContext::Renderer())
        for (SDL_Texture* t : textures_)
            if (t) SDL_DestroyTexture(t);
    textures_.clear();
}

}  // namespace engine
