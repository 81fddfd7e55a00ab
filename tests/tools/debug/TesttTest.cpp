/*
 * Checks two pieces of coordinate work and the painter that joins them. Testt turns world points
 * into screen points, and screen points into a position from 0 to 1 across the drawn part of a UI
 * image; DotClick fills discs in a texture. The last test runs the whole path: the player's place
 * on the image is found, scaled to texture pixels and painted there. Discs count rows from the
 * bottom while GetPixel counts them from the top, so the tests read row 99 - y of a texture 100
 * high.
 */
#include "tools/debug/Testt.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "engine/video/Image.h"
#include "tools/debug/DotClick.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

class TesttTest : public ToolsTest {
protected:
    // Parent of the images made below. GetPositionOnImage01 fails for an image that is on no
    // canvas.
    UICanvas* canvas = nullptr;
    void SetUp() override {
        ToolsTest::SetUp();
        canvas = Object::Create("Canvas")->AddComponent<UICanvas>();
    }
    // An image of `size` canvas units whose lower-left corner is at `corner`.
    UIImage* Image(Vec2 corner, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, Vec2 spritePixels = {64, 64}) {
        Object* o = Object::Create("Image", canvas->gameObject().transform());
        // Place wants the position of the pivot, so the pivot's share of the size is added to the
        // corner. A corner of (100, 200) with size (200, 100) gives (200, 250) for a centred pivot
        // and (100, 300) for pivot (0, 1).
        o->AddComponent<RectTransform>()->Place({0, 0}, corner + Vec2{size.x * pivot.x, size.y * pivot.y}, size, pivot);
        auto* image = o->AddComponent<UIImage>();
        // The type needs its namespace here, because inside this class the plain name Image means
        // the method.
        auto texture = engine::Image::Create(static_cast<int>(spritePixels.x), static_cast<int>(spritePixels.y));
        // Opaque white, so that a red dot painted later stands out from untouched pixels.
        texture->Fill({1, 1, 1, 1});
        image->SetSprite(Sprite::Create(texture));
        return image;
    }
};

TEST_F(TesttTest, WithoutACameraTheWorldPointIsTheScreenPoint) {
    // Without a camera x and y pass through unchanged and z is dropped.
    EXPECT_EQ(Testt::WorldToScreenPoint(nullptr, {3, 4, 9}), Vec2(3, 4));
}

TEST_F(TesttTest, WithACameraTheCamerasScreenPointIsTaken) {
    auto* cam = Object::Create("Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(5);
    const Vec2 p = Testt::WorldToScreenPoint(cam, {0, 0, 0});
    // The camera looks straight at the world's origin, which therefore lands in the middle of a
    // screen of 1080 by 1920.
    EXPECT_NEAR(p.x, 540, 0.5f);
    EXPECT_NEAR(p.y, 960, 0.5f);
}

struct ImageCase {
    const char* name;
    Vec2 size;
    Vec2 pivot;
    Vec2 spritePixels;
    bool preserveAspect;
    Vec2 screenOffset;  // from the image's lower-left corner
    // The offset into the drawn area divided by that area's size, without clamping: "Outside"
    // gives 400 / 200 = 2 and -50 / 100 = -0.5. With the aspect kept, the margin comes off first.
    // In "AspectWide" the square covers x from 50 to 150, so (100 - 50) / 100 = 0.5; with the
    // pivot at the left it starts at 0, so 50 / 100 = 0.5.
    Vec2 expected;
};

class PositionOnImage : public TesttTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(PositionOnImage, MapsTheScreenPointToTheDrawnArea) {
    const ImageCase& c = GetParam();
    const Vec2 corner{100, 200};
    UIImage* image = Image(corner, c.size, c.pivot, c.spritePixels);
    // A start value that no case expects, so a call that left pt alone would fail the checks.
    Vec2 pt{9, 9};
    ASSERT_TRUE(Testt::GetPositionOnImage01(*image, corner + c.screenOffset, pt, c.preserveAspect));
    EXPECT_NEAR(pt.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(pt.y, c.expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionOnImage,
    ::testing::Values(ImageCase{"Centre", {200, 100}, {0.5f, 0.5f}, {64, 64}, false, {100, 50}, {0.5f, 0.5f}},
                      ImageCase{"Corner", {200, 100}, {0.5f, 0.5f}, {64, 64}, false, {0, 0}, {0, 0}},
                      ImageCase{
                          "PivotDoesNotMatterStretched", {200, 100}, {0, 1}, {64, 64}, false, {50, 25}, {0.25f, 0.25f}},
                      ImageCase{"Outside", {200, 100}, {0.5f, 0.5f}, {64, 64}, false, {400, -50}, {2, -0.5f}},
                      // A square sprite in a wide rect: drawn 100 wide, centred by the pivot.
                      ImageCase{"AspectWide", {200, 100}, {0.5f, 0.5f}, {64, 64}, true, {100, 50}, {0.5f, 0.5f}},
                      ImageCase{"AspectWideLeftEdge", {200, 100}, {0.5f, 0.5f}, {64, 64}, true, {50, 0}, {0, 0}},
                      ImageCase{"AspectWidePivotLeft", {200, 100}, {0, 0.5f}, {64, 64}, true, {50, 50}, {0.5f, 0.5f}},
                      // A square sprite in a tall rect: drawn 100 high, centred.
                      ImageCase{"AspectTall", {100, 300}, {0.5f, 0.5f}, {64, 64}, true, {50, 100}, {0.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TesttTest, AnImageOnNoCanvasOrWithoutAreaMapsNothing) {
    Object* loose = Object::Create("Loose");
    loose->AddComponent<RectTransform>();
    auto* image = loose->AddComponent<UIImage>();
    Vec2 pt{5, 5};
    EXPECT_FALSE(Testt::GetPositionOnImage01(*image, {1, 1}, pt));
    // On failure the result is set to zero and does not keep the caller's old value.
    EXPECT_EQ(pt, Vec2(0, 0));
    // This one is on a canvas but has a width of 0, which leaves nothing to divide the offset by.
    UIImage* flat = Image({0, 0}, {0, 100});
    EXPECT_FALSE(Testt::GetPositionOnImage01(*flat, {1, 1}, pt));
}

TEST(DotClickCircle, FillsADiscAroundTheCentreCountedFromTheBottom) {
    auto texture = engine::Image::Create(100, 100);
    DotClick::Circle(*texture, 20, 10, 5, {1, 0, 0, 1});
    const auto at = [&](int x, int y) { return texture->GetPixel(x, 99 - y); };
    EXPECT_EQ(at(20, 10), Color(1, 0, 0, 1));
    // The rim belongs to the disc: this pixel is exactly 5 from the centre. The corner at (15, 5)
    // is about 7.1 away and stays transparent.
    EXPECT_EQ(at(25, 10), Color(1, 0, 0, 1));
    EXPECT_EQ(at(20, 15), Color(1, 0, 0, 1));
    EXPECT_EQ(at(15, 5), Color(0, 0, 0, 0));  // a corner of the square around it
    EXPECT_EQ(at(27, 10), Color(0, 0, 0, 0));
}

TEST(DotClickCircle, PixelsOffTheTextureAreLeftOut) {
    auto texture = engine::Image::Create(10, 10);
    // Three quarters of this disc lie off the texture and have to be skipped without touching
    // memory outside it. The pixel read is the top right corner, about 12.7 from the centre and so
    // inside the radius of 25.
    DotClick::Circle(*texture, 0, 0, 25, {1, 0, 0, 1});
    EXPECT_EQ(texture->GetPixel(9, 0), Color(1, 0, 0, 1));
}

TEST_F(TesttTest, AnArmedDotClickPaintsUnderTheTrackedElementEveryFrame) {
    UIImage* image = Image({0, 0}, {400, 400}, {0.5f, 0.5f}, {100, 100});
    // The player's centre is at (100, 300) on an image of 400 by 400.
    UIImage* player = Image({100 - 5, 300 - 5}, {10, 10});
    auto* click = Object::Create("Painter")->AddComponent<DotClick>();
    click->rend = image;
    click->player = player;
    const engine::Image& texture = *image->GetSprite()->Texture();
    Engine::Step();
    EXPECT_EQ(texture.GetPixel(25, 99 - 75), Color(1, 1, 1, 1));  // not armed yet
    click->st();
    Engine::Step();
    // The player sits at a quarter across and three quarters up: pixel (25, 75).
    EXPECT_EQ(texture.GetPixel(25, 99 - 75), Color(1, 0, 0, 1));
    // Same column but 55 rows lower, which shows that a dot is painted and not the whole texture.
    EXPECT_EQ(texture.GetPixel(25, 99 - 20), Color(1, 1, 1, 1));
}

}  // namespace
