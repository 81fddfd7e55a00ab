/*
 * Prepare turns text, size and material effects into glyph images; FrameRows and Draw then place
 * those images without making any. Each text keeps its last images under a key; when the key
 * changes it asks the shared RecentTexts, and renders only if that has none. Prepare must run
 * first in a frame, since it settles whether anything shows and which layers and effect colours
 * Draw uses.
 */
#include "themes/looks/WorldText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/video/Image.h"
#include "engine/video/Material.h"

namespace ProjectNembra {
// Glyph images made lately, shared by every WorldText: the satellites' letters pass from one
// satellite to the next as they turn, and each letter is drawn once, not once a handover.
class RecentTexts {
public:
    static constexpr size_t kKept = 32;
    using Key = WorldText::GlyphKey;

    // A hit gets a new stamp, which puts it last in line for removal. The pointer holds only until
    // the next Keep, which may move or erase entries.
    const engine::RenderedText* Find(const Key& key) {
        for (Entry& e : entries_)
            if (e.key == key) {
                e.used = ++clock_;
                return &e.text;
            }
        return nullptr;
    }
    // Drops the entry with the oldest stamp once 32 are held. It does not look for an equal key;
    // Prepare calls it only after Find has missed.
    void Keep(const Key& key, const engine::RenderedText& text) {
        if (entries_.size() >= kKept)
            entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                            [](const Entry& a, const Entry& b) { return a.used < b.used; }));
        entries_.push_back({key, text, ++clock_});
    }

private:
    struct Entry {
        Key key;
        engine::RenderedText text;
        uint64_t used;
    };
    std::vector<Entry> entries_;
    uint64_t clock_ = 0;
};

namespace {
RecentTexts& Recent() {
    static RecentTexts recent;
    return recent;
}
}  // namespace

void WorldText::Prepare(const engine::Canvas& canvas) {
    // Cleared first, so that each early return below leaves the text hidden for this frame.
    shows_ = false;
    if (text_.empty() || color_.a <= 0) return;
    const engine::Affine2 toWorld = LocalToWorld();
    const float pixelsPerUnit = canvas.PixelScale() * toWorld.MeanScale();
    // Glyph sizes go in steps of 8 pixels, so a camera zoom redraws them now and then
    // rather than every frame.
    const int pixels = std::clamp((int(std::ceil(size_ * pixelsPerUnit)) + 7) / 8 * 8, 8, 512);
    if (!engine::Font::Get(engine::FontStyle::Normal, pixels)) {
        if (!fontMissingLogged_)
            engine::Log::Error("WorldText \"", gameObject().Name(), "\": no font; the text is not drawn");
        fontMissingLogged_ = true;
        return;
    }

    const engine::Material* m = SharedMaterial().get();
    const bool outlineOn = m && m->IsKeywordEnabled(kOutlineKeyword);
    const bool underlayOn = m && m->IsKeywordEnabled(kUnderlayKeyword);
    engine::TextOutline outline;
    engine::TextUnderlay underlay;
    if (outlineOn) {
        // The width is a share of a quarter of the glyph size: 0.1 at 80 pixels gives 2 pixels.
        outline.width = std::max(0.0f, m->GetFloat("_OutlineWidth")) * float(pixels) * 0.25f;
        outline.color = m->GetColor("_OutlineColor");
    }
    if (underlayOn) {
        underlay.enabled = true;
        underlay.color = m->GetColor("_UnderlayColor");
        underlay.offset = {m->GetFloat("_UnderlayOffsetX") * float(pixels),
                           m->GetFloat("_UnderlayOffsetY") * float(pixels)};
        underlay.softness =
            (std::max(0.0f, m->GetFloat("_UnderlaySoftness")) + std::max(0.0f, m->GetFloat("_UnderlayDilate"))) *
            float(pixels) * 0.25f;
    }

    // The colours are left out: Draw applies them as tints, so a fade or recolour reuses the
    // images.
    const GlyphKey key{text_,     pixels, outline.width, underlay.offset.x, underlay.offset.y, underlay.softness,
                       underlayOn};
    if (key != cachedKey_ || !cached_.ink) {
        if (const engine::RenderedText* made = Recent().Find(key); made && made->ink) {
            // Copied rather than pointed to, since a later Keep may drop the shared entry.
            cached_ = *made;
            cachedKey_ = key;
            cachedPixels_ = pixels;
        }
    }
    // Asked again because the shared store may just have supplied the images.
    if (key != cachedKey_ || !cached_.ink) {
        const auto runs = engine::RichText::Parse(text_, false);
        engine::TextLayoutSettings settings;
        settings.fontSize = pixels;
        settings.wrap = false;
        settings.horizontal = engine::HorizontalAlign::Center;
        settings.vertical = engine::VerticalAlign::Middle;
        const auto measured = engine::TextLayout::AtSize(runs, pixels, settings, 1e6f, 1e6f);
        const int boxW = std::max(1, int(std::ceil(measured.width)) + 2);
        const int boxH = std::max(1, int(std::ceil(measured.height)) + 2);
        const auto layout = engine::TextLayout::AtSize(runs, pixels, settings, float(boxW), float(boxH));
        cached_ = engine::TextRenderer::Render(layout, boxW, boxH, outline, underlay);
        cachedKey_ = key;
        cachedPixels_ = pixels;
        // The box's centre sits on the object; keep its size to place the layers.
        cached_.width = boxW;
        cached_.height = boxH;
        if (cached_.ink) Recent().Keep(key, cached_);
    }

    shows_ = true;
    outlineOn_ = outlineOn;
    underlayOn_ = underlayOn;
    outlineColor_ = outline.color;
    underlayColor_ = underlay.color;
}

engine::Affine2 WorldText::LayerQuad(const engine::Image& image) const {
    // Local units per glyph pixel, with the box centred on the object.
    const float unit = size_ / float(std::max(1, cachedPixels_));
    const float w = float(image.Width()) * unit, h = float(image.Height()) * unit;
    // The layer's left and top count pixels from the box's upper left corner, with top going down
    // while local y goes up; hence the flip for top, and top - h for the lower edge. In a box 80
    // pixels wide at 0.00625 units a pixel, a left of 10 gives -0.1875.
    const float left = (float(cached_.left) - float(cached_.width) / 2) * unit;
    const float top = (float(cached_.height) / 2 - float(cached_.top)) * unit;
    return LocalToWorld() * engine::Affine2::Translate({left, top - h}) * engine::Affine2::Scale({w, h});
}

bool WorldText::FrameRows(const engine::Canvas& canvas, int& y0, int& y1) const {
    // Nothing to draw is reported as the empty range 0 to 0.
    if (!shows_ || !cached_.ink) {
        y0 = y1 = 0;
        return true;
    }
    // The three layers are one size.
    const engine::Affine2 m = canvas.Transform() * LayerQuad(*cached_.ink);
    // All four corners are mapped because on a turned object any of them can be the topmost.
    const engine::Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
    return RowsAround(corners, y0, y1);
}

void WorldText::Draw(engine::Canvas& canvas) {
    if (!shows_ || !cached_.ink) return;
    const auto layer = [&](const std::shared_ptr<engine::Image>& image, engine::Color tint) {
        if (!image || tint.a <= 0) return;
        engine::ImageDrawOptions options;
        options.tint = tint;
        canvas.DrawImage(*image, LayerQuad(*image), options);
    };
    canvas.SetBlendMode(GetBlendMode());
    const engine::Color tint = color_ * MaterialTint();
    // Layers go back to front, the ink last. Only the tint's alpha reaches the effects, which keep
    // their own colours: an effect alpha of 0.5 under a tint alpha of 0.4 draws at 0.2.
    if (underlayOn_) layer(cached_.underlay, underlayColor_.WithAlpha(underlayColor_.a * tint.a));
    if (outlineOn_) layer(cached_.outline, outlineColor_.WithAlpha(outlineColor_.a * tint.a));
    layer(cached_.ink, tint);
}

}  // namespace ProjectNembra
