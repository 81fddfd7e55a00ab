#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct Char {
    char32_t c;
    FontStyle style;
};

// Pen advance of a character after another (kerning only within one style), with a
// rough stand-in when no face exists at all.
struct Measure {
    int size;
    float Advance(const Char& ch, const Char* previous) const {
        Font* font = Font::Get(ch.style, size);
        if (!font) return ch.c == U' ' ? size * 0.3f : size * 0.55f;
        float a = static_cast<float>(font->Advance(ch.c));
        if (previous && previous->style == ch.style) a += static_cast<float>(font->Kerning(previous->c, ch.c));
        return a;
    }
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
}  // namespace

TextLayout TextLayout::AtSize(const std::vector<TextRun>& runs, int size, const TextLayoutSettings& settings,
                              float boxWidth, float boxHeight) {
    size = std::max(1, size);
    TextLayout out;
    out.fontSize = size;
    std::vector<Char> chars;
    for (const TextRun& run : runs)
        for (char32_t c : run.text)
            if (c != U'\r') chars.push_back({c == U'\t' ? U' ' : c, run.style});

    const Measure m{size};
    Font* regular = Font::Get(FontStyle::Normal, size);
    const float ascent = regular ? static_cast<float>(regular->Ascent()) : size * 0.8f;
    const float lineHeight =
        (regular ? static_cast<float>(regular->LineHeight()) : size * 1.2f) * std::max(0.1f, settings.lineSpacing);
    const bool wrap = settings.wrap && boxWidth > 0;

    // Lines as lists of (char index, x). Spaces between words are placed only when a word
    // follows on the same line, so no line starts or ends with the spaces of a wrap.
    struct Line {
        std::vector<std::pair<size_t, float>> placed;
        float width = 0;
    };
    std::vector<Line> lines;
    const float limit = boxWidth + 0.5f;
    size_t i = 0;
    while (true) {
        // One paragraph: up to the next "\n" or the end.
        size_t paragraphEnd = i;
        while (paragraphEnd < chars.size() && chars[paragraphEnd].c != U'\n') ++paragraphEnd;
        Line line;
        float pen = 0;
        const Char* previous = nullptr;
        std::vector<size_t> pendingSpaces;
        auto finish = [&] {
            line.width = pen;
            lines.push_back(std::move(line));
            line = Line{};
            pen = 0;
            previous = nullptr;
            pendingSpaces.clear();
        };
        size_t k = i;
        while (k < paragraphEnd) {
            if (IsSpace(chars[k].c)) {
                for (; k < paragraphEnd && IsSpace(chars[k].c); ++k) pendingSpaces.push_back(k);
                continue;
            }
            size_t end = k;
            while (end < paragraphEnd && !IsSpace(chars[end].c)) ++end;
            float spaces = 0;
            for (size_t sp : pendingSpaces) spaces += m.Advance(chars[sp], nullptr);
            float word = 0;
            for (size_t c = k; c < end; ++c) word += m.Advance(chars[c], c > k ? &chars[c - 1] : nullptr);
            const bool hasWord = !line.placed.empty();
            if (wrap && hasWord && pen + spaces + word > limit) {
                finish();
            } else {
                // Spaces before the first word of a paragraph indent it.
                for (size_t sp : pendingSpaces) {
                    line.placed.push_back({sp, pen});
                    pen += m.Advance(chars[sp], nullptr);
                }
                pendingSpaces.clear();
            }
            for (size_t c = k; c < end; ++c) {
                const float a = m.Advance(chars[c], previous);
                if (wrap && pen > 0 && pen + a > limit) {
                    // A word wider than the box: break it between letters.
                    if (c > k) out.fits = false;
                    finish();
                }
                const float adv = m.Advance(chars[c], previous);
                line.placed.push_back({c, pen});
                pen += adv;
                previous = &chars[c];
            }
            k = end;
        }
        // Spaces at the end of a paragraph are dropped.
        finish();
        if (paragraphEnd >= chars.size()) break;
        i = paragraphEnd + 1;
    }
    // A line's width ends at its last glyph's advance; trim spaces left at the end.
    for (Line& line : lines) {
        while (!line.placed.empty() && IsSpace(chars[line.placed.back().first].c)) line.placed.pop_back();
        line.width = line.placed.empty()
                         ? 0.0f
                         : line.placed.back().second + m.Advance(chars[line.placed.back().first], nullptr);
    }

    out.height = lineHeight * static_cast<float>(lines.size());
    for (const Line& line : lines) out.width = std::max(out.width, line.width);
    float top = 0;
    if (settings.vertical == VerticalAlign::Middle) top = (boxHeight - out.height) * 0.5f;
    else if (settings.vertical == VerticalAlign::Bottom) top = boxHeight - out.height;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float left = 0;
        if (settings.horizontal == HorizontalAlign::Center) left = (boxWidth - line.width) * 0.5f;
        else if (settings.horizontal == HorizontalAlign::Right) left = boxWidth - line.width;
        TextLine tl;
        tl.first = out.glyphs.size();
        tl.width = line.width;
        const float baseline = top + lineHeight * static_cast<float>(l) + ascent;
        for (auto [idx, x] : line.placed) out.glyphs.push_back({chars[idx].c, chars[idx].style, left + x, baseline});
        tl.count = out.glyphs.size() - tl.first;
        out.lines.push_back(tl);
    }
    if (boxWidth > 0 && out.width > boxWidth + 0.5f) out.fits = false;
    if (boxHeight > 0 && out.height > boxHeight + 0.5f) out.fits = false;
    return out;
}

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float boxWidth,
                             float boxHeight) {
    if (!settings.autoSize) return AtSize(runs, settings.fontSize, settings, boxWidth, boxHeight);
    int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
    int hi = std::max(lo, settings.maxSize);
    // Fitting is taken to shrink monotonically with size: find the largest size that fits.
    TextLayout best = AtSize(runs, lo, settings, boxWidth, boxHeight);
    if (!best.fits) return best;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        TextLayout attempt = AtSize(runs, mid, settings, boxWidth, boxHeight);
        if (attempt.fits) {
            lo = mid;
            best = std::move(attempt);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
