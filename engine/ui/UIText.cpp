/*
 * Lays out text at frame pixel size, renders it to separate ink, outline and underlay images and
 * draws those tinted. Prepare alone fills the cache; FrameRows and Draw only read it, so Prepare
 * must come first in a frame, and Draw can then run for several bands at once. Text, outline and
 * underlay colours are applied while drawing, so changing them keeps the images.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/Image.h"
#include "engine/video/Renderer.h"

namespace engine {

// Sizes become whole pixels, at least 1: 36 at scale 1.5 gives 54. The maximum is raised to the
// minimum if set below it, so the range is never reversed.
TextLayoutSettings UIText::Settings(float scale) const {
    TextLayoutSettings s;
    s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    s.autoSize = autoSize_;
    s.minSize = std::max(1, static_cast<int>(std::lround(fontSizeMin_ * scale)));
    s.maxSize = std::max(s.minSize, static_cast<int>(std::lround(fontSizeMax_ * scale)));
    s.wrap = wrap_;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    s.lineSpacing = lineSpacing_;
    return s;
}

TextLayout UIText::Layout(float scale) const {
    scale = scale > 0 ? scale : 1.0f;
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    const Vec2 size = rt ? rt->Size() : Vec2{0, 0};
    return TextLayout::Build(engine::RichText::Parse(text_, richText_, style_), Settings(scale), size.x * scale,
                             size.y * scale);
}

// With auto-sizing, each call builds a whole layout and caches nothing, so avoid calling it in
// tight loops.
float UIText::FontSize() const {
    if (!autoSize_) return fontSize_;
    return static_cast<float>(Layout(1.0f).fontSize);
}

// Any new setting that changes the glyph images must be added here, or Prepare keeps the old ones.
// The separator stops text running into the size: "A1" at 2 and "A" at 12 would otherwise begin
// alike.
std::string UIText::CacheKey(float scale, int boxW, int boxH) const {
    std::ostringstream k;
    k << text_ << '\x1f' << fontSize_ << ',' << fontSizeMin_ << ',' << fontSizeMax_ << ',' << autoSize_ << ','
      << int(style_) << ',' << int(horizontal_) << ',' << int(vertical_) << ',' << richText_ << ',' << wrap_ << ','
      << lineSpacing_ << ',' << outline_.width << ',' << underlay_.enabled << ',' << underlay_.offset.x << ','
      << underlay_.offset.y << ',' << underlay_.softness << ',' << scale << ',' << boxW << ',' << boxH;
    return k.str();
}

// Prepare, FrameRows and Draw share this test, so they agree on when to skip the text.
bool UIText::Shows(const UIDrawContext& ctx) const {
    if (text_.empty()) return false;
    const Color color = DrawColor(ctx);
    return color.a > 0 || outline_.color.a > 0 || underlay_.color.a > 0;
}

void UIText::Prepare(const UIDrawContext& ctx) {
    if (!Shows(ctx)) return;
    const float scale = ctx.pixelScale > 0 ? ctx.pixelScale : 1.0f;
    const int boxW = std::max(1, static_cast<int>(std::lround(ctx.rect.width * scale)));
    const int boxH = std::max(1, static_cast<int>(std::lround(ctx.rect.height * scale)));
    const std::string key = CacheKey(scale, boxW, boxH);
    if (key == cachedKey_) return;
    const TextLayout layout =
        TextLayout::Build(engine::RichText::Parse(text_, richText_, style_), Settings(scale), float(boxW), float(boxH));
    // Scaled copies, leaving the settings in canvas units: a width of 2 at scale 1.5 renders as 3
    // pixels.
    TextOutline outline = outline_;
    outline.width *= scale;
    TextUnderlay underlay = underlay_;
    underlay.offset = underlay.offset * scale;
    underlay.softness *= scale;
    cached_ = TextRenderer::Render(layout, boxW, boxH, outline, underlay);
    cachedKey_ = key;
    cachedScale_ = scale;
}

Rect UIText::Destination(const UIDrawContext& ctx) const {
    // The images' pixels back in the element's own units; rows run down from the box's top.
    const float k = 1.0f / cachedScale_;
    // At scale 2, with top 10, height 20 and a box top at 50, the bottom is 50 - 30 / 2 = 35 and
    // the height 10.
    return {ctx.rect.x + float(cached_.left) * k, ctx.rect.YMax() - float(cached_.top + cached_.height) * k,
            float(cached_.width) * k, float(cached_.height) * k};
}

bool UIText::FrameRows(const UIDrawContext& ctx, int& y0, int& y1) const {
    if (!Shows(ctx) || !cached_.ink) {
        // An empty range with a true result makes Collect drop the element.
        y0 = y1 = 0;
        return true;
    }
    const Rect d = Destination(ctx);
    // All four corners are mapped, since under rotation any of them can be the highest or lowest.
    const Vec2 corners[4] = {ctx.toFrame.Apply(d.Min()), ctx.toFrame.Apply({d.XMax(), d.y}), ctx.toFrame.Apply(d.Max()),
                             ctx.toFrame.Apply({d.x, d.YMax()})};
    return Renderer::RowsAround(corners, y0, y1);
}

void UIText::Draw(UIDrawContext& ctx) {
    if (!Shows(ctx) || !cached_.ink) return;
    const Color color = DrawColor(ctx);
    const Rect dest = Destination(ctx);
    ImageDrawOptions options;
    const float groupAlpha = ctx.alpha * Tint().a;
    // Underlay, outline, then ink: each is painted over the one before.
    if (cached_.underlay) {
        options.tint = underlay_.color.WithAlpha(underlay_.color.a * groupAlpha);
        ctx.canvas.DrawImage(*cached_.underlay, dest, options);
    }
    if (cached_.outline) {
        options.tint = outline_.color.WithAlpha(outline_.color.a * groupAlpha);
        ctx.canvas.DrawImage(*cached_.outline, dest, options);
    }
    options.tint = color;
    ctx.canvas.DrawImage(*cached_.ink, dest, options);
}

}  // namespace engine
