#pragma once
// Places styled text in a box, in pixels: lines broken at spaces to the box width (a word
// longer than a line is broken between letters), explicit "\n" breaks, horizontal and
// vertical alignment, and an automatic size: the largest whole pixel size between a
// minimum and a maximum at which the text fits the box.
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
    int fontSize = 36;
    bool autoSize = false;
    int minSize = 12, maxSize = 72;  // used with autoSize
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float lineSpacing = 1.0f;  // times the face's line height
};

struct PlacedGlyph {
    char32_t c = 0;
    FontStyle style = FontStyle::Normal;
    // The pen on the baseline, from the box's top-left corner, y down.
    float x = 0, baseline = 0;
};

struct TextLine {
    size_t first = 0, count = 0;  // glyphs of the line
    float width = 0;
};

struct TextLayout {
    int fontSize = 0;
    std::vector<PlacedGlyph> glyphs;  // every glyph but spaces at line ends and breaks
    std::vector<TextLine> lines;
    float width = 0, height = 0;  // of the laid-out text
    bool fits = true;             // inside the box, and no word broken between letters

    // Lays out at settings.fontSize, or at the best size when autoSize is on.
    static TextLayout Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, float boxWidth,
                            float boxHeight);
    // Lays out at one size.
    static TextLayout AtSize(const std::vector<TextRun>& runs, int size, const TextLayoutSettings& settings,
                             float boxWidth, float boxHeight);
};

}  // namespace engine
