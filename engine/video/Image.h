#pragma once
// Pixels in memory: 32-bit ARGB with straight alpha, top row first. An image makes its
// textures for the renderer in use when first drawn, together with a chain of half-size
// copies ("levels") so that things drawn small are sampled from a fitting size.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Image {
public:
    // A transparent image; sides below 1 become 1.
    static std::shared_ptr<Image> Create(int width, int height);
    // A copy of the surface's pixels in this format; null when the surface is null.
    static std::shared_ptr<Image> FromSurface(const SDL_Surface* surface);
    // Any format SDL_image reads; null and an error line when the file cannot be read.
    static std::shared_ptr<Image> Load(const std::filesystem::path& file);

    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t* Pixels() { return pixels_.data(); }
    const uint32_t* Pixels() const { return pixels_.data(); }
    // Top-left origin; outside the image reads clear and writes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // Call after writing pixels: levels and textures are made again when next drawn.
    void MarkChanged();

    bool SavePng(const std::filesystem::path& file) const;

    // Levels: 0 is the image itself, each next one half the size of the one before, while
    // both sides stay at least 4 pixels.
    int LevelCount() const;
    // The level whose size suits drawing the image at drawnPixels across its wider side.
    int LevelFor(float drawnPixels) const;
    // The texture of a level for the renderer in use, made on first use; null when no
    // renderer is in use or SDL cannot make it.
    SDL_Texture* Texture(int level = 0);

    static uint32_t Pack(Color c);
    static Color Unpack(uint32_t argb);

private:
    struct Level {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };
    const Level& GetLevel(int level);
    void DropTextures();

    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::vector<Level> levels_;  // levels 1 and up, made on demand
    std::vector<SDL_Texture*> textures_;
    uint64_t textureGeneration_ = 0;
};

}  // namespace engine
