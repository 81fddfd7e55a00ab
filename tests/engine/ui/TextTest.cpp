/*
 * Checks the way from marked-up text to pixels: RichText splits a string into styled runs,
 * TextLayout places their glyphs in lines within a box, and TextRenderer draws the layout into
 * images. Fonts come from a cache shared by the whole process, so the tests that replace the
 * italic candidates or the log sink put them back. The last tests push a face out of the set of
 * open ones and check that measures and pictures stay the same. Expected sizes are mostly
 * relations and not fixed numbers, since the glyph shapes depend on the system font.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRenderer.h"

using namespace engine;

namespace {

// Parses with tags off, so the text reaches the layout as written.
std::vector<TextRun> Plain(const std::string& s) { return RichText::Parse(s, false); }

// Leaves spaces out because wrapping may drop the one at a break; the other glyphs must survive
// any layout, so their count can be compared.
size_t InkCount(const TextLayout& l) {
    size_t n = 0;
    for (const PlacedGlyph& g : l.glyphs) n += g.c != U' ';
    return n;
}

// Sums the alpha held in the top byte of each pixel, scaled so that an opaque pixel adds 1. The
// result reads as an area in pixels, with soft edges counted in part.
float Coverage(const Image& img) {
    float sum = 0;
    for (int i = 0; i < img.Width() * img.Height(); ++i) sum += float(img.Pixels()[i] >> 24) / 255.0f;
    return sum;
}

TEST(RichTextTest, TagsBecomeStyledRunsAndEverythingElseStays) {
    const FontStyle N = FontStyle::Normal, B = FontStyle::Bold, I = FontStyle::Italic, BI = FontStyle::BoldItalic;
    struct Case {
        const char* text;
        std::vector<std::pair<std::u32string, FontStyle>> runs;
    };
    // Tags match in either case and nest, so x<i>y inside bold gives a bold run and then a bold
    // italic one. A dropped closing tag does not split the run around it, and a tag pair with
    // nothing inside leaves no run.
    const Case cases[] = {
        {"Give us <B>5 stars</B> and", {{U"Give us ", N}, {U"5 stars", B}, {U" and", N}}},
        {"<b>x<i>y</I></B>z", {{U"x", B}, {U"y", BI}, {U"z", N}}},
        {"<I>lean</I>", {{U"lean", I}}},
        {"a <3 b", {{U"a <3 b", N}}},                              // not a tag
        {"<color=red>x</color>", {{U"<color=red>x</color>", N}}},  // unknown tag shown
        {"<B>never closed", {{U"never closed", B}}},               // runs to the end
        {"stray </B>close", {{U"stray close", N}}},                // closing nothing: dropped
        {"ends with <I", {{U"ends with <I", N}}},
        {"<B></B>", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<TextRun> runs = RichText::Parse(c.text);
        // Stops here on a mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_TRUE(runs[i].text == c.runs[i].first) << i;
            EXPECT_EQ(runs[i].style, c.runs[i].second) << i;
        }
    }
    EXPECT_EQ(RichText::Strip("Give us <B>5 stars</B>!"), "Give us 5 stars!");
    // With tags off the text is shown as written.
    ASSERT_EQ(RichText::Parse("<B>x</B>", false).size(), 1u);
    EXPECT_TRUE(RichText::Parse("<B>x</B>", false)[0].text == U"<B>x</B>");
}

TEST(RichTextTest, Utf8RoundTripsAndBadBytesAreReplaced) {
    // The sample mixes UTF-8 sequences of one, two, three and four bytes.
    EXPECT_EQ(RichText::Encode(RichText::Decode("Ünïcødé ✓ 😀")), "Ünïcødé ✓ 😀");
    // The literal is split because a hex escape takes in all hex digits that follow; written
    // together, the b would become part of the escape.
    EXPECT_TRUE(RichText::Decode("a\xFF"
                                 "b") == U"a\uFFFDb");
    // These are the first two bytes of a three-byte sequence. Each leftover byte gets its own
    // replacement character, so two are expected.
    EXPECT_TRUE(RichText::Decode("cut\xE2\x9C") == U"cut\uFFFD\uFFFD");
}

class TextLayoutTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can use the size 32
    // font without checking for null.
    void SetUp() override { ASSERT_NE(Font::Get(FontStyle::Normal, 32), nullptr) << "no system font"; }
    const std::string sentence = "The quick brown fox jumps over the lazy dog again and again";
};

TEST_F(TextLayoutTest, WrapsAtTheBoxWidthWithoutLosingWords) {
    TextLayoutSettings s;
    s.fontSize = 32;
    s.wrap = false;
    // With wrapping off, a box of zero does not limit the line, so this gives the natural width of
    // the sentence.
    const TextLayout oneLine = TextLayout::Build(Plain(sentence), s, 0, 0);
    ASSERT_EQ(oneLine.lines.size(), 1u);
    s.wrap = true;
    // At 0.4 of the natural width the sentence needs at least 1 / 0.4 = 2.5 lines, hence three or
    // more.
    const float box = oneLine.width * 0.4f;
    const TextLayout wrapped = TextLayout::Build(Plain(sentence), s, box, 1000);
    EXPECT_GE(wrapped.lines.size(), 3u);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(InkCount(wrapped), InkCount(oneLine));
    for (const TextLine& line : wrapped.lines) {
        EXPECT_LE(line.width, box + 0.5f);
        // An empty line would have no glyph at line.first, so this must hold before the two
        // lookups below.
        ASSERT_GT(line.count, 0u);
        EXPECT_NE(wrapped.glyphs[line.first].c, U' ');  // no line starts with a wrap's space
        EXPECT_FLOAT_EQ(wrapped.glyphs[line.first].x, 0.0f);
    }
    // Lines step down by the line height.
    EXPECT_GT(wrapped.glyphs[wrapped.lines[1].first].baseline, wrapped.glyphs[0].baseline);
    EXPECT_NEAR(wrapped.height, float(wrapped.lines.size()) * Font::Get(FontStyle::Normal, 32)->LineHeight(), 0.01f);
}

TEST_F(TextLayoutTest, ExplicitBreaksAndOverlongWords) {
    TextLayoutSettings s;
    s.fontSize = 32;
    // The empty line between the two adjacent breaks counts as well: one, two, nothing, four.
    EXPECT_EQ(TextLayout::Build(Plain("one\ntwo\n\nfour"), s, 1000, 1000).lines.size(), 4u);
    const TextLayout longWord = TextLayout::Build(Plain("Supercalifragilistic"), s, 100, 1000);
    EXPECT_GT(longWord.lines.size(), 1u);
    // Every piece stays within the box, yet fits is false: having to cut a word counts as not
    // fitting. That lets a search for a size reject such a result.
    EXPECT_FALSE(longWord.fits);  // broken between letters
    EXPECT_EQ(InkCount(longWord), 20u);
    for (const TextLine& line : longWord.lines) EXPECT_LE(line.width, 100.5f);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    TextLayoutSettings s;
    s.fontSize = 32;
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
    };
    const float W = 600, H = 300;
    // Each pair sets one value per axis, so three layouts cover all the cases of both switches.
    for (Case c :
         {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Center, VerticalAlign::Middle},
          Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextLayout l = TextLayout::Build(Plain("Hello"), s, W, H);
        ASSERT_EQ(l.lines.size(), 1u);
        const float left = l.glyphs.front().x, right = left + l.lines[0].width;
        // Layout y runs downwards, so the top of the line is its baseline minus the ascent.
        const float top = l.glyphs.front().baseline - Font::Get(FontStyle::Normal, 32)->Ascent();
        const float bottom = top + l.height;
        switch (c.h) {
            case HorizontalAlign::Left: EXPECT_FLOAT_EQ(left, 0); break;
            case HorizontalAlign::Center: EXPECT_NEAR(left, W - right, 0.01f); break;
            case HorizontalAlign::Right: EXPECT_NEAR(right, W, 0.01f); break;
        }
        switch (c.v) {
            case VerticalAlign::Top: EXPECT_NEAR(top, 0, 0.01f); break;
            case VerticalAlign::Middle: EXPECT_NEAR(top, H - bottom, 0.01f); break;
            case VerticalAlign::Bottom: EXPECT_NEAR(bottom, H, 0.01f); break;
        }
    }
}

TEST_F(TextLayoutTest, AutoSizeFindsTheLargestSizeThatFits) {
    TextLayoutSettings s;
    s.autoSize = true;
    s.minSize = 10;
    s.maxSize = 120;
    const float W = 400, H = 150;
    const TextLayout best = TextLayout::Build(Plain(sentence), s, W, H);
    EXPECT_TRUE(best.fits);
    // Strictly between the limits, so the search had to settle on a size by itself and was not
    // just stopped at an end.
    EXPECT_GT(best.fontSize, s.minSize);
    EXPECT_LT(best.fontSize, s.maxSize);
    EXPECT_LE(best.height, H);
    // AtSize lays the text out at the given size without searching. One size larger must fail, or
    // best was not the largest.
    EXPECT_FALSE(TextLayout::AtSize(Plain(sentence), best.fontSize + 1, s, W, H).fits);
    // Short text in a large box takes the largest size; text that never fits the smallest.
    EXPECT_EQ(TextLayout::Build(Plain("Hi"), s, 2000, 2000).fontSize, 120);
    EXPECT_EQ(TextLayout::Build(Plain(sentence), s, 30, 10).fontSize, 10);
}

TEST_F(TextLayoutTest, BoldIsWiderThanRegular) {
    TextLayoutSettings s;
    s.fontSize = 40;
    const float regular = TextLayout::Build(RichText::Parse("Wide words"), s, 0, 0).width;
    const float bold = TextLayout::Build(RichText::Parse("<B>Wide words</B>"), s, 0, 0).width;
    EXPECT_GT(bold, regular);
}

TEST_F(TextLayoutTest, RenderingInksTheGlyphsAndTheEffectsSpreadThem) {
    TextLayoutSettings s;
    s.fontSize = 40;
    const TextLayout l = TextLayout::Build(Plain("Ab"), s, 200, 60);
    const RenderedText plain = TextRenderer::Render(l, 200, 60, {}, {});
    // The ink is dereferenced below, so a null has to end the test here. Effects that were not
    // asked for come back as null images.
    ASSERT_NE(plain.ink, nullptr);
    EXPECT_EQ(plain.outline, nullptr);
    EXPECT_EQ(plain.underlay, nullptr);
    EXPECT_GT(Coverage(*plain.ink), 100.0f);
    const RenderedText fx = TextRenderer::Render(l, 200, 60, {3, Color::Black()}, {true, Color::Black(), {4, -4}, 2});
    ASSERT_TRUE(fx.outline && fx.underlay);
    EXPECT_GT(Coverage(*fx.outline), Coverage(*fx.ink) * 1.3f);
    EXPECT_GT(Coverage(*fx.underlay), Coverage(*fx.ink));
    auto flat =
        TextRenderer::Composite(fx, {Color(1, 0, 0, 1), {3, Color::Black()}, {true, Color::Black(), {4, -4}, 2}});
    EXPECT_EQ(flat->Width(), fx.width);
}

TEST(FontTest, MissingItalicFaceIsSlantedFromTheUprightOne) {
    std::vector<std::string> errors;
    // The sink writes into the local errors list by reference, so the previous sink must be back
    // before this test returns.
    auto previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    Font::SetCandidates(FontStyle::Italic, {"/nonexistent/Italic.ttf"});
    Font* italic = Font::Get(FontStyle::Italic, 30);
    ASSERT_NE(italic, nullptr);
    EXPECT_TRUE(italic->NeedsSlant());
    EXPECT_EQ(errors.size(), 1u);
    // Another size needs the missing face again, but the failure must not be logged a second time.
    Font::Get(FontStyle::Italic, 31);
    EXPECT_EQ(errors.size(), 1u);  // told once
    TextLayoutSettings s;
    s.fontSize = 30;
    const TextLayout l = TextLayout::Build(RichText::Parse("<I>Slanted</I>"), s, 300, 60);
    EXPECT_GT(Coverage(*TextRenderer::Render(l, 300, 60, {}, {}).ink), 50.0f);
    Font::ResetCandidates();
    // Same style and size as before, so the slanted font made for the missing file must not be
    // served from the cache after the reset.
    EXPECT_FALSE(Font::Get(FontStyle::Italic, 30)->NeedsSlant());
    Log::SetSink(previous);
}

}  // namespace

TEST_F(TextLayoutTest, ATextDrawnAgainAfterItsFaceClosedIsTheSamePicture) {
    TextLayoutSettings s;
    s.fontSize = 40;
    const TextLayout l = TextLayout::Build(Plain("Orbit 42"), s, 300, 60);
    const RenderedText first = TextRenderer::Render(l, 300, 60, {}, {});
    ASSERT_NE(first.ink, nullptr);
    // A fit that tries many sizes closes the faces used longest ago, this one among them.
    TextLayoutSettings fit;
    fit.autoSize = true;
    fit.minSize = 10;
    fit.maxSize = 200;
    // Runs kOpenFaces searches, each in a box of another width and free to try sizes from 10 to
    // 200.
    for (int width = 100; width < 100 + 20 * int(Font::kOpenFaces); width += 20)
        TextLayout::Build(Plain("A text to fit"), fit, float(width), 400);
    const TextLayout again = TextLayout::Build(Plain("Orbit 42"), s, 300, 60);
    EXPECT_EQ(again.width, l.width);
    const RenderedText second = TextRenderer::Render(again, 300, 60, {}, {});
    ASSERT_NE(second.ink, nullptr);
    // Both sizes must match before the pixels are compared, because std::equal reads as many
    // pixels from the second image as the first one has.
    ASSERT_EQ(second.width, first.width);
    ASSERT_EQ(second.height, first.height);
    EXPECT_TRUE(
        std::equal(first.ink->Pixels(), first.ink->Pixels() + first.width * first.height, second.ink->Pixels()));
}

TEST_F(TextLayoutTest, AFaceClosedForOthersKeepsItsMeasuresAndDrawsTheSameGlyphs) {
    Font* face = Font::Get(FontStyle::Normal, 47);
    ASSERT_NE(face, nullptr);
    const int advance = face->Advance('W'), kerning = face->Kerning('A', 'V'), line = face->LineHeight();
    const Glyph& glyph = face->GlyphOf('W');
    ASSERT_NE(glyph.image, nullptr);
    // A copy of the pixels, so the later comparison is against what was drawn before the face
    // closed and not against the same memory.
    const std::vector<uint32_t> ink(glyph.image->Pixels(),
                                    glyph.image->Pixels() + glyph.image->Width() * glyph.image->Height());
    // As many other sizes as may stay open close this one.
    for (int size = 60; size < 60 + 2 * int(Font::kOpenFaces); ++size) Font::Get(FontStyle::Normal, size)->Advance('W');
    // The Font object outlives its open face: the cache returns the same pointer, so callers may
    // hold on to it.
    EXPECT_EQ(Font::Get(FontStyle::Normal, 47), face);
    EXPECT_EQ(face->Advance('W'), advance);
    EXPECT_EQ(face->Kerning('A', 'V'), kerning);
    EXPECT_EQ(face->LineHeight(), line);
    EXPECT_EQ(face->Advance('x'), Font::Get(FontStyle::Normal, 47)->Advance('x'));  // measured on a face opened again
    const Glyph& again = face->GlyphOf('W');
    ASSERT_NE(again.image, nullptr);
    ASSERT_EQ(again.image->Width() * again.image->Height(), int(ink.size()));
    EXPECT_TRUE(std::equal(ink.begin(), ink.end(), again.image->Pixels()));
}
