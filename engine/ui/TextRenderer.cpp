/*
 * Works in float coverage masks from 0 to 1 that share one size and origin, so an index means the
 * same place in each layer. Render measures the box plus overhanging glyphs to fix that size, then
 * stamps the glyphs into an ink mask. The ink is grown into the outline body, and that body, or
 * the plain ink without an outline, is blurred and shifted into the underlay. Composite later
 * stacks the finished images, taking only colours from the style because the shapes are already
 * fixed.
 */
#include "engine/ui/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
// Coverage per pixel, stored row by row from the top; a new mask is empty.
struct Mask {
    int w, h;
    std::vector<float> a;
    Mask(int w_, int h_) : w(w_), h(h_), a(size_t(w_) * h_, 0.0f) {}
    // Reads outside the mask give 0, so Grow and the underlay shift can reach past an edge without
    // checks.
    float At(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[size_t(y) * w + x]; }
    // Unchecked, unlike At: the caller keeps x and y inside the mask.
    float& Ref(int x, int y) { return a[size_t(y) * w + x]; }
};

// Each pixel takes the largest coverage within the radius (a disc).
Mask Grow(const Mask& m, float radius) {
    Mask out(m.w, m.h);
    const int r = static_cast<int>(std::ceil(radius));
    // The disc is worked out once as offsets with weights, then reused for every pixel.
    std::vector<std::pair<int, int>> offsets;
    std::vector<float> weight;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float d = std::sqrt(float(dx * dx + dy * dy));
            if (d > radius + 0.5f) continue;
            offsets.push_back({dx, dy});
            // Full weight up to radius - 0.5, falling to 0 at radius + 0.5. With radius 2, a
            // neighbour 1 pixel away weighs 1, one 2 pixels away 0.5, and the diagonal (2, 2) at
            // 2.83 was skipped above.
            weight.push_back(std::clamp(radius + 0.5f - d, 0.0f, 1.0f));  // soft rim
        }
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (size_t k = 0; k < offsets.size() && best < 1.0f; ++k)
                best = std::max(best, m.At(x + offsets[k].first, y + offsets[k].second) * weight[k]);
            out.Ref(x, y) = best;
        }
    return out;
}

// Three box blurs along each axis: close to a Gaussian of the given radius.
Mask Blur(Mask m, float radius) {
    // Half-width of the box: radius 2 gives lround(1.18) = 1, a box 3 pixels wide. A radius under
    // about 0.85 rounds to 0 and the mask comes back unblurred.
    const int r = std::max(0, static_cast<int>(std::lround(radius / 1.7f)));
    if (r == 0) return m;
    std::vector<float> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int axis = 0; axis < 2; ++axis) {
            const int n = axis == 0 ? m.w : m.h, lines = axis == 0 ? m.h : m.w;
            line.assign(size_t(n), 0.0f);
            for (int l = 0; l < lines; ++l) {
                auto at = [&](int i) -> float& { return axis == 0 ? m.Ref(i, l) : m.Ref(l, i); };
                // The line is copied first because the results overwrite the mask while the window
                // still needs the old values behind it.
                for (int i = 0; i < n; ++i) line[size_t(i)] = at(i);
                float sum = 0;
                for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? line[size_t(i)] : 0.0f;
                for (int i = 0; i < n; ++i) {
                    // The divisor stays 2r + 1 near the borders, so pixels outside count as empty.
                    at(i) = sum / float(2 * r + 1);
                    // Slides the window instead of summing it anew: with r = 1, leaving i = 4 adds
                    // pixel 6 and drops pixel 3.
                    const int add = i + r + 1, drop = i - r;
                    if (add < n) sum += line[size_t(add)];
                    if (drop >= 0) sum -= line[size_t(drop)];
                }
            }
        }
    }
    return m;
}

// Straight-alpha "over" of a colour with coverage onto a pixel.
void Over(Color& dst, Color src, float coverage) {
    const float sa = std::clamp(src.a * coverage, 0.0f, 1.0f);
    // Besides saving work, this keeps oa above 0 for the division below.
    if (sa <= 0) return;
    const float da = dst.a * (1.0f - sa);
    const float oa = sa + da;
    // White at coverage 0.5 over black at alpha 0.5: sa = 0.5, da = 0.25, oa = 0.75, and each
    // channel becomes 0.5 / 0.75 = 0.67.
    dst = {(src.r * sa + dst.r * da) / oa, (src.g * sa + dst.g * da) / oa, (src.b * sa + dst.b * da) / oa, oa};
}
}  // namespace

static std::shared_ptr<Image> ToImage(const Mask& m) {
    auto image = Image::Create(m.w, m.h);
    uint32_t* out = image->Pixels();
    for (size_t i = 0; i < m.a.size(); ++i) {
        // Coverage 0.5 rounds to 128 and fills all four bytes, as premultiplied white has colour
        // equal to alpha.
        const auto v = static_cast<uint32_t>(std::lround(std::clamp(m.a[i], 0.0f, 1.0f) * 255.0f));
        out[i] = (v << 24) | (v << 16) | (v << 8) | v;  // white, premultiplied
    }
    image->MarkChanged();
    return image;
}

RenderedText TextRenderer::Render(const TextLayout& layout, int boxWidth, int boxHeight, const TextOutline& outlineFx,
                                  const TextUnderlay& under) {
    const float outline = std::max(0.0f, outlineFx.width);
    // An outline of 1.5 gives 2 + 1 = 3; an underlay with softness 2 and offset (2, -2) adds 4
    // more, on all sides alike.
    int margin = static_cast<int>(std::ceil(outline)) + 1;
    if (under.enabled)
        margin += static_cast<int>(
            std::ceil(std::max(0.0f, under.softness) + std::max(std::fabs(under.offset.x), std::fabs(under.offset.y))));
    // The box and wherever the text reaches beyond it.
    float x0 = 0, y0 = 0, x1 = float(std::max(1, boxWidth)), y1 = float(std::max(1, boxHeight));
    // Without a font the glyph is measured by rough shares of the size, though the drawing loop
    // below skips it.
    for (const PlacedGlyph& g : layout.glyphs) {
        Font* font = Font::Get(g.style, layout.fontSize);
        const float ascent = font ? float(font->Ascent()) : layout.fontSize * 0.8f;
        const float descent = font ? float(font->Descent()) : layout.fontSize * 0.2f;
        const float advance = font ? float(font->Advance(g.c)) : layout.fontSize * 0.55f;
        x0 = std::min(x0, g.x);
        x1 = std::max(x1, g.x + advance + (font && font->NeedsSlant() ? ascent * kSlant : 0.0f));
        y0 = std::min(y0, g.baseline - ascent);
        y1 = std::max(y1, g.baseline + descent);
    }
    RenderedText out;
    // Since x0 and y0 start at 0 and only shrink, left and top are negative. A box 100 wide with
    // no overhang and margin 1 gives left = -1 and width = 102.
    out.left = static_cast<int>(std::floor(x0)) - margin;
    out.top = static_cast<int>(std::floor(y0)) - margin;
    out.width = static_cast<int>(std::ceil(x1)) + margin - out.left;
    out.height = static_cast<int>(std::ceil(y1)) + margin - out.top;
    const int w = out.width, h = out.height;

    Mask ink(w, h);
    for (const PlacedGlyph& g : layout.glyphs) {
        Font* font = Font::Get(g.style, layout.fontSize);
        if (!font) continue;
        const Glyph& glyph = font->GlyphOf(g.c);
        if (!glyph.image) continue;
        const Image& img = *glyph.image;
        const float slant = font->NeedsSlant() ? kSlant : 0.0f;
        // The pen is rounded to a whole pixel, and subtracting out.left turns box coordinates into
        // image coordinates.
        const int left = static_cast<int>(std::lround(g.x)) + glyph.offsetX - out.left;
        const int top = static_cast<int>(std::lround(g.baseline)) - glyph.offsetY - out.top;
        for (int y = 0; y < img.Height(); ++y) {
            const int dy = top + y;
            if (dy < 0 || dy >= h) continue;
            // Height above the baseline of this row, for the slant.
            const float shift = slant * static_cast<float>(glyph.offsetY - y);
            // Floor rather than truncation, because slanted rows below the baseline shift left:
            // -0.4 gives whole = -1 and frac = 0.6, so frac stays in 0..1.
            const int whole = static_cast<int>(std::floor(shift));
            const float frac = shift - static_cast<float>(whole);
            const uint32_t* row = img.Pixels() + size_t(y) * img.Width();
            // Starting at -1 yields one column more than the glyph has, room for the part of its
            // last pixel that a fractional shift pushes right.
            for (int x = -1; x < img.Width(); ++x) {
                // Resample the row at the fractional shift (a plain copy without slant).
                const float a0 = x >= 0 ? float(row[x] >> 24) / 255.0f : 0.0f;
                const float a1 = x + 1 < img.Width() ? float(row[x + 1] >> 24) / 255.0f : 0.0f;
                // A row 7 pixels above the baseline shifts by 1.4: each target takes 0.6 of its
                // own source pixel and 0.4 of the one to its left.
                const float cov = slant > 0 ? a0 * frac + a1 * (1.0f - frac) : a1;
                const int dx = left + x + 1 + whole;
                if (cov <= 0 || dx < 0 || dx >= w) continue;
                float& d = ink.Ref(dx, dy);
                // The larger coverage wins where glyphs overlap, so shared edges do not add up.
                d = std::min(1.0f, std::max(d, cov));
            }
        }
    }
    out.ink = ToImage(ink);
    // The grown body includes the glyphs' interior, so the outline layer has to lie beneath the
    // ink.
    const Mask body = outline > 0 ? Grow(ink, outline) : ink;
    if (outline > 0) out.outline = ToImage(body);
    if (under.enabled) {
        const Mask soft = Blur(body, std::max(0.0f, under.softness));
        Mask shifted(w, h);
        // The offset has y up and image rows run down, hence the minus: (2, -2) moves the underlay
        // 2 right and 2 down.
        const int ox = static_cast<int>(std::lround(under.offset.x)),
                  oy = static_cast<int>(std::lround(-under.offset.y));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) shifted.Ref(x, y) = soft.At(x - ox, y - oy);
        out.underlay = ToImage(shifted);
    }
    return out;
}

std::shared_ptr<Image> TextRenderer::Composite(const RenderedText& text, const TextStyle& style) {
    auto image = Image::Create(text.width, text.height);
    const size_t n = size_t(image->Width()) * image->Height();
    std::vector<Color> px(n, Color::Clear());
    auto layer = [&](const std::shared_ptr<Image>& mask, Color c) {
        // Null layers are skipped, as are those of another size, because one index runs over both
        // the mask and px.
        if (!mask || mask->Width() != image->Width() || mask->Height() != image->Height()) return;
        for (size_t i = 0; i < n; ++i) Over(px[i], c, float(mask->Pixels()[i] >> 24) / 255.0f);
    };
    layer(text.underlay, style.underlay.color);
    layer(text.outline, style.outline.color);
    layer(text.ink, style.color);
    // Blending was done in straight alpha; the image takes premultiplied pixels.
    for (size_t i = 0; i < n; ++i) image->Pixels()[i] = Image::PackPremultiplied(px[i]);
    image->MarkChanged();
    return image;
}

}  // namespace engine
