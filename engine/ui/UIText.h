#pragma once
// Text in the element's rect: rich-text tags, wrapping, alignment, an automatic size
// between a minimum and a maximum, an outline and a soft underlay. Sizes are in canvas
// units; the glyphs are made at the pixel size the canvas is drawn at, and made again only
// when the text, its settings or that size change (colour and fades are free).
#include <memory>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIText : public UIGraphic {
public:
    UIText() = default;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The size in use: the set size, or with auto-sizing the size it fits at in its rect.
    float FontSize() const;
    void SetFontSize(float size) { fontSize_ = size > 1 ? size : 1; }
    bool EnableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool on) { autoSize_ = on; }
    float FontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size) { fontSizeMin_ = size > 1 ? size : 1; }
    float FontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size) { fontSizeMax_ = size > 1 ? size : 1; }
    FontStyle GetFontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    HorizontalAlign GetHorizontalAlign() const { return horizontal_; }
    VerticalAlign GetVerticalAlign() const { return vertical_; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        horizontal_ = h;
        vertical_ = v;
    }
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    bool WordWrapping() const { return wrap_; }
    void SetWordWrapping(bool on) { wrap_ = on; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }

    // Outline width in canvas units (0 for none) and colour.
    float OutlineWidth() const { return outline_.width; }
    void SetOutlineWidth(float w) { outline_.width = w > 0 ? w : 0; }
    Color OutlineColor() const { return outline_.color; }
    void SetOutlineColor(Color c) { outline_.color = c; }
    // The soft shadow beneath the glyphs; offset and softness in canvas units.
    bool UnderlayEnabled() const { return underlay_.enabled; }
    void SetUnderlayEnabled(bool on) { underlay_.enabled = on; }
    Color UnderlayColor() const { return underlay_.color; }
    void SetUnderlayColor(Color c) { underlay_.color = c; }
    Vec2 UnderlayOffset() const { return underlay_.offset; }
    void SetUnderlayOffset(Vec2 o) { underlay_.offset = o; }
    float UnderlaySoftness() const { return underlay_.softness; }
    void SetUnderlaySoftness(float s) { underlay_.softness = s > 0 ? s : 0; }

    // The layout at a scale of frame pixels per canvas unit (1: in canvas units).
    TextLayout Layout(float pixelScale = 1.0f) const;

    void Prepare(const UIDrawContext& context) override;
    void Draw(UIDrawContext& context) override;
    bool FrameRows(const UIDrawContext& context, int& y0, int& y1) const override;

private:
    // Whether anything of the text shows in this context.
    bool Shows(const UIDrawContext& context) const;
    // Where the glyph images go, in the element's own units.
    Rect Destination(const UIDrawContext& context) const;
    TextLayoutSettings Settings(float pixelScale) const;
    std::string CacheKey(float pixelScale, int boxW, int boxH) const;

    std::string text_;
    float fontSize_ = 36, fontSizeMin_ = 18, fontSizeMax_ = 72;
    bool autoSize_ = false;
    FontStyle style_ = FontStyle::Normal;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    bool richText_ = true, wrap_ = true;
    float lineSpacing_ = 1;
    TextOutline outline_;
    TextUnderlay underlay_;

    std::string cachedKey_;
    RenderedText cached_;
    float cachedScale_ = 1;
};

}  // namespace engine
