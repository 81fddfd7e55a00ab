#pragma once
// Type faces through SDL_ttf. Faces are found on the system from a fallback list per
// style; a style whose face is missing borrows another one (an italic borrows the upright
// face and is slanted when drawn). A face is opened per pixel size and stays open while it
// is among the last few used; a face closed keeps what it measured (advances, kerning,
// line metrics), so that a text fitted again at sizes tried before opens nothing, and is
// opened again only for what it has not measured or drawn (a Font* is good until
// ClearCache). Every glyph is rasterised once per open face, when first drawn, into a
// white image whose alpha is coverage.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

inline FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
inline bool IsBold(FontStyle s) { return (static_cast<int>(s) & 1) != 0; }
inline bool IsItalic(FontStyle s) { return (static_cast<int>(s) & 2) != 0; }

struct Glyph {
    std::shared_ptr<Image> image;  // null for glyphs without ink (spaces)
    // The image's top-left corner relative to the pen on the baseline: x right, y up.
    int offsetX = 0, offsetY = 0;
    int advance = 0;
};

class Font {
public:
    // The face of a style at a pixel size (1..512), opened on first use; null when no face
    // at all could be found (one error line then).
    static Font* Get(FontStyle style, int pixelSize);
    // How many faces stay open at most.
    static constexpr size_t kOpenFaces = 8;
    // The file used for a style, or empty when none of its candidates exists.
    static std::filesystem::path FaceFile(FontStyle style);
    // Replaces the candidate files of a style (tried in order), for tests and content.
    static void SetCandidates(FontStyle style, std::vector<std::filesystem::path> files);
    // Back to the system's usual places.
    static void ResetCandidates();
    // Closes every face and forgets every glyph.
    static void ClearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontStyle Style() const { return style_; }
    int PixelSize() const { return size_; }
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }  // below the baseline, as a positive number
    int LineHeight() const { return lineSkip_; }
    // The face has no slant of its own although italic was asked for: draw it slanted.
    bool NeedsSlant() const { return needsSlant_; }

    // The glyph with its image, rasterised on first use.
    const Glyph& GlyphOf(char32_t c);
    // Only the pen advance: measuring a text (at every size a fit tries) rasterises nothing.
    int Advance(char32_t c) { return Entry(c).glyph.advance; }
    int Kerning(char32_t previous, char32_t c);

private:
    Font(TTF_Font* font, std::filesystem::path file, FontStyle style, int size, bool needsSlant);
    // The open face, opened again when it was closed (null when that fails).
    TTF_Font* Face();
    // Closes the face and lets its glyph images go; the measures stay.
    void Close();
    // Closes the face unused longest (but `keep`) when as many are open as may be.
    static void MakeRoom(const Font* keep);
    struct CachedGlyph {
        Glyph glyph;
        uint32_t shown = 0;  // the character drawn for it ('?' when the face lacks it)
        bool inked = false;  // has a box worth an image
        bool rasterised = false;
    };
    CachedGlyph& Entry(char32_t c);

    TTF_Font* font_;
    std::filesystem::path file_;
    FontStyle style_;
    int size_;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    bool needsSlant_;
    uint64_t lastUse_ = 0;
    std::map<char32_t, CachedGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kerning_;
};

}  // namespace engine
