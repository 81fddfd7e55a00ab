/*
 * Splits tagged UTF-8 text into runs of one style. The bytes are first decoded to code points, so
 * the tag scan and the runs work on whole characters; Strip joins the runs again and encodes them.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

std::u32string RichText::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The high bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110
        // three. A stray continuation byte gives -1.
        const int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // Also catches a sequence cut off by the end of the string, so the loop below can index
        // without a check.
        if (extra < 0 || i + size_t(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload bits: E2 82 AC gives 2, then 0x82, then
        // 0x20AC.
        char32_t c = b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (cb & 0x3F);
        }
        // Surrogates and values past the last code point are refused too. Only one byte is
        // skipped, so the text after a broken sequence survives: E2 41 42 gives U+FFFD, A, B.
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(extra) + 1;
    }
    return out;
}

// Splits a code point into groups of six bits behind a lead byte that shows the length: 0x20AC
// becomes E2 82 AC.
std::string RichText::Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::vector<TextRun> RichText::Parse(std::string_view utf8, bool tags, FontStyle base) {
    const std::u32string text = Decode(utf8);
    std::vector<TextRun> runs;
    if (!tags) {
        if (!text.empty()) runs.push_back({text, base});
        return runs;
    }
    // Depths instead of flags let tags nest: after two opening bold tags, one closing tag leaves
    // the text bold. A bold base starts at 1, so a lone closing tag ends it.
    int bold = IsBold(base) ? 1 : 0, italic = IsItalic(base) ? 1 : 0;
    std::u32string current;
    // Must run before a depth changes, because it gives the collected text the style of the
    // current depths. It joins text of the same style, as around an empty tag pair, so
    // neighbouring runs differ in style.
    auto flush = [&] {
        if (current.empty()) return;
        const FontStyle style = MakeFontStyle(bold > 0, italic > 0);
        if (!runs.empty() && runs.back().style == style) runs.back().text += current;
        else runs.push_back({current, style});
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            // A known tag is "<b>", "</b>", "<i>" or "</i>" in either case.
            const bool closing = i + 1 < text.size() && text[i + 1] == U'/';
            const size_t letter = i + (closing ? 2 : 1);
            if (letter + 1 < text.size() && text[letter + 1] == U'>') {
                const char32_t l = text[letter];
                int* depth = (l == U'b' || l == U'B') ? &bold : (l == U'i' || l == U'I') ? &italic : nullptr;
                if (depth) {
                    if (!closing) {
                        flush();
                        ++*depth;
                    } else if (*depth > 0) {
                        flush();
                        --*depth;
                    }
                    // Leaves i on the closing bracket, which the loop's increment then passes.
                    i = letter + 1;
                    continue;
                }
            }
        }
        current.push_back(text[i]);
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view utf8) {
    std::u32string all;
    for (const TextRun& r : Parse(utf8)) all += r.text;
    return Encode(all);
}

}  // namespace engine
