/*
 * Draws small scenes through RenderSystem into a headless frame and reads pixels back to check
 * where things land, what covers what and what the post effects change. A typical test places
 * renderers, calls DrawFrame and looks up world points with At. Others compare whole frames bit
 * for bit: the banded, threaded drawing against one canvas drawn in order, or against the same
 * steps done one after another. Sorting layers, the thread limit and the list of screen-space
 * drawers are set through static functions, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/video/Image.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PostEffects.h"
#include "engine/video/PostProcessor.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/RingRenderer.h"
#include "engine/video/ScreenSpaceDrawer.h"
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "engine/video/VideoSystem.h"
#include "kit/TestDataDir.h"

using namespace engine;

namespace {

// A headless frame at a tenth of the reference size (108 x 192) and a camera showing
// 10 world units from top to bottom, so one world unit is 19.2 frame pixels.
class RenderTest : public EngineTest {
protected:
    // The frame is declared before the render system that is built on it, so it is constructed
    // first and destroyed last.
    HeadlessVideoSystem video{108, 192};
    RenderSystem render{video};
    Camera* camera = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Object* o = Object::Create("Main Camera");
        o->SetTag("MainCamera");
        camera = o->AddComponent<Camera>();
        // The size is half the height of the view, so 5 shows the 10 units from top to bottom that
        // the pixel sums in these tests rest on.
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    // Makes a new object with one sprite on it; without a sprite argument it gets the one-unit
    // square. Sprites of equal layer and order are drawn in the order of these calls, so the order
    // of the calls can decide which one shows.
    SpriteRenderer* AddSprite(Vec2 at, Color c, int order = 0, std::shared_ptr<Sprite> sprite = nullptr) {
        Object* o = Object::Create("sprite");
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite ? sprite : square);
        r->SetColor(c);
        r->SetSortingOrder(order);
        return r;
    }
    // Asks the camera for the point in screen pixels and scales it down to frame pixels. One
    // factor serves both axes, so the frame must have the screen's proportions. The casts cut off
    // the fraction, so a point reads the pixel it lies in; tests keep their points clear of edges
    // for that reason.
    Color At(Vec2 world) {
        const Vec3 s = camera->WorldToScreenPoint(world);
        const float k = static_cast<float>(video.Frame().Width()) / Screen::Width();
        return video.Frame().GetPixel(static_cast<int>(s.x * k), static_cast<int>(s.y * k));
    }
    // One world unit square.
    std::shared_ptr<Sprite> square = Sprite::Square(10, 10);
};

}  // namespace

TEST_F(RenderTest, SpriteAppearsAtItsScreenPointThroughTheCamera) {
    // The camera is moved off the origin so that a drawing that ignored it would miss. The sprite
    // lies 1 right of and 2 below the camera, which is 54 + 19.2 = 73.2 across and 96 - 38.4 =
    // 57.6 up in the frame.
    camera->transform().SetPosition({2, 1, -10});
    AddSprite({3, -1}, {0, 1, 0, 1});
    render.DrawFrame();
    const Vec3 s = camera->WorldToScreenPoint({3, -1, 0});
    const float k = 108.0f / Screen::Width();
    EXPECT_EQ(video.Frame().GetPixel(static_cast<int>(s.x * k), static_cast<int>(s.y * k)), Color(0, 1, 0, 1));
    // Half a unit (9.6 pixels) to the side is still inside; a unit away is background.
    EXPECT_EQ(At({3.4f, -1}), Color(0, 1, 0, 1));
    EXPECT_EQ(At({4.0f, -1}), Color(0, 0, 0, 1));
    EXPECT_EQ(render.DrawnCount(), 1);
}

TEST_F(RenderTest, BackgroundIsTheCameraColour) {
    camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 0.5f});
    render.DrawFrame();
    const Color c = video.Frame().GetPixel(5, 5);
    EXPECT_NEAR(c.r, 0.2f, 0.01f);
    EXPECT_NEAR(c.b, 0.6f, 0.01f);
    EXPECT_EQ(c.a, 1.0f);  // the frame is always opaque
}

TEST_F(RenderTest, SortingLayerThenOrderThenCreation) {
    // The names run from the back to the front, and the layer is compared before the order. With
    // an empty list at the end of the test, later tests do not inherit these layers.
    Renderer::SetSortingLayers({"Back", "Default", "Front"});
    struct Case {
        const char* layer;
        int order;
        Color color;
    };
    // Each sprite is on the same spot; the last drawn one shows.
    AddSprite({0, 0}, {1, 0, 0, 1}, 5)->SetSortingLayerName("Back");
    AddSprite({0, 0}, {0, 1, 0, 1}, 1);
    AddSprite({0, 0}, {0, 0, 1, 1}, 1);  // same layer and order: made later, drawn later
    // The drawing order is now red in Back, then yellow at 0, green at 1 and blue at 1, so blue
    // ends up on top although red has the highest order number.
    AddSprite({0, 0}, {1, 1, 0, 1}, 0);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), Color(0, 0, 1, 1));
    // Order -100 is the lowest of all, yet the sprite still shows because its layer comes last.
    auto* front = AddSprite({0, 0}, {1, 0, 1, 1}, -100);
    front->SetSortingLayerName("Front");
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), Color(1, 0, 1, 1));
    front->SetSortingLayerName("Unknown");  // counts as Default, order -100: drawn first there
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), Color(0, 0, 1, 1));
    Renderer::SetSortingLayers({});
}

TEST_F(RenderTest, TieBreakIsCreationOrderEveryFrame) {
    std::vector<SpriteRenderer*> all;
    // The orders alternate between 0 and 1, so sorting has to move sprites while keeping the ten
    // of each order in the sequence they were made. The last one made, number 19, has order 1 and
    // must come out at the very end.
    for (int i = 0; i < 20; ++i) all.push_back(AddSprite({0, 0}, {i / 20.0f, 0, 0, 1}, i % 2));
    const std::vector<Renderer*> sorted = RenderSystem::SortedRenderers();
    ASSERT_EQ(sorted.size(), 20u);
    for (size_t i = 1; i < sorted.size(); ++i) {
        const bool sameOrder = sorted[i - 1]->SortingOrder() == sorted[i]->SortingOrder();
        EXPECT_TRUE(sorted[i - 1]->SortingOrder() < sorted[i]->SortingOrder() ||
                    (sameOrder && sorted[i - 1]->CreationIndex() < sorted[i]->CreationIndex()));
    }
    EXPECT_EQ(sorted.back(), all[19]);
}

// Covers both ways to hide a renderer: switching off its object and disabling just the component.
// The count of 0 shows that they were skipped, not drawn and then covered.
TEST_F(RenderTest, InactiveAndDisabledRenderersAreNotDrawn) {
    auto* hidden = AddSprite({0, 0}, {1, 0, 0, 1});
    auto* off = AddSprite({0, 0}, {0, 1, 0, 1});
    hidden->gameObject().SetActive(false);
    off->SetEnabled(false);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), Color(0, 0, 0, 1));
    EXPECT_EQ(render.DrawnCount(), 0);
}

TEST_F(RenderTest, SortingGroupSortsItsChildrenTogetherWhileTheyAreUnderIt) {
    // Group at order 10 holds a child at order -5: it still draws above a loose sprite at 3.
    Object* group = Object::Create("group");
    // The group's order of 10 stands in for the child's -5 when it is compared with the loose
    // sprite at 3. Both sprites sit at the origin, so the colour there tells which was drawn last.
    group->AddComponent<SortingGroup>()->SetSortingOrder(10);
    Object* child = Object::Create("child", group->transform());
    auto* r = child->AddComponent<SpriteRenderer>();
    r->SetSprite(square);
    r->SetColor({0, 1, 1, 1});
    r->SetSortingOrder(-5);
    AddSprite({0, 0}, {1, 0, 0, 1}, 3);
    const Color cyan(0, 1, 1, 1), red(1, 0, 0, 1);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), cyan);
    // The group counts for as long as the child is under it and the group is there.
    child->transform().SetParent(nullptr);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), red) << "child taken out of the group";
    child->transform().SetParent(&group->transform());
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), cyan) << "child back in the group";
    Object::Destroy(group->GetComponent<SortingGroup>());
    // A frame runs between the destruction and the drawing, so the test asks only that the group
    // has stopped counting by the next frame.
    Engine::RunFrames(1);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), red) << "group destroyed";
    group->AddComponent<SortingGroup>()->SetSortingOrder(10);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), cyan) << "a new group added";
}

TEST_F(RenderTest, SpriteRotationScaleAndFlipFollowTheTransform) {
    // A sprite whose left half is red and right half blue, two units wide.
    auto img = Image::Create(2, 1);
    img->SetPixel(0, 0, {1, 0, 0, 1});
    img->SetPixel(1, 0, {0, 0, 1, 1});
    auto halves = Sprite::Create(img, 1.0f);
    auto* r = AddSprite({0, 0}, Color::White(), 0, halves);
    // Nearest keeps the two colours unmixed, so the halves can be compared exactly.
    r->SetFilter(ImageFilter::Nearest);
    render.DrawFrame();
    EXPECT_EQ(At({-0.5f, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(At({0.5f, 0}), Color(0, 0, 1, 1));
    r->SetFlipX(true);
    render.DrawFrame();
    EXPECT_EQ(At({-0.5f, 0}), Color(0, 0, 1, 1));
    r->SetFlipX(false);
    r->transform().SetLocalRotation(90);  // left half now points down
    // The scale works along the sprite's own axes before the turn: the two units of width become
    // four and then stand upright, red from -2 to 0 and blue from 0 to 2. Across it is still one
    // unit wide, so 1.5 to the side is background.
    r->transform().SetLocalScale({2, 1, 1});
    render.DrawFrame();
    EXPECT_EQ(At({0, -1.5f}), Color(1, 0, 0, 1));
    EXPECT_EQ(At({0, 1.5f}), Color(0, 0, 1, 1));
    EXPECT_EQ(At({1.5f, 0}), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, SpriteColourAlphaAndMaterialTint) {
    AddSprite({0, 0}, {1, 1, 1, 1});
    auto* top = AddSprite({0, 0}, {1, 0, 0, 0.5f}, 1);
    auto mat = Material::Create();
    // The material's colour multiplies the sprite's, so the alpha is 0.5 * 0.5 = 0.25. Over white
    // that leaves 0.75 of the green, while red stays at 1 because both layers are full red.
    mat->SetColor("_Color", {1, 1, 1, 0.5f});
    top->SetSharedMaterial(mat);
    render.DrawFrame();
    // Alpha 0.25 red over white.
    const Color c = At({0, 0});
    EXPECT_NEAR(c.r, 1.0f, 0.01f);
    EXPECT_NEAR(c.g, 0.75f, 0.01f);
}

TEST_F(RenderTest, LineRendererInLocalSpaceMovesWithItsObject) {
    Object* o = Object::Create("line");
    o->transform().SetPosition({1, 1});
    auto* line = o->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    // In local space the line runs from (-1, 1) to (3, 1), a quarter unit to each side. The same
    // points in world space run from (-2, 0) to (2, 0), so the two checks below swap their
    // results.
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor({1, 1, 0, 1});
    line->SetEndColor({1, 1, 0, 1});
    render.DrawFrame();
    EXPECT_EQ(At({1, 1}), Color(1, 1, 0, 1));
    EXPECT_EQ(At({1, 0}), Color(0, 0, 0, 1));
    line->SetUseWorldSpace(true);
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), Color(1, 1, 0, 1));
    EXPECT_EQ(At({1, 1}), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, SpriteShapeFillsItsOutline) {
    Object* o = Object::Create("shape");
    o->transform().SetPosition({-1, 0});
    auto* shape = o->AddComponent<SpriteShapeRenderer>();
    // With the object at (-1, 0) the corners lie at (-1, 0), (2, 0) and (-1, 3). The point (1.5,
    // 1.5) is (2.5, 1.5) in the shape's own space, where the long side is the line x + y = 3, so
    // it falls outside.
    shape->SetPoints({{0, 0}, {3, 0}, {0, 3}});
    shape->SetColor({0, 0, 1, 1});
    render.DrawFrame();
    EXPECT_EQ(At({-0.5f, 0.5f}), Color(0, 0, 1, 1));
    EXPECT_EQ(At({1.5f, 1.5f}), Color(0, 0, 0, 1));  // beyond the long side
}

TEST_F(RenderTest, GradientMaterialPaintsTheSpriteFromBottomToTop) {
    auto* bg = AddSprite({0, 0}, Color::White());
    // Ten units fill the view's height, so the gradient runs from -5 to 5. At -4.8 it is 2 % of
    // the way along, which leaves about 0.98 red.
    bg->transform().SetLocalScale({10, 10, 1});
    auto mat = Material::Create();
    mat->SetColor("_ColorFrom", {1, 0, 0, 1});
    mat->SetColor("_ColorTo", {0, 0, 1, 1});
    bg->SetSharedMaterial(mat);
    render.DrawFrame();
    EXPECT_GT(At({0, -4.8f}).r, 0.95f);
    EXPECT_GT(At({0, 4.8f}).b, 0.95f);
}

// When a renderer covers the whole canvas with opaque colour, the frame need not be cleared first.
// Each case checks the covering answer and then that the picture equals one that was cleared, so
// neither choice may show in the result.
TEST_F(RenderTest, AnOpaqueFullScreenBackgroundStandsInForTheClear) {
    // The view is 10 units high and 5.6 wide.
    struct Case {
        // Scale and turn decide whether the square reaches all four corners of the view. The alpha
        // of the lower gradient colour and the blend mode decide whether something beneath can
        // shine through; either one is enough to make the clear necessary.
        Vec2 scale;
        float turn, fromAlpha;
        BlendMode mode;
        bool covers;
    };
    const Case cases[] = {
        {{20, 20}, 0, 1, BlendMode::Alpha, true},     {{12, 10.5f}, 0, 1, BlendMode::Alpha, true},
        {{30, 30}, 45, 1, BlendMode::Alpha, true},    {{5, 20}, 0, 1, BlendMode::Alpha, false},  // the sides show
        {{20, 20}, 0, 0.9f, BlendMode::Alpha, false}, {{20, 20}, 0, 1, BlendMode::Additive, false},
    };
    // Red as background and green as leftover differ from the sprites' colours, so a clear that is
    // left out wrongly shows up as green where red belongs.
    camera->SetBackgroundColor({1, 0, 0, 1});
    for (const Case& k : cases) {
        auto* bg = AddSprite({0, 0}, Color::White(), -1);
        bg->transform().SetLocalScale({k.scale.x, k.scale.y, 1});
        bg->transform().SetLocalRotation(k.turn);
        bg->SetBlendMode(k.mode);
        auto mat = Material::Create();
        mat->SetColor("_ColorFrom", {0, 0.2f, 0.4f, k.fromAlpha});
        mat->SetColor("_ColorTo", {0.1f, 0.5f, 0.2f, 1});
        bg->SetSharedMaterial(mat);
        // At order 0 this half-transparent square is drawn over the background at -1, so its
        // pixels depend on what was painted beneath it.
        auto* over = AddSprite({1, 1}, {1, 1, 1, 0.5f});
        video.Frame().Clear({0, 1, 0, 1});  // what a frame before left behind
        render.DrawFrame();
        Canvas expected(108, 192);
        // The reference is cleared in each case, whether or not something covers it, and then
        // drawn on one canvas in sorted order.
        expected.Clear({1, 0, 0, 1});
        expected.SetTransform(RenderSystem::WorldToFrame(*camera, expected));
        EXPECT_EQ(bg->CoversCanvas(expected), k.covers) << k.scale.x << " " << k.turn;
        for (Renderer* r : RenderSystem::SortedRenderers()) r->Draw(expected);
        const Canvas& got = video.Frame();
        for (int i = 0; i < 108 * 192; ++i) ASSERT_EQ(got.Pixels()[i], expected.Pixels()[i]) << i;
        // Switching both sprites off leaves the next case with only its own two, since inactive
        // renderers are not among those drawn.
        bg->gameObject().SetActive(false);
        over->gameObject().SetActive(false);
    }
}

TEST_F(RenderTest, BandsDrawnInParallelMatchOneCanvasDrawnInOrder) {
    for (int i = 0; i < 30; ++i) {
        // The sprites are translucent, turned and overlapping, from -4 up to 3.83, so they cross
        // band edges and their blending depends on the order. A renderer drawn out of turn, twice
        // or not at all in one band would change pixels.
        auto* r = AddSprite({-2.0f + 0.15f * i, -4.0f + 0.27f * i}, {i / 30.0f, 1 - i / 30.0f, 0.5f, 0.6f}, i % 3,
                            Sprite::Glow(32, 0.3f, 16));
        r->transform().SetLocalRotation(i * 13.0f);
    }
    render.DrawFrame();
    Canvas expected(108, 192);
    expected.Clear({0, 0, 0, 1});
    expected.SetTransform(RenderSystem::WorldToFrame(*camera, expected));
    for (Renderer* r : RenderSystem::SortedRenderers()) r->Draw(expected);
    const Canvas& got = video.Frame();
    // The comparison is exact: cutting the frame into bands may not even change the rounding of a
    // pixel.
    for (int i = 0; i < 108 * 192; ++i) ASSERT_EQ(got.Pixels()[i], expected.Pixels()[i]) << i;
}

TEST_F(RenderTest, WithoutACameraTheFrameIsBlack) {
    Object::Destroy(&camera->gameObject());
    AddSprite({0, 0}, {1, 1, 1, 1});
    // The engine takes a step after the destruction and before the drawing. The white sprite is
    // still at the centre, so a black pixel there shows that without a camera the world is not
    // drawn.
    Engine::Step();
    render.DrawFrame();
    EXPECT_EQ(video.Frame().GetPixel(54, 96), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, BloomBrightensAroundABrightDisc) {
    // 64 pixels at 64 to the unit make a disc one unit across. The probe at 0.9 lies 0.4 units, or
    // nearly 8 frame pixels, outside its rim, where light can come only from the bloom.
    AddSprite({0, 0}, {1, 1, 1, 1}, 0, Sprite::Circle(64, 64));
    render.DrawFrame();
    const Color before = At({0, 0.9f});
    EXPECT_EQ(before, Color(0, 0, 0, 1));
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    fx->SetBloom(true);
    fx->SetBloomThreshold(0.5f);
    fx->SetBloomAmount(1.0f);
    fx->SetBloomColor({1, 0.5f, 0.5f, 1});
    render.DrawFrame();
    const Color after = At({0, 0.9f});
    EXPECT_GT(after.r, 0.02f);          // glow past the disc's rim (radius 0.5)
    EXPECT_GT(after.r, after.g);        // tinted by the bloom colour
    EXPECT_EQ(At({0, -4.5f}), before);  // far away, nothing
    fx->SetBloomThreshold(1.5f);        // nothing is that bright
    render.DrawFrame();
    EXPECT_EQ(At({0, 0.9f}), before);
}

TEST_F(RenderTest, AGlowUnderRowsOfDarkReachesAsFarUpAsDown) {
    // The rows above the glow hold nothing, and the bloom leaves them out of its work;
    // the glow itself must not lose its upper half for it.
    AddSprite({0, -2}, {1, 1, 1, 1}, 0, Sprite::Circle(64, 64));
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    fx->SetBloom(true);
    fx->SetBloomThreshold(0.5f);
    render.DrawFrame();
    // The pairs lie 0.2, 0.4 and 0.7 units beyond the rim, at equal distances above and below the
    // centre. Up and down are cut to whole pixels separately, so the two may differ a little.
    for (const float d : {0.7f, 0.9f, 1.2f}) {
        const Color up = At({0, -2 + d}), down = At({0, -2 - d});
        EXPECT_GT(up.r, 0.01f) << d;
        EXPECT_NEAR(up.r, down.r, 0.03f) << d;
    }
    // This is 5.5 units above the glow's centre, too far for its light, so it must still be plain
    // black.
    EXPECT_EQ(At({0, 3.5f}), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, BlurSoftensAnEdge) {
    auto* r = AddSprite({-2.5f, 0}, {1, 1, 1, 1});
    // Five units wide around -2.5, the sprite ends at x = 0; twenty units high, it has no upper or
    // lower edge in view that the blur could bring in.
    r->transform().SetLocalScale({5, 20, 1});  // left half white, right half black
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    render.DrawFrame();
    EXPECT_EQ(At({0.3f, 0}).r, 0.0f);
    fx->SetBlur(true);
    fx->SetBlurAmount(3);
    render.DrawFrame();
    // The two probes are 0.3 units, nearly 6 frame pixels, to either side of the edge. Light has
    // to move across it in both directions, but the lit side must stay the brighter one.
    const float justRight = At({0.3f, 0}).r, justLeft = At({-0.3f, 0}).r;
    EXPECT_GT(justRight, 0.1f);
    EXPECT_LT(justLeft, 0.9f);
    EXPECT_GT(justLeft, justRight);
}

TEST_F(RenderTest, ColourLookupAppliesItsTable) {
    // A 2-step table that maps every channel v to 1 - v.
    auto lut = Image::Create(4, 2);
    // The table lies as one square per blue step, side by side, with red running across and green
    // down the rows. Red 1, green 0, blue 1 is therefore at (3, 0) and holds (0, 1, 0).
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r) lut->SetPixel(b * 2 + r, g, {1.0f - r, 1.0f - g, 1.0f - b, 1});
    camera->SetBackgroundColor({0.2f, 0.2f, 0.2f, 1});
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    fx->SetLut(true);
    fx->SetLutAmount(1);
    fx->SetSourceLut(lut);
    render.DrawFrame();
    // 0.2 lies between the two steps, so the table has to be interpolated: a fifth of the way from
    // 1 to 0 is 0.8. At half the amount the result is midway between 0.2 and 0.8.
    EXPECT_NEAR(At({0, 0}).r, 0.8f, 0.01f);
    fx->SetLutAmount(0.5f);
    render.DrawFrame();
    EXPECT_NEAR(At({0, 0}).r, 0.5f, 0.01f);
}

TEST_F(RenderTest, ScreenshotWritesAPngThatReadsBack) {
    AddSprite({0, 0}, {1, 0, 0, 1});
    render.Render();
    const auto file = MakeTestDataDir("nembra-render") / "screenshot.png";
    ASSERT_TRUE(video.SaveScreenshot(file));
    auto back = Image::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 108);
    EXPECT_EQ(back->Height(), 192);
    EXPECT_EQ(back->GetPixel(54, 96), Color(1, 0, 0, 1));  // image rows run top-down
    EXPECT_EQ(back->GetPixel(2, 2), Color(0, 0, 0, 1));
    std::filesystem::remove(file);
    // A path that cannot be written is reported by the return value.
    EXPECT_FALSE(video.SaveScreenshot("/nonexistent-folder/x.png"));
}

namespace {
// Logs its id when it draws, so a test can read which drawers ran and in what order. It holds a
// reference to the log, which therefore has to outlive it.
struct Painter : ScreenSpaceDrawer {
    Painter(std::vector<int>& log, int id, int order) : log(log), id(id), order(order) {}
    int ScreenSpaceOrder() const override { return order; }
    void DrawScreenSpace(Canvas& canvas) override {
        log.push_back(id);
        // Screen pixels: the bottom-left 100 x 100 screen pixels (10 x 10 frame pixels).
        canvas.FillRect({0, 0, 100, 100}, {0, 0, 1, 1});
        // Unregisters another drawer in the middle of the pass, while the drawers are being gone
        // through.
        if (alsoUnregister) Unregister(alsoUnregister);
    }
    std::vector<int>& log;
    int id, order;
    ScreenSpaceDrawer* alsoUnregister = nullptr;
};
}  // namespace

TEST_F(RenderTest, ScreenSpaceDrawersRunAfterTheWorldInOrder) {
    std::vector<int> log;
    // The order number comes first, which puts b at -1 in front; a and c share 5 and keep the
    // order they were registered in, giving 2, 1, 3.
    Painter a(log, 1, 5), b(log, 2, -1), c(log, 3, 5);
    ScreenSpaceDrawer::Register(&a);
    ScreenSpaceDrawer::Register(&b);
    ScreenSpaceDrawer::Register(&c);
    ScreenSpaceDrawer::Register(&a);  // twice is once
    auto* s = AddSprite({0, 0}, {1, 0, 0, 1});
    // The red sprite fills the frame, so blue at (5, 5) proves that the drawers ran after the
    // world, and red at (15, 15) that they drew in screen pixels and not in frame pixels.
    s->transform().SetLocalScale({20, 20, 1});
    render.DrawFrame();
    EXPECT_EQ(log, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(video.Frame().GetPixel(5, 5), Color(0, 0, 1, 1));
    EXPECT_EQ(video.Frame().GetPixel(15, 15), Color(1, 0, 0, 1));
    // A drawer that removes a later one while drawing: the later one is skipped.
    log.clear();
    b.alsoUnregister = &c;
    render.DrawFrame();
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
    ScreenSpaceDrawer::Unregister(&a);
    ScreenSpaceDrawer::Unregister(&b);
    {
        // This one is never unregistered by hand. It goes out of scope before the next frame, and
        // the empty log shows that its destruction took it off the list.
        Painter gone(log, 9, 0);
        ScreenSpaceDrawer::Register(&gone);
    }
    log.clear();
    render.DrawFrame();
    EXPECT_TRUE(log.empty());
}

TEST_F(RenderTest, RingRendererDrawsItsBandAndArc) {
    Object* o = Object::Create("ring");
    auto* ring = o->AddComponent<RingRenderer>();
    // The view reaches only about 2.8 units to each side, so the sideways probes sit in the middle
    // of the band at 2.5, which is still in the frame.
    ring->SetInnerRadius(2);
    ring->SetOuterRadius(3);
    ring->SetColor({1, 0, 0, 1});
    render.DrawFrame();
    EXPECT_EQ(At({0, 0}), Color(0, 0, 0, 1));
    EXPECT_EQ(At({2.5f, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(At({-2.5f, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(At({0, 2.5f}), Color(1, 0, 0, 1));  // no seam where the outline closes
    ring->SetStartAngle(0);
    // The arc runs from the right, at 0 degrees, to the top, at 90. The point (1.7, 1.7) is about
    // 2.4 from the centre and so inside the band; its mirror image on the left lies beyond the
    // arc.
    ring->SetArcDegrees(90);  // the upper-right quarter only
    render.DrawFrame();
    EXPECT_EQ(At({1.7f, 1.7f}), Color(1, 0, 0, 1));
    EXPECT_EQ(At({-1.7f, 1.7f}), Color(0, 0, 0, 1));
    EXPECT_EQ(At({0, -2.5f}), Color(0, 0, 0, 1));
}

// A level may set the camera to show a million world units: every sprite, line and ring is
// then far smaller than a pixel, and the frame is the background with specks and hairlines.
TEST_F(RenderTest, AHugeCameraViewDrawsSpecksAndHairlinesAtMost) {
    // Two million units over 192 rows are about 10,400 units to a pixel.
    camera->SetOrthographicSize(1e6f);
    // Tall and thin: a ten-thousandth of a pixel across, ten pixels high.
    for (int i = 0; i < 5; ++i) {
        auto* r = AddSprite({i * 1e5f - 2e5f, i * 1e4f}, {1, 1, 1, 1});
        r->transform().SetLocalScale({1, 1e5f, 1});
    }
    Object* o = Object::Create("ring");
    auto* ring = o->AddComponent<RingRenderer>();
    ring->SetInnerRadius(2);
    ring->SetOuterRadius(3);
    auto* line = Object::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions(std::vector<Vec3>{{-10, 0, 0}, {10, 5, 0}});
    render.DrawFrame();
    const Canvas& frame = video.Frame();
    // Adds up the red of the whole frame, where a fully white pixel counts 1. Five lines ten
    // pixels high and one wide come to 50 at most, and 2 more are left for the ring and the line.
    float lit = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) lit += frame.GetPixel(x, y).r;
    // Each sprite a faint line one pixel wide, the ring and the line specks.
    EXPECT_LT(lit, 5 * 10.0f + 2.0f);
    EXPECT_EQ(frame.GetPixel(0, 0), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, CutoffShowsTheBottomPartOfASprite) {
    auto* r = AddSprite({0, 0}, {1, 1, 1, 1});
    // The sprite reaches from -1 to 1, so a cutoff of 0.25 keeps the part from -1 to -0.5: -0.8 is
    // inside it and -0.2 above it.
    r->transform().SetLocalScale({2, 2, 1});
    auto mat = Material::Create();
    mat->SetFloat("_Cutoff", 0.25f);
    r->SetSharedMaterial(mat);
    render.DrawFrame();
    EXPECT_EQ(At({0, -0.8f}), Color(1, 1, 1, 1));
    EXPECT_EQ(At({0, -0.2f}), Color(0, 0, 0, 1));
    // The renderer shares the material, so changing it here is enough; a cutoff of 0 shows nothing
    // at all.
    mat->SetFloat("_Cutoff", 0);
    render.DrawFrame();
    EXPECT_EQ(At({0, -0.8f}), Color(0, 0, 0, 1));
}

TEST_F(RenderTest, MaterialsListKeepsTheFirstAsTheSharedOne) {
    auto* r = AddSprite({0, 0}, {1, 1, 1, 1});
    auto a = Material::Create("a"), b = Material::Create("b");
    r->SetSharedMaterials({a, b});
    EXPECT_EQ(r->SharedMaterial(), a);
    ASSERT_EQ(r->SharedMaterials().size(), 2u);
    EXPECT_EQ(r->SharedMaterials()[1], b);
    // Asking for the instance gives the renderer a material of its own, which then takes the place
    // of a as its shared material. Other users of a do not see the green.
    r->MaterialInstance().SetColor("_Color", {0, 1, 0, 1});  // a copy: the shared one stays
    EXPECT_FALSE(a->HasColor("_Color"));
    EXPECT_NE(r->SharedMaterial(), a);
}

TEST_F(RenderTest, WorldBoundsFollowPivotScaleAndRotation) {
    auto img = Image::Create(20, 10);
    // 20 x 10 pixels at 10 to the unit are 2 x 1 units, and the pivot in the lower left corner
    // puts that corner at (1, 2).
    auto* r = AddSprite({1, 2}, Color::White(), 0, Sprite::Create(img, 10.0f, {0.0f, 0.0f}));
    EXPECT_EQ(r->WorldBounds(), Rect(1, 2, 2, 1));
    // The quarter turn around the pivot swings the width upwards and the height to the left, so
    // the box goes from x = 0 to 1 and from y = 2 to 4.
    r->transform().SetLocalRotation(90);
    const Rect b = r->WorldBounds();
    EXPECT_NEAR(b.x, 0, 1e-5f);
    EXPECT_NEAR(b.y, 2, 1e-5f);
    EXPECT_NEAR(b.width, 1, 1e-5f);
    EXPECT_NEAR(b.height, 2, 1e-5f);
    r->SetSprite(nullptr);
    EXPECT_TRUE(r->WorldBounds().Empty());
}

namespace {
// A picture over the whole frame in the screen-space pass: one image drawn outside the
// world's bands, large enough to be spread over the threads.
struct Overlay : ScreenSpaceDrawer {
    std::shared_ptr<Image> image = Image::Create(37, 53);
    Overlay() {
        // Red repeats after 7 columns, green after 5 rows and alpha after 4 pixels along either
        // axis. With such a pattern a row or column sampled from a slightly wrong place changes
        // the result.
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x)
                image->SetPixel(x, y, {(x % 7) / 7.0f, (y % 5) / 5.0f, 0.5f, ((x + y) % 4) / 3.0f});
        image->MarkChanged();
    }
    void DrawScreenSpace(Canvas& canvas) override {
        ImageDrawOptions options;
        options.tint = {1, 0.8f, 0.9f, 0.7f};
        // The placement is in screen pixels, slightly skewed and a little larger than the screen.
        canvas.DrawImage(*image, Affine2{1100, 60, -40, 1950, -10, -15}, options);
    }
};
}  // namespace

// Draws one scene twice, first on the calling thread alone and then with the limit lifted, and
// asks for identical pixels. Sprites, bloom, blur and the screen-space image all take part.
TEST_F(RenderTest, OneThreadAndEveryThreadDrawTheSameFrame) {
    for (int i = 0; i < 12; ++i) {
        auto* r = AddSprite({-2.0f + 0.35f * i, -4.0f + 0.7f * i}, {1, 1 - i / 12.0f, 0.5f, 0.8f}, i % 3,
                            Sprite::Glow(48, 0.3f, 16));
        r->transform().SetLocalRotation(i * 17.0f);
        r->transform().SetLocalScale({1.5f + 0.2f * i, 1.5f, 1});
    }
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    fx->SetBloom(true);
    fx->SetBloomThreshold(0.4f);
    fx->SetBloomSoftness(0.2f);
    Overlay overlay;
    ScreenSpaceDrawer::Register(&overlay);
    for (const bool blur : {false, true}) {
        fx->SetBlur(blur);
        fx->SetBlurAmount(2);
        ParallelFor::SetThreadLimit(1);
        render.DrawFrame();
        // Copied out, because the next DrawFrame paints over the same frame.
        const std::vector<uint32_t> one(video.Frame().Pixels(), video.Frame().Pixels() + 108 * 192);
        ParallelFor::SetThreadLimit(0);
        render.DrawFrame();
        const Canvas& every = video.Frame();
        for (int i = 0; i < 108 * 192; ++i) ASSERT_EQ(every.Pixels()[i], one[size_t(i)]) << i << " blur " << blur;
    }
    ScreenSpaceDrawer::Unregister(&overlay);
}

// Draws the frame with bloom on, keeps a copy, draws it again with bloom off and applies a
// separate PostProcessor to the finished picture. Both ways must give the same pixels, wherever
// the band edges fall and however many threads work.
TEST_F(RenderTest, TheBloomTakenFromEachBandAsItIsDrawnIsTheBloomOfTheFinishedFrame) {
    for (int i = 0; i < 12; ++i) {
        auto* r = AddSprite({-2.0f + 0.35f * i, -4.0f + 0.7f * i}, {1, 1 - i / 12.0f, 0.5f, 0.8f}, i % 3,
                            Sprite::Glow(48, 0.3f, 16));
        r->transform().SetLocalScale({1.5f + 0.2f * i, 1.5f, 1});
    }
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    fx->SetBloomThreshold(0.4f);
    fx->SetBloomSoftness(0.2f);
    // 196 rows draw in three bands whose edges fall between the two rows of a quarter
    // pixel, 192 rows in bands that do not split any.
    for (const int rows : {192, 196}) {
        // Each height needs a frame of its own, so the fixture's frame and render system are left
        // aside here.
        HeadlessVideoSystem frameVideo{108, rows};
        RenderSystem frameRender{frameVideo};
        for (const int threads : {0, 1}) {
            ParallelFor::SetThreadLimit(threads);
            fx->SetBloom(true);
            frameRender.DrawFrame();
            const Canvas& frame = frameVideo.Frame();
            const std::vector<uint32_t> banded(frame.Pixels(), frame.Pixels() + 108 * rows);
            fx->SetBloom(false);
            frameRender.DrawFrame();
            // Apply takes its settings from the component, so the bloom has to be back on before
            // it runs.
            fx->SetBloom(true);
            PostProcessor whole;
            whole.Apply(frameVideo.Frame(), *fx);
            int brighter = 0;
            for (int i = 0; i < 108 * rows; ++i) {
                ASSERT_EQ(frame.Pixels()[i], banded[size_t(i)]) << i << " rows " << rows << " threads " << threads;
                // Counts the pixels that are not plain opaque black. Without this, two empty
                // frames would agree and the test would pass without having compared any glow.
                brighter += banded[size_t(i)] != 0xFF000000u;
            }
            EXPECT_GT(brighter, 1000);
        }
    }
    ParallelFor::SetThreadLimit(0);
}

namespace {
// An overlay that draws band by band.
struct BandedOverlay : Overlay {
    int prepared = 0;
    int ScreenSpaceOrder() const override { return -1; }
    bool PrepareScreenSpaceRows(Canvas&) override {
        ++prepared;
        return true;
    }
    void DrawScreenSpaceRows(Canvas& canvas, int y0, int y1) override {
        // Draws the same picture as Overlay but lets only rows y0 up to, not including, y1
        // through. Intersecting with the clip already set means that the band can narrow it but
        // not widen it.
        canvas.SetClip(canvas.Clip().Intersect({0, y0, canvas.Width(), y1 - y0}));
        Overlay::DrawScreenSpace(canvas);
    }
};
}  // namespace

// Compares a frame whose bloom, lookup and first overlay are finished band by band with the same
// frame built in whole steps. The combinations run with and without the lookup, and with all
// threads and with one.
TEST_F(RenderTest, TheGlowAndTheLookupFinishedBandByBandUnderTheInterfaceAreTheFrameDrawnInOrder) {
    for (int i = 0; i < 12; ++i)
        AddSprite({-2.0f + 0.35f * i, -4.0f + 0.7f * i}, {1, 1 - i / 12.0f, 0.5f, 0.8f}, i % 3,
                  Sprite::Glow(48, 0.3f, 16));
    auto lut = Image::Create(4, 2);  // every channel v to 1 - v
    for (int b = 0; b < 2; ++b)
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 2; ++r) lut->SetPixel(b * 2 + r, g, {1.0f - r, 1.0f - g, 1.0f - b, 1});
    auto* fx = camera->gameObject().AddComponent<PostEffects>();
    fx->SetBloomThreshold(0.4f);
    fx->SetBloomSoftness(0.2f);
    fx->SetSourceLut(lut);
    // At 0.6 a value v becomes 0.4v + 0.6(1 - v), so black turns to 0.6. The lookup thus changes
    // the dark areas too, and a band it missed would stand out.
    fx->SetLutAmount(0.6f);
    BandedOverlay banded;
    Overlay whole;  // drawn after the banded one, as a whole
    for (const bool withLut : {false, true}) {
        for (const int threads : {0, 1}) {
            ParallelFor::SetThreadLimit(threads);
            fx->SetBloom(true);
            fx->SetLut(withLut);
            // Registered anew in each pass, because the second half of the pass takes both
            // overlays off again to get the bare world.
            ScreenSpaceDrawer::Register(&banded);
            ScreenSpaceDrawer::Register(&whole);
            const int preparedBefore = banded.prepared;
            render.DrawFrame();
            // However many bands are drawn, the preparation happens once a frame.
            EXPECT_EQ(banded.prepared, preparedBefore + 1);
            const Canvas& frame = video.Frame();
            const std::vector<uint32_t> together(frame.Pixels(), frame.Pixels() + 108 * 192);
            // The same frame step by step: the world, every post effect, then the overlays.
            ScreenSpaceDrawer::Unregister(&banded);
            ScreenSpaceDrawer::Unregister(&whole);
            fx->SetBloom(false);
            fx->SetLut(false);
            render.DrawFrame();
            // The settings go back on only after the bare world is drawn, so the effects are
            // applied once, by the PostProcessor below.
            fx->SetBloom(true);
            fx->SetLut(withLut);
            PostProcessor post;
            post.Apply(video.Frame(), *fx);
            // The overlays are called directly here, so the test itself has to set the transform
            // from screen to frame pixels that they draw in. They follow in the order of their
            // numbers, the banded one first.
            video.Frame().SetTransform(RenderSystem::ScreenToFrame(video.Frame()));
            banded.DrawScreenSpace(video.Frame());
            whole.DrawScreenSpace(video.Frame());
            for (int i = 0; i < 108 * 192; ++i)
                ASSERT_EQ(frame.Pixels()[i], together[size_t(i)]) << i << " lut " << withLut << " threads " << threads;
        }
    }
    ParallelFor::SetThreadLimit(0);
}

TEST(ScreenSpaceBands, TheStepBeforeTheDrawersSeesEveryRowOnceWhateverTheClip) {
    Canvas canvas(20, 200);
    // Only rows 30 to 79 are open to drawing, but the step handed to DrawAll must still get all
    // 200.
    canvas.SetClip({0, 30, 20, 50});
    // Atomic counters, as bands may be handled on several threads; a row that two bands share
    // would count 2 and a gap would count 0.
    std::vector<std::atomic<int>> seen(200);
    ScreenSpaceDrawer::DrawAll(canvas, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) seen[size_t(y)].fetch_add(1);
    });
    for (int y = 0; y < 200; ++y) ASSERT_EQ(seen[size_t(y)].load(), 1) << "row " << y;
}

TEST_F(RenderTest, TheRowsARendererReportsHoldEveryPixelItDraws) {
    // Alone on a clear canvas, each renderer changes pixels only inside its rows.
    auto check = [&](Renderer& r, const char* what) {
        Canvas canvas(108, 192);
        canvas.Clear(Color::Clear());
        canvas.SetTransform(RenderSystem::WorldToFrame(*camera, canvas));
        int y0 = 0, y1 = 0;
        ASSERT_TRUE(r.FrameRows(canvas, y0, y1)) << what;
        r.Draw(canvas);
        int drawn = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x) {
                if (canvas.GetPixel(x, y).a == 0) continue;
                ++drawn;
                ASSERT_TRUE(y >= y0 && y < y1) << what << " row " << y << " outside " << y0 << ".." << y1;
            }
        // A renderer that drew nothing would meet the rule above without testing it.
        EXPECT_GT(drawn, 0) << what;
    };
    auto* turned = AddSprite({1, 2}, Color::White(), 0, Sprite::Glow(32, 0.3f, 16));
    turned->transform().SetLocalRotation(35);
    turned->transform().SetLocalScale({2.5f, 0.7f, 1});
    check(*turned, "a turned, stretched sprite");
    // A pivot off the middle, flipped: the picture lands on the pivot's other side.
    auto pivoted = Sprite::Create(Image::Create(16, 16), Rect{0, 0, 16, 16}, {0, 0}, 10);
    // The picture is 1.6 units to a side. Flipped at y = -2 it reaches down to -3.6, so rows
    // worked out without the flip, from -2 up to -0.4, would miss it.
    pivoted->Texture()->Fill(Color::White());
    auto* flipped = AddSprite({0, -2}, Color::White(), 0, pivoted);
    flipped->SetFlipY(true);
    flipped->SetFlipX(true);
    check(*flipped, "a flipped sprite with its pivot in a corner");
    auto* gradient = AddSprite({-1, 3}, Color::White(), 0, pivoted);
    gradient->SetFlipY(true);
    auto mat = Material::Create();
    mat->SetColor("_ColorFrom", {1, 0, 0, 1});
    mat->SetColor("_ColorTo", {0, 0, 1, 1});
    gradient->SetSharedMaterial(mat);
    check(*gradient, "a gradient sprite");
    Object* shapeObject = Object::Create("shape");
    shapeObject->transform().SetPosition({0.5f, -3});
    shapeObject->transform().SetLocalRotation(20);
    auto* shape = shapeObject->AddComponent<SpriteShapeRenderer>();
    // The outline is lopsided around its origin and turned, so its rows have to come from the
    // turned corners and not from a size around the middle.
    shape->SetPoints({{-1, -0.5f}, {1.5f, -0.2f}, {0.2f, 1.1f}});
    check(*shape, "a shape");
    Object* ringObject = Object::Create("ring");
    ringObject->transform().SetPosition({-1, -1});
    // The outer radius of 1.4 becomes 2.1 across but only 0.84 up and down, so the rows must
    // follow the scale of the vertical axis.
    ringObject->transform().SetLocalScale({1.5f, 0.6f, 1});
    auto* ring = ringObject->AddComponent<RingRenderer>();
    ring->SetInnerRadius(1);
    ring->SetOuterRadius(1.4f);
    check(*ring, "a squashed ring");
}
