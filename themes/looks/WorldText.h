#pragma once
// A short text drawn in the world (a satellite's letter): centred on its object, Size world
// units high, in Color. Its material switches the outline and the underlay:
//     keyword "OUTLINE_ON":  "_OutlineColor", "_OutlineWidth" (a share of the glyph size)
//     keyword "UNDERLAY_ON": "_UnderlayColor", "_UnderlayOffsetX", "_UnderlayOffsetY",
//                            "_UnderlayDilate", "_UnderlaySoftness" (shares of the glyph size)
// The outline and the underlay take the text colour's alpha, so fading the text fades them
// too. Glyphs are drawn with the system font at the pixel size the frame shows them at, and
// drawn again only when the text, its size or its effects change. Without a font nothing
// is drawn (one error line).
#include <memory>
#include <string>

#include "engine/ui/TextRenderer.h"
#include "engine/video/Renderer.h"

namespace ProjectNembra {

class WorldText : public engine::Renderer {
public:
    static constexpr const char* kOutlineKeyword = "OUTLINE_ON";
    static constexpr const char* kUnderlayKeyword = "UNDERLAY_ON";

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    engine::Color GetColor() const { return color_; }
    void SetColor(engine::Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Height of a line in world units.
    float Size() const { return size_; }
    void SetSize(float size) { size_ = size > 1e-3f ? size : 1e-3f; }

    // The glyph images are made in Prepare, so Draw only reads and draws in the frame's bands.
    bool DrawsInParallel() const override { return true; }
    void Prepare(const engine::Canvas& canvas) override;
    void Draw(engine::Canvas& canvas) override;
    bool FrameRows(const engine::Canvas& canvas, int& y0, int& y1) const override;

private:
    friend class RecentTexts;
    // Where a layer of the glyph images goes: the unit square to world units.
    engine::Affine2 LayerQuad(const engine::Image& image) const;

    std::string text_;
    engine::Color color_ = engine::Color::White();
    float size_ = 0.6f;

    // What the glyph images were made from.
    struct GlyphKey {
        std::string text;
        int pixels = 0;
        float outlineWidth = 0, offsetX = 0, offsetY = 0, softness = 0;
        bool underlay = false;
        bool operator==(const GlyphKey&) const = default;
    };
    GlyphKey cachedKey_;
    engine::RenderedText cached_;
    int cachedPixels_ = 0;
    // What Prepare found for this frame: whether to draw, and the effects' colours.
    bool shows_ = false, outlineOn_ = false, underlayOn_ = false;
    engine::Color outlineColor_, underlayColor_;
    bool fontMissingLogged_ = false;
};

}  // namespace ProjectNembra
