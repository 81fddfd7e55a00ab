/*
 * Get looks a description's JSON text up in one map shared by all callers; on a miss it draws a
 * shape, loads an image or renders a text, and keeps the result. For shapes, MakeShape maps sample
 * points back into the shape's own square and Coverage says how far they are covered. Each maker
 * chooses its own pixels per unit, which fixes the sprite's size in the world.
 */
#include "themes/looks/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRenderer.h"
#include "engine/video/Image.h"
#include "engine/video/Sprite.h"

namespace ProjectNembra {
namespace {

using Shape = SpriteDescription::Shape;
constexpr float kPi = 3.14159265358979f;
constexpr float kPixelsPerUnit = SpriteFactory::kStandardPixels / SpriteFactory::kStandardSize;

std::map<std::string, std::shared_ptr<engine::Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    return cache;
}

// How much of the point p (in the shape's own square [-1, 1] x [-1, 1]) the shape covers.
float Coverage(const SpriteDescription& d, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    switch (d.shape) {
        case Shape::Circle: return r <= 1 ? 1.0f : 0.0f;
        case Shape::Ring: {
            // Thickness is a share of the radius: 0.12 leaves a hole of radius 0.88, and 1 fills
            // the disc.
            const float inner = 1 - std::clamp(d.thickness, 0.01f, 1.0f);
            return (r <= 1 && r >= inner) ? 1.0f : 0.0f;
        }
        case Shape::GlowDisc: {
            constexpr float core = 0.25f;
            if (r >= 1) return 0;
            if (r <= core) return 1;
            // The glow falls as a square from the core to 0 at the rim: at r = 0.625, k is 0.5 and
            // the cover 0.25.
            const float k = 1 - (r - core) / (1 - core);
            return k * k;
        }
        case Shape::Diamond: return std::fabs(x) + std::fabs(y) <= 1 ? 1.0f : 0.0f;
        case Shape::RoundedRect: {
            const float c = std::clamp(d.corner, 0.0f, 1.0f);
            const float ax = std::fabs(x), ay = std::fabs(y);
            if (ax > 1 || ay > 1) return 0;
            // Only the part of the point beyond the straight edges counts against the corner's
            // circle. With corner 0.4 the point (0.9, 0.9) gives cx = cy = 0.3, and 0.18 is over
            // 0.16, so it lies outside.
            const float cx = std::max(ax - (1 - c), 0.0f), cy = std::max(ay - (1 - c), 0.0f);
            return (c <= 0 || cx * cx + cy * cy <= c * c) ? 1.0f : 0.0f;
        }
        case Shape::Polygon: {
            const int n = std::max(3, int(d.sides));
            // Corners lie on the unit circle, so each edge is cos(pi / n) from the centre, about
            // 0.707 for four sides. A point beyond that distance in the direction of one edge is
            // outside.
            const float apothem = std::cos(kPi / float(n));
            for (int k = 0; k < n; ++k) {
                // Corners point up; edge k lies between corners k and k + 1.
                const float a = kPi / 2 + (float(k) + 0.5f) * 2 * kPi / float(n);
                if (x * std::cos(a) + y * std::sin(a) > apothem) return 0;
            }
            return 1;
        }
    }
    return 0;
}

std::shared_ptr<engine::Sprite> MakeShape(const SpriteDescription& d) {
    const float across = float(SpriteFactory::kStandardPixels) * d.scale;
    // The longer side gets the full width in pixels: at scale 2, aspect 2 gives 256 x 128 and
    // aspect 0.5 gives 128 x 256. An aspect of 0 or less counts as 1.
    const float aspect = d.aspect > 0 ? d.aspect : 1.0f;
    const float w = aspect >= 1 ? across : across * aspect;
    const float h = aspect >= 1 ? across / aspect : across;
    const bool turned = std::fmod(std::fabs(d.rotation), 360.0f) > 1e-3f;
    // A turned shape gets a square as wide as its diagonal, which holds it at any angle: 256 x 128
    // needs 287 pixels before the margin.
    const float boxW = turned ? std::sqrt(w * w + h * h) : w, boxH = turned ? boxW : h;
    // One transparent pixel all round keeps the edges smooth when filtered.
    const int W = std::clamp(int(std::ceil(boxW)) + 2, 4, 2048), H = std::clamp(int(std::ceil(boxH)) + 2, 4, 2048);
    auto image = engine::Image::Create(W, H);
    // The sample point is turned by minus the rotation, which turns the drawn shape by plus the
    // rotation.
    const float c = std::cos(-d.rotation * kPi / 180), s = std::sin(-d.rotation * kPi / 180);
    constexpr int kSamples = 4;
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) {
            float sum = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Frame point with y up around the picture's centre, turned back into
                    // the shape's own square.
                    const float px = float(i) + (float(sx) + 0.5f) / kSamples - float(W) / 2;
                    const float py = float(H) / 2 - (float(j) + (float(sy) + 0.5f) / kSamples);
                    const float lx = (px * c - py * s) / (w / 2), ly = (px * s + py * c) / (h / 2);
                    sum += Coverage(d, lx, ly);
                }
            // Sixteen samples per pixel smooth the edge: 8 inside make a cover of 0.5, which
            // halves the colour's own alpha.
            const float cover = sum / (kSamples * kSamples);
            if (cover > 0) image->SetPixel(i, j, d.color.WithAlpha(d.color.a * cover));
        }
    image->MarkChanged();
    return engine::Sprite::Create(image, kPixelsPerUnit, {0.5f, 0.5f}, d.name);
}

std::shared_ptr<engine::Sprite> MakePng(const SpriteDescription& d) {
    auto loaded = engine::Sprite::Load(d.png);
    if (!loaded || !loaded->Texture()) return loaded;
    const engine::Vec2 px = loaded->TextureRect().Size();
    const float wider = std::max({px.x, px.y, 1.0f});
    // Fits the wider side to the standard size times scale: 512 x 256 pixels at scale 1 give 512
    // pixels per unit, so a sprite of 1 x 0.5 units.
    const float ppu = wider / (SpriteFactory::kStandardSize * d.scale);
    return engine::Sprite::Create(loaded->Texture(), loaded->TextureRect(), {0.5f, 0.5f}, ppu, d.name);
}

std::shared_ptr<engine::Sprite> MakeGlyph(const SpriteDescription& d) {
    if (d.glyph.empty()) {
        engine::Log::Error("SpriteFactory: glyph sprite \"", d.name, "\" has no text; no sprite");
        return nullptr;
    }
    const int size = std::clamp(int(std::lround(float(SpriteFactory::kStandardPixels) * d.scale)), 4, 512);
    if (!engine::Font::Get(engine::FontStyle::Normal, size)) {
        engine::Log::Error("SpriteFactory: no font to draw glyph \"", d.glyph, "\"; no sprite");
        return nullptr;
    }
    const auto runs = engine::RichText::Parse(d.glyph, false);
    engine::TextLayoutSettings settings;
    settings.fontSize = size;
    settings.wrap = false;
    settings.horizontal = engine::HorizontalAlign::Center;
    settings.vertical = engine::VerticalAlign::Middle;
    // This layout runs in a box too large to limit the text and only yields its size; the next one
    // centres the text in a box fitted to that size, with 2 pixels to spare.
    const auto measured = engine::TextLayout::AtSize(runs, size, settings, 1e6f, 1e6f);
    const int boxW = std::max(1, int(std::ceil(measured.width)) + 2);
    const int boxH = std::max(1, int(std::ceil(measured.height)) + 2);
    const auto layout = engine::TextLayout::AtSize(runs, size, settings, float(boxW), float(boxH));
    const auto rendered = engine::TextRenderer::Render(layout, boxW, boxH, {}, {});
    engine::TextStyle style;
    style.color = d.color;
    auto image = engine::TextRenderer::Composite(rendered, style);
    if (!image) return nullptr;
    // The font size doubles as pixels per unit, so scale changes how finely the text is drawn and
    // not how tall it stands: 64 and 256 pixels both make one unit.
    return engine::Sprite::Create(image, float(size) / SpriteFactory::kStandardSize, {0.5f, 0.5f}, d.name);
}

}  // namespace

std::shared_ptr<engine::Sprite> SpriteFactory::Get(const SpriteDescription& description) {
    if (description.IsNone()) return nullptr;
    const std::string key = description.ToJson().dump();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite;
    switch (description.kind) {
        case SpriteDescription::Kind::Shape: sprite = MakeShape(description); break;
        case SpriteDescription::Kind::Png: sprite = MakePng(description); break;
        case SpriteDescription::Kind::Glyph: sprite = MakeGlyph(description); break;
        case SpriteDescription::Kind::None: break;
    }
    // A null result is not kept, so the next request for the same description tries again.
    if (sprite) cache.emplace(key, sprite);
    return sprite;
}

int SpriteFactory::CachedCount() { return static_cast<int>(Cache().size()); }

void SpriteFactory::ClearCache() { Cache().clear(); }

}  // namespace ProjectNembra
