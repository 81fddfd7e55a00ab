/*
 * Finds font files for four styles, opens them through SDL_ttf and caches what text drawing needs:
 * metrics, glyph images and kerning. Get returns one Font per style and pixel size, and the object
 * stays in the map even while its SDL_ttf handle is closed to limit how many are open. Glyph and
 * kerning queries that miss the cache obtain the handle through Face, which reopens it when needed
 * and marks the font as used. ClearCache, also run whenever the candidate files change, destroys
 * these objects, so pointers from Get do not outlive it.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
const char* kFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu/",
                          "/usr/share/fonts/truetype/liberation/", "/usr/share/fonts/truetype/freefont/"};

// The style's numeric value picks the row, so the rows must stay in enum order. A name is paired
// with all folders before the next name, which ranks the family above the folder.
std::vector<fs::path> DefaultCandidates(FontStyle style) {
    static const std::array<std::vector<const char*>, 4> names = {{
        {"DejaVuSans.ttf", "LiberationSans-Regular.ttf", "FreeSans.ttf"},
        {"DejaVuSans-Bold.ttf", "LiberationSans-Bold.ttf", "FreeSansBold.ttf"},
        {"DejaVuSans-Oblique.ttf", "LiberationSans-Italic.ttf", "FreeSansOblique.ttf"},
        {"DejaVuSans-BoldOblique.ttf", "LiberationSans-BoldItalic.ttf", "FreeSansBoldOblique.ttf"},
    }};
    std::vector<fs::path> out;
    for (const char* name : names[size_t(style)])
        for (const char* folder : kFolders) out.emplace_back(fs::path(folder) / name);
    return out;
}

struct Faces {
    std::array<std::vector<fs::path>, 4> candidates{
        DefaultCandidates(FontStyle::Normal), DefaultCandidates(FontStyle::Bold), DefaultCandidates(FontStyle::Italic),
        DefaultCandidates(FontStyle::BoldItalic)};
    std::map<std::pair<int, int>, std::unique_ptr<Font>> open;  // every face made, open or closed
    size_t handles = 0;                                         // faces open now
    uint64_t uses = 0;  // stamps each face's last use, to close the one unused longest
    std::array<bool, 4> reported{};
    bool ttfReady = false;
};
Faces& F() {
    static Faces f;
    return f;
}

bool EnsureTtf() {
    Faces& f = F();
    if (f.ttfReady) return true;
    if (TTF_Init() != 0) {
        Log::Error("Font: SDL_ttf cannot start: ", TTF_GetError());
        return false;
    }
    f.ttfReady = true;
    return true;
}
}  // namespace

fs::path Font::FaceFile(FontStyle style) {
    std::error_code ec;
    for (const fs::path& p : F().candidates[size_t(style)])
        if (fs::is_regular_file(p, ec)) return p;
    return {};
}

void Font::SetCandidates(FontStyle style, std::vector<fs::path> files) {
    ClearCache();
    F().candidates[size_t(style)] = std::move(files);
    F().reported = {};
}

void Font::ResetCandidates() {
    ClearCache();
    for (int s = 0; s < 4; ++s) F().candidates[size_t(s)] = DefaultCandidates(static_cast<FontStyle>(s));
    F().reported = {};
}

void Font::ClearCache() {
    F().open.clear();
    // The destructor closes a handle without touching the count, so it is reset here.
    F().handles = 0;
}

// Frees at most one handle, enough because an open adds just one. Fonts already closed are passed
// over, as closing them would free nothing.
void Font::MakeRoom(const Font* keep) {
    Faces& f = F();
    if (f.handles < kOpenFaces) return;
    Font* oldest = nullptr;
    for (auto& entry : f.open) {
        Font* font = entry.second.get();
        if (font != keep && font->font_ && (!oldest || font->lastUse_ < oldest->lastUse_)) oldest = font;
    }
    if (oldest) oldest->Close();
}

Font* Font::Get(FontStyle style, int pixelSize) {
    // Clamping before the key is built makes out-of-range sizes share an entry: 600 and 512 give
    // the same Font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    Faces& f = F();
    const auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = f.open.find(key); it != f.open.end()) {
        it->second->lastUse_ = ++f.uses;
        return it->second.get();
    }
    if (!EnsureTtf()) return nullptr;

    // The style's own face, else the nearest one that exists: same weight upright, then
    // the regular face.
    fs::path file = FaceFile(style);
    bool slant = false;
    if (file.empty()) {
        if (!f.reported[size_t(style)]) {
            Log::Error("Font: no face for style ", static_cast<int>(style), "; using a substitute");
            f.reported[size_t(style)] = true;
        }
        const FontStyle upright = IsBold(style) ? FontStyle::Bold : FontStyle::Normal;
        file = FaceFile(upright);
        if (file.empty()) file = FaceFile(FontStyle::Normal);
        // The slant is recorded for the substitute: a missing bold italic falls back to bold, then
        // regular, and is marked as needing a slant either way.
        slant = IsItalic(style);
        if (file.empty()) return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        Log::Error("Font: cannot open ", file.string(), ": ", TTF_GetError());
        return nullptr;
    }
    // A face with its glyphs holds a few hundred kilobytes, and fitting a text to its box
    // tries many sizes: only the faces used last stay open.
    MakeRoom(nullptr);
    auto* made = new Font(font, file, style, pixelSize, slant);
    ++f.handles;
    made->lastUse_ = ++f.uses;
    f.open.emplace(key, std::unique_ptr<Font>(made));
    return made;
}

Font::Font(TTF_Font* font, std::filesystem::path file, FontStyle style, int size, bool needsSlant)
    : font_(font), file_(std::move(file)), style_(style), size_(size), needsSlant_(needsSlant) {
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    ascent_ = TTF_FontAscent(font_);
    descent_ = -TTF_FontDescent(font_);
    // These metrics are stored, so they remain available while the handle is closed. An ascent of
    // 15 and descent of 4 with a reported skip of 18 give 19, so neighbouring lines do not
    // overlap.
    lineSkip_ = std::max(TTF_FontLineSkip(font_), ascent_ + descent_);
}

Font::~Font() {
    // A face must not be closed after TTF_Quit has shut the library down.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

void Font::Close() {
    if (!font_) return;
    if (TTF_WasInit()) TTF_CloseFont(font_);
    font_ = nullptr;
    --F().handles;
    // Images go with the handle, but advances and kerning stay, so measuring known text needs no
    // reopening. Clearing rasterised makes GlyphOf draw the image again.
    for (auto& entry : glyphs_) {
        entry.second.glyph.image.reset();
        entry.second.rasterised = false;
    }
}

TTF_Font* Font::Face() {
    lastUse_ = ++F().uses;
    if (font_) return font_;
    MakeRoom(this);
    font_ = TTF_OpenFont(file_.string().c_str(), size_);
    if (!font_) {
        Log::Error("Font: cannot open ", file_.string(), " again: ", TTF_GetError());
        return nullptr;
    }
    ++F().handles;
    // Hinting belongs to the handle, so a reopened one needs it set again to match the glyphs
    // measured earlier.
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    return font_;
}

Font::CachedGlyph& Font::Entry(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    CachedGlyph e;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    Uint32 ch = static_cast<Uint32>(c);
    if (TTF_Font* face = Face()) {
        if (!TTF_GlyphIsProvided32(face, ch)) ch = '?';
        if (TTF_GlyphMetrics32(face, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) e.glyph.advance = advance;
    }
    e.shown = ch;
    e.inked = maxx > minx && maxy > miny && c != ' ';
    return glyphs_.emplace(c, std::move(e)).first->second;
}

const Glyph& Font::GlyphOf(char32_t c) {
    CachedGlyph& e = Entry(c);
    if (e.rasterised) return e.glyph;
    // Set before drawing, so a glyph that fails to render is not tried again at each call.
    e.rasterised = true;
    // SDL_ttf draws the glyph from the pen position with the face's ascent at the top.
    TTF_Font* face = e.inked ? Face() : nullptr;
    if (face) {
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(face, e.shown, SDL_Color{255, 255, 255, 255})) {
            e.glyph.image = Image::FromSurface(s);
            e.glyph.offsetX = 0;
            e.glyph.offsetY = ascent_;
            SDL_FreeSurface(s);
        }
    }
    return e.glyph;
}

int Font::Kerning(char32_t previous, char32_t c) {
    if (!previous) return 0;
    const auto key = std::make_pair(previous, c);
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    TTF_Font* face = Face();
    // Not cached, so the pair is looked up again once the face can be opened.
    if (!face) return 0;
    const int k = TTF_GetFontKerningSizeGlyphs32(face, static_cast<Uint32>(previous), static_cast<Uint32>(c));
    kerning_.emplace(key, k);
    return k;
}

}  // namespace engine
