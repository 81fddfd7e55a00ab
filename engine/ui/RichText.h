#pragma once
// Text with simple style tags: <B>...</B> bold and <I>...</I> italic (either case, nested
// freely). Any other tag, and a "<" that does not start a known tag, stays in the text as
// written; a closing tag with nothing open is dropped; an unclosed tag runs to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

struct TextRun {
    std::u32string text;
    FontStyle style = FontStyle::Normal;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs of one style each, in order; empty runs are left out. With tags off, the whole
    // text is one run of the base style.
    static std::vector<TextRun> Parse(std::string_view utf8, bool tags = true, FontStyle base = FontStyle::Normal);
    // The text without its tags (what Parse would show).
    static std::string Strip(std::string_view utf8);

    // UTF-8 to code points; malformed bytes become U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
};

}  // namespace engine
