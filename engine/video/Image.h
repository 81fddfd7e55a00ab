#pragma once
// Pixels in memory: 32-bit ARGB with premultiplied alpha (alpha in the top byte), top row
// first. GetPixel and SetPixel speak straight-alpha colours. An image keeps a chain of
// half-size copies ("levels") so that things drawn small are sampled from a fitting size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/Math.h"

struct SDL_Surface;

namespace engine {

class Image {
public:
    static constexpr int kMaxSide = 16384;
    // A transparent image; sides are kept within 1..kMaxSide.
    static std::shared_ptr<Image> Create(int width, int height);
    // A copy of the surface's pixels; null when the surface is null or cannot be converted.
    static std::shared_ptr<Image> FromSurface(const SDL_Surface* surface);
    // Any format SDL_image reads; null and an error line when the file cannot be read.
    static std::shared_ptr<Image> Load(const std::filesystem::path& file);

    Image(int width, int height);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Premultiplied ARGB; call MarkChanged after writing.
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    // Top-left origin; outside the image reads clear and writes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // Call after writing pixels: the levels are made again when next drawn.
    void MarkChanged();

    bool SavePng(const std::filesystem::path& file) const;

    // Levels: 0 is the image itself, each next one half the size of the one before, while
    // both sides stay at least 4 pixels.
    int LevelCount() const;
    // The level whose size suits drawing the image at drawnPixels across its wider side.
    int LevelFor(float drawnPixels) const;
    struct Level {
        int width = 0, height = 0;
        const uint32_t* pixels = nullptr;
    };
    // A level's pixels (premultiplied), made on first use; levels outside the range clamp.
    Level GetLevel(int level) const;

    // Straight-alpha colour <-> premultiplied ARGB.
    static uint32_t PackPremultiplied(Color c);
    static Color UnpackPremultiplied(uint32_t argb);

private:
    struct OwnedLevel {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };

    int width_, height_;
    std::vector<uint32_t> pixels_;
    mutable std::vector<OwnedLevel> levels_;  // levels 1 and up, made on demand
    mutable std::mutex levelsMutex_;          // levels are made while bands draw in parallel
};

}  // namespace engine
