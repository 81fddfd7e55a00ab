/*
 * Draws canvases into a small frame in memory and checks the pixels: fills, fades, gradients, draw
 * order, lights and text. Tests set up elements, call Draw, which clears the frame to black and
 * draws everything again, and then count or probe pixels through Lit, LitAt or GetPixel. Property
 * changes show in the next Draw without an engine step. The last test draws one mixed scene with
 * different thread limits and expects identical pixels.
 */
#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointLight2D.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Canvas.h"
#include "engine/video/Image.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/Sprite.h"

using namespace engine;

namespace {

// Drawing on a small screen: 108 x 192 pixels, a tenth of the reference, so one pixel is
// ten canvas units. The test element is a 1000-unit square (100 pixels) at the centre,
// covering pixels 4..103 across and 46..145 up.
class UIDrawTest : public UITest {
protected:
    // Must have the same size as the screen set in SetUp, since Draw passes the identity transform
    // and scales nothing itself.
    Canvas frame{108, 192};
    UIImage* image = nullptr;

    void SetUp() override {
        UITest::SetUp();
        Screen::SetSize(108, 192);
        image = Element<UIImage>("Square", {1000, 1000});
    }
    void Draw() {
        frame.Clear(Color::Black());
        UISystem::DrawCanvases(frame, Affine2::Identity());
    }
    // Pixels of the square brighter than half.
    int Lit(int x0 = 4, int y0 = 46, int x1 = 104, int y1 = 146) const {
        // The upper bounds are exclusive, so the defaults cover 100 x 100 = 10000 pixels. Only red
        // is looked at: white and red count as lit, pure green or blue do not.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += frame.GetPixel(x, y).r > 0.5f;
        return n;
    }
    bool LitAt(int x, int y) const { return frame.GetPixel(x, y).r > 0.5f; }
};

TEST_F(UIDrawTest, SimpleImageCoversItsRect) {
    Draw();
    // The tolerance of 200 is two full rows of pixels, room for how the edges are rounded or
    // softened.
    EXPECT_NEAR(Lit(), 10000, 200);
    EXPECT_EQ(Lit(0, 0, 108, 192), Lit());  // nothing outside
    EXPECT_TRUE(LitAt(54, 96));
    EXPECT_FALSE(LitAt(2, 96));
}

TEST_F(UIDrawTest, FilledImagesShowTheirFraction) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 inside, outside;  // pixels that must be lit / dark
    };
    // A quarter from the left lights pixels 4 to 28, so 10 is lit and 40 dark; from the right it
    // lights 79 to 103. Three quarters clockwise from the bottom pass the left side, the top and
    // the upper right, leaving the lower right dark, where (90, 60) lies.
    const Case cases[] = {
        {"quarter from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {10, 96}, {40, 96}},
        {"quarter from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {100, 96}, {60, 96}},
        {"0.3 from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.3f, {54, 50}, {54, 90}},
        {"0.3 from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.3f, {54, 140}, {54, 100}},
        // Clockwise from the bottom: through the left side first.
        {"half turn clockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {20, 96}, {90, 96}},
        {"half turn counter-clockwise", FillMethod::Radial360, FillOrigin::Bottom, false, 0.5f, {90, 96}, {20, 96}},
        {"quarter turn from the top", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {90, 130}, {20, 130}},
        {"three quarters turn", FillMethod::Radial360, FillOrigin::Bottom, true, 0.75f, {54, 140}, {90, 60}},
    };
    image->SetType(UIImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four settings are written in each round because the rounds share one image; a
        // setting left out would carry over from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Draw();
        // For the quarter fills this is 2500 lit pixels, give or take 200. The count checks the
        // area, the two probes below check that it lies on the right side.
        EXPECT_NEAR(Lit(), 10000 * c.amount, 200);
        EXPECT_TRUE(LitAt(int(c.inside.x), int(c.inside.y)));
        EXPECT_FALSE(LitAt(int(c.outside.x), int(c.outside.y)));
    }
    image->SetFillAmount(0);
    Draw();
    EXPECT_EQ(Lit(), 0);
    image->SetFillAmount(7);  // kept within 0..1
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(UIDrawTest, FilledSpriteShowsItsFraction) {
    auto white = Image::Create(64, 64);
    white->Fill(Color::White());
    image->SetSprite(Sprite::Create(white));
    image->SetType(UIImageType::Filled);
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Radial360}) {
        image->SetFillMethod(method);
        // The origin changes with the method: a horizontal fill starts at a side, while the radial
        // one here starts at the bottom.
        image->SetFillOrigin(method == FillMethod::Horizontal ? FillOrigin::Left : FillOrigin::Bottom);
        image->SetFillAmount(0.5f);
        Draw();
        EXPECT_NEAR(Lit(), 5000, 250) << int(method);
    }
}

TEST_F(UIDrawTest, GroupsFadeAndColourTints) {
    image->SetColor(Color(1, 0, 0, 1));
    // The group sits on the canvas and not on the image, so this also checks that a parent's alpha
    // reaches its children.
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Draw();
    const Color c = frame.GetPixel(54, 96);
    // Red 1 at alpha 0.5 over the black frame gives 0.5.
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.0f, 0.02f);
    group->SetAlpha(0);
    Draw();
    EXPECT_EQ(Lit(), 0);
}

TEST_F(UIDrawTest, GradientRunsFromColor1ToColor2) {
    auto* g = image->gameObject().AddComponent<UIGradient>();
    g->SetColor1(Color(1, 0, 0, 1));
    g->SetColor2(Color(0, 0, 1, 1));
    Draw();
    // Row 48 lies 2.5 pixels into the 100, so an even blend still has about 0.975 of the first
    // colour there.
    EXPECT_GT(frame.GetPixel(54, 48).r, 0.9f);   // bottom
    EXPECT_GT(frame.GetPixel(54, 143).b, 0.9f);  // top
    g->SetDirection(UIGradientDirection::Horizontal);
    Draw();
    EXPECT_GT(frame.GetPixel(6, 96).r, 0.9f);
    EXPECT_GT(frame.GetPixel(101, 96).b, 0.9f);
}

TEST_F(UIDrawTest, LaterSiblingsAndChildrenDrawOnTop) {
    image->SetColor(Color(1, 0, 0, 1));
    auto* child = Element<UIImage>("Child", {200, 200}, {}, &image->gameObject());
    child->SetColor(Color(0, 1, 0, 1));
    Draw();
    // The child is 20 pixels wide around the centre, so (54, 96) falls on it and (20, 96) only on
    // its parent.
    EXPECT_GT(frame.GetPixel(54, 96).g, 0.9f);
    EXPECT_GT(frame.GetPixel(20, 96).r, 0.9f);
}

TEST_F(UIDrawTest, PointLightAddsColourFadingWithDistance) {
    image->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    auto* light = Element<PointLight2D>("Light", {10, 10});
    light->SetColor(Color(1, 0.5f, 0, 1));
    light->SetRange(400);
    Draw();
    // The range of 400 units is 40 pixels: the probe 20 pixels out is halfway, the one at 45 is
    // past the end.
    const Color centre = frame.GetPixel(54, 96), near = frame.GetPixel(54 + 20, 96), far = frame.GetPixel(54 + 45, 96);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_GT(centre.r, near.r);
    EXPECT_NEAR(far.r, 0.2f, 0.02f);     // beyond its range
    EXPECT_NEAR(centre.b, 0.2f, 0.02f);  // adds only its own colour
}

TEST_F(UIDrawTest, TextDrawsInsideItsRect) {
    // A black square adds nothing to the red count, so the lit pixels that follow can only come
    // from the text.
    image->SetColor(Color::Black());
    auto* text = Element<UIText>("Label", {800, 300});
    text->SetText("Hello");
    text->SetFontSize(200);
    text->SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    Draw();
    // The label spans pixels 14..94 across and 81..111 up.
    EXPECT_GT(Lit(14, 81, 94, 111), 100);
    // Equal counts over the whole frame and over the label mean that no glyph spills out of the
    // rectangle.
    EXPECT_EQ(Lit(0, 0, 108, 192), Lit(14, 81, 94, 111));
    text->SetColor(Color::White().WithAlpha(0));
    Draw();
    EXPECT_EQ(Lit(), 0);
}

TEST_F(UIDrawTest, AutoSizedTextReportsTheSizeInUse) {
    auto* text = Element<UIText>("Label", {600, 120});
    text->SetText("A sentence too long for one line at the largest size");
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(90);
    // With auto sizing on, FontSize gives the size the layout settled on, without a draw first;
    // with it off, it gives the size that was set.
    const float used = text->FontSize();
    EXPECT_LT(used, 90);
    EXPECT_GE(used, 10);
    EXPECT_TRUE(text->Layout().fits);
    text->SetEnableAutoSizing(false);
    text->SetFontSize(40);
    EXPECT_FLOAT_EQ(text->FontSize(), 40);
}

TEST_F(UIDrawTest, OneThreadAndEveryThreadDrawTheSameInterface) {
    // Texts with outline and underlay, a radial fill with a gradient, a masked child that
    // spills out of its mask and a light, over several bands of the frame.
    image->SetColor(Color(0.3f, 0.4f, 0.8f, 0.9f));
    image->gameObject().AddComponent<RectMask2D>();
    // The mask is 1000 units square, so this child overhangs it by 200 on each side and by 50 at
    // the top (400 + 150 against 500).
    auto* spill = Element<UIImage>("Spill", {1400, 300}, {0, 400}, &image->gameObject());
    spill->SetColor(Color(1, 0.2f, 0.1f, 0.7f));
    auto* title = Element<UIText>("Title", {1000, 500}, {0, 650});
    title->SetText("Twelve <b>bold</b> words\nover two lines");
    title->SetFontSize(120);
    title->SetOutlineWidth(12);
    title->SetOutlineColor(Color(0, 0.3f, 0, 1));
    title->SetUnderlayEnabled(true);
    title->SetUnderlaySoftness(20);
    auto* dial = Element<UIImage>("Dial", {700, 700}, {100, -500});
    auto texture = Image::Create(40, 40);
    // Alpha cycles through 0, 0.5 and 1 along the diagonals, which puts clear, half clear and
    // solid texels side by side under the gradient.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) texture->SetPixel(x, y, Color(x / 40.0f, y / 40.0f, 0.5f, (x + y) % 3 / 2.0f));
    texture->MarkChanged();
    dial->SetSprite(Sprite::Create(texture));
    dial->SetType(UIImageType::Filled);
    dial->SetFillAmount(0.6f);
    auto* g = dial->gameObject().AddComponent<UIGradient>();
    g->SetColor1(Color(1, 1, 0, 1));
    g->SetColor2(Color(0, 1, 1, 0.5f));
    auto* light = Element<PointLight2D>("Light", {10, 10}, {-200, 300});
    light->SetRange(500);
    light->SetColor(Color(0.5f, 0.5f, 1, 1));
    // The second round fades the title, so its fill, outline and underlay are also compared when
    // they blend with what lies behind.
    for (const float fade : {1.0f, 0.4f}) {
        title->SetAlpha(fade);
        ParallelFor::SetThreadLimit(1);
        Draw();
        // Copied, because the next Draw writes over the same frame.
        const std::vector<uint32_t> one(frame.Pixels(), frame.Pixels() + 108 * 192);
        // Zero lifts the limit, and the loop ends with it, so the single-thread setting does not
        // carry over into later tests.
        ParallelFor::SetThreadLimit(0);
        Draw();
        // Compares the packed pixels exactly, with no tolerance: splitting the frame among threads
        // must not change even one bit, and the first difference ends the test.
        for (int i = 0; i < 108 * 192; ++i) ASSERT_EQ(frame.Pixels()[i], one[size_t(i)]) << i << " fade " << fade;
    }
}

}  // namespace
