#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/video/Canvas.h"
#include "engine/video/Image.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"

using namespace engine;

namespace {

// Two and a half steps of an 8-bit channel, about 0.01, which leaves room for rounding.
constexpr float kTol = 2.5f / 255.0f;

// The message prints both whole colours, so a failure in one channel still shows the other three.
void ExpectColor(Color actual, Color expected, float tol = kTol) {
    EXPECT_NEAR(actual.r, expected.r, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.g, expected.g, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.b, expected.b, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.a, expected.a, tol) << actual << " vs " << expected;
}

// Covered area of a frame (sum of alphas) in pixels.
float CoveredArea(const Canvas& c) {
    // A half-covered pixel adds 0.5. The sum equals the area only for opaque paint on a clear
    // frame where the shapes do not overlap.
    float sum = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) sum += c.GetPixel(x, y).a;
    return sum;
}

// A 2x2 image: red top-left, green top-right, blue bottom-left, white bottom-right.
std::shared_ptr<Image> Quadrants() {
    // Image rows count down from the top, so y = 0 is the upper row here, unlike in a Canvas. Four
    // different colours make any flip or turn visible.
    auto img = Image::Create(2, 2);
    img->SetPixel(0, 0, {1, 0, 0, 1});
    img->SetPixel(1, 0, {0, 1, 0, 1});
    img->SetPixel(0, 1, {0, 0, 1, 1});
    img->SetPixel(1, 1, {1, 1, 1, 1});
    return img;
}

}  // namespace

TEST(Canvas, VerticalGradientRunsFromBottomToTop) {
    Canvas c(4, 256);
    c.FillGradient({0, 0, 4, 256}, {0, 0, 0, 1}, {1, 1, 1, 1}, GradientDirection::Vertical);
    ExpectColor(c.GetPixel(1, 0), {0, 0, 0, 1}, 3.0f / 255.0f);
    ExpectColor(c.GetPixel(1, 255), {1, 1, 1, 1}, 3.0f / 255.0f);
    // Row 128 of 256 lies just past the middle, so it reads about 0.5.
    EXPECT_NEAR(c.GetPixel(2, 128).r, 0.5f, 0.02f);
}

TEST(Canvas, HorizontalGradientRunsFromLeftToRight) {
    Canvas c(256, 4);
    c.FillGradient({0, 0, 256, 4}, {1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::Horizontal);
    ExpectColor(c.GetPixel(0, 2), {1, 0, 0, 1}, 3.0f / 255.0f);
    ExpectColor(c.GetPixel(255, 2), {0, 0, 1, 1}, 3.0f / 255.0f);
}

TEST(Canvas, DiscIsFullInsideClearOutsideAndHasItsArea) {
    Canvas c(100, 100);
    c.FillDisc({50, 50}, 20, {1, 0.5f, 0, 1});
    ExpectColor(c.GetPixel(50, 50), {1, 0.5f, 0, 1});
    // This pixel's centre is 18.5 from the disc's centre, inside the radius of 20; the one at y 72
    // starts 22 away and is untouched.
    ExpectColor(c.GetPixel(50, 68), {1, 0.5f, 0, 1});
    EXPECT_EQ(c.GetPixel(50, 72).a, 0.0f);
    EXPECT_EQ(c.GetPixel(65, 65).a, 0.0f);  // outside along the diagonal (distance 21.2)
    EXPECT_EQ(c.GetPixel(0, 0).a, 0.0f);
    // Anti-aliased edges keep the area exact to a fraction of a percent.
    EXPECT_NEAR(CoveredArea(c), kPi * 400.0f, 4.0f);
}

TEST(Canvas, RingLeavesItsHoleEmpty) {
    Canvas c(100, 100);
    c.FillRing({50, 50}, 10, 20, Color::White());
    EXPECT_EQ(c.GetPixel(50, 50).a, 0.0f);
    EXPECT_NEAR(c.GetPixel(50, 65).a, 1.0f, kTol);
    // The area is the outer disc minus the hole, 300 times pi or about 942. A filled hole would
    // add about 314.
    EXPECT_NEAR(CoveredArea(c), kPi * (400.0f - 100.0f), 4.0f);
}

TEST(Canvas, ConcavePolygonFillsOnlyItsInside) {
    // A "U": the notch between the arms stays empty.
    Canvas c(60, 60);
    const std::vector<Vec2> u = {{10, 10}, {50, 10}, {50, 50}, {40, 50}, {40, 20}, {20, 20}, {20, 50}, {10, 50}};
    c.FillPolygon(u, Color::White());
    struct Probe {
        int x, y;
        float alpha;
    };
    for (const Probe& p :
         std::vector<Probe>{{15, 40, 1}, {45, 40, 1}, {30, 15, 1}, {30, 35, 0}, {5, 5, 0}, {55, 30, 0}})
        EXPECT_NEAR(c.GetPixel(p.x, p.y).a, p.alpha, kTol) << p.x << "," << p.y;
    EXPECT_NEAR(CoveredArea(c), 40 * 40 - 20 * 30, 1.0f);
}

TEST(Canvas, SelfCrossingPolygonFillsByNonZeroWinding) {
    // A bow tie: both lobes fill, the space above and below the crossing stays empty.
    Canvas c(40, 40);
    // The edges cross at (20, 20), and the outline runs counter-clockwise round the left lobe and
    // clockwise round the right one. Their windings are +1 and -1; both differ from zero, so both
    // fill.
    const std::vector<Vec2> bowTie = {{5, 5}, {35, 35}, {35, 5}, {5, 35}};
    c.FillPolygon(bowTie, Color::White());
    EXPECT_NEAR(c.GetPixel(8, 20).a, 1.0f, kTol);
    EXPECT_NEAR(c.GetPixel(31, 20).a, 1.0f, kTol);
    EXPECT_EQ(c.GetPixel(20, 8).a, 0.0f);
    EXPECT_EQ(c.GetPixel(20, 31).a, 0.0f);
}

TEST(Canvas, EdgesArePartiallyCovered) {
    Canvas c(10, 10);
    // The rect runs from x 2.5 to 7.5, so it covers half of columns 2 and 7 and all of those
    // between.
    c.FillRect({2.5f, 0, 5, 10}, Color::White());
    EXPECT_NEAR(c.GetPixel(2, 5).a, 0.5f, kTol);
    EXPECT_NEAR(c.GetPixel(3, 5).a, 1.0f, kTol);
    EXPECT_NEAR(c.GetPixel(7, 5).a, 0.5f, kTol);
    EXPECT_EQ(c.GetPixel(8, 5).a, 0.0f);
}

TEST(Canvas, LineHasItsWidth) {
    Canvas c(100, 40);
    c.DrawLine({10, 20}, {90, 20}, 8, Color::White());
    // Summing alpha down one column measures the thickness there, partly covered edge pixels
    // included.
    float column = 0;
    for (int y = 0; y < 40; ++y) column += c.GetPixel(50, y).a;
    EXPECT_NEAR(column, 8.0f, 0.05f);
    // The line starts at x 10 and adds no cap, so x 5 stays clear and the area is exactly 80 x 8.
    EXPECT_EQ(c.GetPixel(5, 20).a, 0.0f);  // butt ends
    EXPECT_NEAR(CoveredArea(c), 80 * 8, 1.0f);
}

TEST(Canvas, PolylineWidthAndColourChangeAlongTheLine) {
    Canvas c(200, 60);
    const std::vector<Vec2> pts = {{0, 30}, {100, 30}, {200, 30}};
    c.DrawPolyline(pts, false, 2, 20, {1, 0, 0, 1}, {0, 0, 1, 1});
    auto thickness = [&](int x) {
        float t = 0;
        for (int y = 0; y < 60; ++y) t += c.GetPixel(x, y).a;
        return t;
    };
    // The width grows by 18 over 200 pixels and is taken at the middle of the column: at x 10 it
    // is 2 + 18 * 10.5 / 200, about 2.9, and at x 150 about 15.5. The joint at x 100 must not
    // disturb that growth.
    EXPECT_NEAR(thickness(10), 2 + 18 * 10.5f / 200, 0.1f);
    EXPECT_NEAR(thickness(150), 2 + 18 * 150.5f / 200, 0.1f);
    EXPECT_GT(c.GetPixel(5, 30).r, 0.9f);
    EXPECT_GT(c.GetPixel(195, 30).b, 0.9f);
}

TEST(Canvas, ClosedLoopHasNoGapOrDoubleBlendAtItsJoints) {
    Canvas c(100, 100);
    const std::vector<Vec2> square = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    // Half alpha exposes overlaps: a spot blended twice would read 0.5 + 0.5 * 0.5 = 0.75.
    c.DrawPolyline(square, true, 6, 6, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});
    // Corners are mitred and filled once, like the sides.
    EXPECT_NEAR(c.GetPixel(20, 20).a, 0.5f, kTol);
    EXPECT_NEAR(c.GetPixel(50, 20).a, 0.5f, kTol);
    EXPECT_NEAR(c.GetPixel(79, 79).a, 0.5f, kTol);
    EXPECT_EQ(c.GetPixel(50, 50).a, 0.0f);
}

TEST(Canvas, AlphaBlendIsSourceOverDestination) {
    struct Case {
        Color dst, src, expected;
    };
    // Colours are stored without being multiplied by alpha. In the third case the alpha is 0.5 +
    // 0.5 * 0.5 = 0.75, red is 0.5 / 0.75 = 2/3 and green 0.25 / 0.75 = 1/3. In the second, white
    // over a clear frame stays fully white and only its alpha is 0.25.
    const std::vector<Case> cases = {
        {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},
        {{0, 0, 0, 0}, {1, 1, 1, 0.25f}, {1, 1, 1, 0.25f}},
        {{0, 1, 0, 0.5f}, {1, 0, 0, 0.5f}, {2.0f / 3.0f, 1.0f / 3.0f, 0, 0.75f}},
        {{0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 0}, {0.2f, 0.4f, 0.6f, 1}},
        {{0.2f, 0.4f, 0.6f, 1}, {0.9f, 0.1f, 0.3f, 1}, {0.9f, 0.1f, 0.3f, 1}},
    };
    for (const Case& k : cases) {
        Canvas c(4, 4);
        c.Clear(k.dst);
        c.FillRect({0, 0, 4, 4}, k.src);
        ExpectColor(c.GetPixel(1, 1), k.expected, 3.0f / 255.0f);
    }
}

TEST(Canvas, AdditiveBlendAddsAndSaturates) {
    Canvas c(4, 4);
    c.Clear({0.5f, 0.2f, 0, 1});
    c.SetBlendMode(BlendMode::Additive);
    // The source is scaled by its alpha and then added: red 0.5 + 0.8 * 0.5 = 0.9, green 0.2 + 0.4
    // * 0.5 = 0.4, blue 0.1. The second fill goes past 1 and must stop there.
    c.FillRect({0, 0, 4, 4}, {0.8f, 0.4f, 0.2f, 0.5f});
    ExpectColor(c.GetPixel(2, 2), {0.9f, 0.4f, 0.1f, 1}, 3.0f / 255.0f);
    c.FillRect({0, 0, 4, 4}, {1, 1, 1, 1});
    ExpectColor(c.GetPixel(2, 2), {1, 1, 1, 1});
}

TEST(Canvas, ClipLimitsEveryFill) {
    Canvas c(20, 20);
    // The clip covers pixels 5..14 each way, so 15 is already outside. It stays in force for both
    // fills, each of which would cover the whole frame by itself.
    c.SetClip({5, 5, 10, 10});
    c.FillRect({0, 0, 20, 20}, Color::White());
    c.FillDisc({0, 0}, 30, Color::White());
    EXPECT_NEAR(c.GetPixel(5, 5).a, 1.0f, kTol);
    EXPECT_NEAR(c.GetPixel(14, 14).a, 1.0f, kTol);
    EXPECT_EQ(c.GetPixel(4, 10).a, 0.0f);
    EXPECT_EQ(c.GetPixel(15, 10).a, 0.0f);
    EXPECT_EQ(c.GetPixel(10, 15).a, 0.0f);
    EXPECT_NEAR(CoveredArea(c), 100.0f, 0.5f);
}

TEST(Canvas, ShapesFarOutsideTheFrameDrawNothingAndDoNotCrash) {
    Canvas c(16, 16);
    c.FillDisc({-1e6f, 5}, 10, Color::White());
    c.FillPolygon(std::vector<Vec2>{{1e7f, 1e7f}, {2e7f, 1e7f}, {2e7f, 2e7f}}, Color::White());
    c.FillPolygon(std::vector<Vec2>{{0, 0}, {1, 1}}, Color::White());  // fewer than three points
    c.DrawLine({3, 3}, {3, 3}, 4, Color::White());                     // no length
    c.FillDisc({8, 8}, std::nanf(""), Color::White());
    EXPECT_EQ(CoveredArea(c), 0.0f);
    // A huge shape covering the frame fills it exactly.
    c.FillPolygon(std::vector<Vec2>{{-1e5f, -1e5f}, {1e5f, -1e5f}, {0, 1e5f}}, Color::White());
    EXPECT_NEAR(CoveredArea(c), 256.0f, 0.5f);
}

TEST(Canvas, TransformMapsUserUnitsToPixels) {
    Canvas c(100, 100);
    // The right-hand factor applies first: the unit square is scaled to 10 x 10 and then moved to
    // (50, 50). The other way round it would land at 500, outside the frame.
    c.SetTransform(Affine2::Translate({50, 50}) * Affine2::Scale({10, 10}));
    c.FillRect({0, 0, 1, 1}, Color::White());  // pixels 50..60
    EXPECT_NEAR(c.GetPixel(55, 55).a, 1.0f, kTol);
    EXPECT_EQ(c.GetPixel(45, 55).a, 0.0f);
    EXPECT_NEAR(CoveredArea(c), 100.0f, 0.5f);
}

TEST(Canvas, ImageKeepsItsOrientationAndFlips) {
    auto img = Quadrants();
    struct Case {
        bool flipX, flipY;
        Color topLeft, bottomRight;
    };
    const std::vector<Case> cases = {
        {false, false, {1, 0, 0, 1}, {1, 1, 1, 1}},
        {true, false, {0, 1, 0, 1}, {0, 0, 1, 1}},
        {false, true, {0, 0, 1, 1}, {0, 1, 0, 1}},
        {true, true, {1, 1, 1, 1}, {1, 0, 0, 1}},
    };
    for (const Case& k : cases) {
        Canvas c(20, 20);
        ImageDrawOptions o;
        // Nearest sampling keeps each source pixel a flat 10 x 10 block, so probes near the
        // corners read pure colours.
        o.filter = ImageFilter::Nearest;
        o.flipX = k.flipX;
        o.flipY = k.flipY;
        c.DrawImage(*img, Rect{0, 0, 20, 20}, o);
        // Frame y grows upwards: the top-left of the picture is at (0, 19).
        ExpectColor(c.GetPixel(2, 17), k.topLeft);
        ExpectColor(c.GetPixel(17, 2), k.bottomRight);
    }
}

TEST(Canvas, ImageTintMultipliesColourAndAlpha) {
    auto img = Image::Create(4, 4);
    img->Fill({1, 1, 1, 1});
    Canvas c(8, 8);
    c.Clear({0, 0, 0, 1});
    ImageDrawOptions o;
    o.tint = {1, 0.5f, 0, 0.5f};
    c.DrawImage(*img, Rect{0, 0, 8, 8}, o);
    // White times the tint gives (1, 0.5, 0) at alpha 0.5, and over opaque black that halves to
    // (0.5, 0.25, 0).
    ExpectColor(c.GetPixel(4, 4), {0.5f, 0.25f, 0, 1}, 3.0f / 255.0f);
}

TEST(Canvas, RotatedImageCoversItsParallelogram) {
    auto img = Image::Create(8, 8);
    img->Fill(Color::White());
    Canvas c(100, 100);
    // A 40x40 square turned by 45 degrees around the centre.
    const Affine2 quad = Affine2::TRS({50, 50}, 45, {40, 40}) * Affine2::Translate({-0.5f, -0.5f});
    // The matrix maps the image's unit square onto the frame. Shifting it by -0.5 first puts its
    // middle at the origin, so it scales and turns about its centre.
    c.DrawImage(*img, quad, {});
    EXPECT_NEAR(c.GetPixel(50, 50).a, 1.0f, kTol);
    EXPECT_NEAR(c.GetPixel(50, 76).a, 1.0f, kTol);  // along the diagonal, inside 28.3
    EXPECT_EQ(c.GetPixel(72, 72).a, 0.0f);          // the unturned corner
    EXPECT_NEAR(CoveredArea(c), 1600.0f, 60.0f);
}

TEST(Canvas, SmallDrawingsSampleAMeanLevel) {
    // A fine checkerboard drawn at an eighth of its size reads as its mean, not as aliasing.
    auto img = Image::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color::Black());
    Canvas c(8, 8);
    // Each frame pixel stands for 8 x 8 image pixels, half white and half black, so the mean is
    // 0.5. Picking a single image pixel would give 0 or 1.
    c.DrawImage(*img, Rect{0, 0, 8, 8}, {});
    EXPECT_NEAR(c.GetPixel(4, 4).r, 0.5f, 0.05f);
}

TEST(Canvas, PngRoundTrip) {
    Canvas c(16, 8);
    c.Clear({0.2f, 0.4f, 0.6f, 1});
    c.FillRect({0, 0, 8, 8}, {1, 0, 0, 1});
    const auto file = MakeTestDataDir("nembra-canvas") / "roundtrip.png";
    ASSERT_TRUE(c.SavePng(file));
    auto back = Image::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 16);
    EXPECT_EQ(back->Height(), 8);
    ExpectColor(back->GetPixel(2, 2), {1, 0, 0, 1});
    ExpectColor(back->GetPixel(12, 2), {0.2f, 0.4f, 0.6f, 1});
    std::filesystem::remove(file);
}

TEST(Canvas, PngHoldsStraightColourOfTranslucentAndClearPixels) {
    Canvas c(4, 2);
    c.Clear({0, 0, 0, 0});
    c.FillRect({0, 0, 2, 2}, {0.8f, 0.4f, 0.2f, 0.5f});
    const auto file = std::filesystem::temp_directory_path() / "nembra_canvas_translucent.png";
    ASSERT_TRUE(c.SavePng(file));
    auto back = Image::Load(file);
    ASSERT_TRUE(back);
    const Color half = back->GetPixel(0, 0);
    EXPECT_NEAR(half.a, 0.5f, 0.01f);
    EXPECT_NEAR(half.r, 0.8f, 0.02f);
    EXPECT_NEAR(half.g, 0.4f, 0.02f);
    EXPECT_NEAR(half.b, 0.2f, 0.02f);
    EXPECT_EQ(back->GetPixel(3, 1).a, 0.0f);
    std::filesystem::remove(file);
}

TEST(Canvas, SavingIntoAMissingFolderFailsWithAnErrorLine) {
    LogCapture log;
    Canvas c(2, 2);
    EXPECT_FALSE(c.SavePng(std::filesystem::temp_directory_path() / "nembra-no-such-folder" / "x.png"));
    EXPECT_TRUE(log.HasError("cannot open"));
}

TEST(Canvas, SharpTurnsFillOnceWithoutHolesOrSpikes) {
    Canvas c(100, 100);
    // Out and almost straight back, and a run of very short segments.
    const std::vector<Vec2> hairpin = {{10, 50}, {60, 50}, {12, 56}, {12.5f, 57}, {13, 56.5f}, {13.2f, 57.5f}};
    c.DrawPolyline(hairpin, false, 6, 6, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});
    EXPECT_NEAR(c.GetPixel(58, 51).a, 0.5f, kTol);  // at the turn
    EXPECT_NEAR(c.GetPixel(30, 52).a, 0.5f, kTol);  // where the two legs overlap: once
    EXPECT_NEAR(c.GetPixel(12, 56).a, 0.5f, kTol);  // among the short segments
    EXPECT_EQ(c.GetPixel(70, 50).a, 0.0f);          // no mitre spike past the turn
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_LE(c.GetPixel(x, y).a, 0.5f + kTol) << x << "," << y;
}

// Sizes, positions and colours reach the canvas from level files and game code. None of them
// may take a float-to-int conversion or a fixed-point step out of range (the sanitizer build
// turns such a fault into a failure), and a drawing that is not a number draws nothing.
TEST(Canvas, OutOfRangeInputsDrawSafely) {
    auto img = Image::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img->SetPixel(x, y, Color::White());
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    ImageDrawOptions nearest;
    nearest.filter = ImageFilter::Nearest;
    ImageDrawOptions nanSource;
    nanSource.source = {nan, 0, 8, 8};
    ImageDrawOptions nanTint;
    nanTint.tint = {nan, 1, 1, nan};
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
        float maxArea;  // what may be covered, in pixels
    };
    const std::vector<Case> cases = {
        // An image thousands of times smaller than a pixel across one side steps tens of
        // thousands of texels per column: a camera showing a million world units does this.
        // It shows as a line one pixel wide at most.
        {"image far thinner than a pixel",
         [&](Canvas& c) {
             c.DrawImage(*img, Rect{10.49995f, 4, 1e-4f, 10});
         },
         10},
        {"thin image, nearest texel",
         [&](Canvas& c) {
             c.DrawImage(*img, Rect{10.49995f, 4, 1e-4f, 10}, nearest);
         },
         10},
        {"thin image, short and wide",
         [&](Canvas& c) {
             c.DrawImage(*img, Rect{2, 10.49995f, 20, 1e-4f});
         },
         20},
        {"image quad not a number",
         [&](Canvas& c) {
             c.DrawImage(*img, Affine2{nan, 0, 0, 4, 8, 8});
         },
         0},
        {"image quad beyond the float range",
         [&](Canvas& c) {
             c.DrawImage(*img, Affine2{inf, 0, 0, 4, 8, 8});
         },
         0},
        {"image source not a number",
         [&](Canvas& c) {
             c.DrawImage(*img, Rect{4, 4, 8, 8}, nanSource);
         },
         0},
        {"image tint not a number",
         [&](Canvas& c) {
             c.DrawImage(*img, Rect{4, 4, 8, 8}, nanTint);
         },
         0},
        {"colour not a number",
         [&](Canvas& c) {
             c.FillRect({4, 4, 8, 8}, {nan, nan, nan, nan});
         },
         0},
        // A gradient a millionth of a unit long puts its parameter far outside 0..1 a pixel away.
        {"gradient over a tiny length",
         [&](Canvas& c) {
             c.FillGradient({4, 4, 8, 1e-6f}, Color::Black(), Color::White(), GradientDirection::Vertical);
         },
         16},
        {"gradient ends not a number",
         [&](Canvas& c) {
             LinearGradient g;
             g.fromPoint = {nan, 0};
             g.toPoint = {1, nan};
             c.FillPolygon(std::vector<Vec2>{{4, 4}, {12, 4}, {12, 12}}, g);
         },
         33},
        // An edge so flat that its slope is no number.
        {"edge flatter than the float range",
         [&](Canvas& c) {
             c.FillPolygon(std::vector<Vec2>{{0, 0}, {20, 1e-44f}, {20, 20}}, Color::White());
         },
         201},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Canvas c(32, 32);
        k.draw(c);
        EXPECT_LE(CoveredArea(c), k.maxArea);
    }
}
