#pragma once
// Turns a text layout into pixels. The glyphs, their outline (the coverage grown by a
// radius) and their soft underlay (the coverage shifted and blurred) come as three white
// coverage images, so that each is tinted with its own colour when drawn and fades cost
// nothing; Composite flattens them into one coloured image.
#include <memory>

#include "engine/platform/Math.h"
#include "engine/ui/TextLayout.h"
#include "engine/video/Image.h"

namespace engine {

struct TextOutline {
    float width = 0;  // pixels; 0 draws none
    Color color = Color::Black();
};

struct TextUnderlay {
    bool enabled = false;
    Color color = Color(0, 0, 0, 0.5f);
    Vec2 offset{2, -2};  // pixels, y up
    float softness = 2;  // blur radius in pixels
};

struct TextStyle {
    Color color = Color::White();
    TextOutline outline;
    TextUnderlay underlay;
};

struct RenderedText {
    std::shared_ptr<Image> ink, outline, underlay;  // the last two null when not asked for
    // The images' top-left corner relative to the box's top-left corner, in pixels with y
    // down: the images cover the box, the text where it spills out of it, and the margins
    // of the outline and the underlay.
    int left = 0, top = 0;
    int width = 1, height = 1;
};

class TextRenderer {
public:
    // Slant of glyphs drawn italic from an upright face: x shift per pixel above the baseline.
    static constexpr float kSlant = 0.2f;

    static RenderedText Render(const TextLayout& layout, int boxWidth, int boxHeight, const TextOutline& outline,
                               const TextUnderlay& underlay);
    // The layers in their colours, underlay beneath outline beneath glyphs.
    static std::shared_ptr<Image> Composite(const RenderedText& text, const TextStyle& style);
};

}  // namespace engine
