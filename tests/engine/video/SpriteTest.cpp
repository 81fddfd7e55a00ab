/*
 * Sprites are built from images, shapes, polygons and files, then checked by their geometry and by
 * single pixels of their textures. Sizes are in units, pixels divided by the pixels-per-unit
 * value, and the pivot sets where the origin falls. The loading tests point the process-wide
 * content folder elsewhere and reset it at the end.
 */
#include <gtest/gtest.h>

#include "engine/platform/Paths.h"
#include "engine/video/Image.h"
#include "engine/video/Sprite.h"
#include "kit/TestDataDir.h"

using namespace engine;

TEST(Sprite, SizeBoundsAndPivot) {
    // 200x100 pixels at 100 per unit make 2x1 units. The pivot at a quarter of the width puts the
    // left edge at -0.25 * 2 = -0.5 and the right one at 1.5.
    auto s = Sprite::Create(Image::Create(200, 100), 100.0f, {0.25f, 0.0f});
    EXPECT_EQ(s->Size(), Vec2(2, 1));
    EXPECT_EQ(s->Bounds(), Rect(-0.5f, 0, 2, 1));
    const Affine2 q = s->LocalQuad();
    EXPECT_EQ(q.Apply({0, 0}), Vec2(-0.5f, 0));
    EXPECT_EQ(q.Apply({1, 1}), Vec2(1.5f, 1));
}

TEST(Sprite, RegionIsKeptInsideItsImage) {
    // The region would run to 48 + 32 = 80 in a 64-pixel image, so it is cut to 16 each way.
    auto s = Sprite::Create(Image::Create(64, 64), Rect{48, 48, 32, 32}, {0.5f, 0.5f}, 16);
    EXPECT_EQ(s->TextureRect(), Rect(48, 48, 16, 16));
    auto whole = Sprite::Create(nullptr);  // no image: a small white square
    ASSERT_TRUE(whole->Texture());
    EXPECT_EQ(whole->Texture()->GetPixel(0, 0), Color::White());
}

TEST(Sprite, ProceduralShapes) {
    struct Case {
        const char* name;
        std::shared_ptr<Sprite> sprite;
        float centreAlpha, cornerAlpha;
    };
    const std::vector<Case> cases = {
        {"circle", Sprite::Circle(32), 1, 0},
        {"ring", Sprite::Ring(32, 4), 0, 0},
        {"glow", Sprite::Glow(32, 0.25f), 1, 0},
        {"diamond", Sprite::Diamond(32, 32), 1, 0},
        {"rounded", Sprite::RoundedRect(32, 32, 8), 1, 0},
        {"square", Sprite::Square(8), 1, 1},
    };
    for (const Case& k : cases) {
        const Image& img = *k.sprite->Texture();
        EXPECT_NEAR(img.GetPixel(img.Width() / 2, img.Height() / 2).a, k.centreAlpha, 0.02f) << k.name;
        EXPECT_NEAR(img.GetPixel(0, 0).a, k.cornerAlpha, 0.02f) << k.name;
    }
    const auto ring = Sprite::Ring(32, 4);
    EXPECT_GT(ring->Texture()->GetPixel(16, 2).a, 0.9f);  // on the band
    const auto glow = Sprite::Glow(64, 0.25f);
    const float mid = glow->Texture()->GetPixel(32, 16).a;  // halfway out: partly transparent
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, 0.9f);
}

TEST(Sprite, PolygonFitsItsPoints) {
    const std::vector<Vec2> tri = {{0, 0}, {20, 0}, {0, 10}};
    auto s = Sprite::Polygon(tri);
    // The points span 20x10, and one clear pixel on every side makes 22x12.
    EXPECT_EQ(s->Texture()->Width(), 22);
    EXPECT_EQ(s->Texture()->Height(), 12);
    EXPECT_GT(s->Texture()->GetPixel(3, 8).a, 0.9f);  // near the right angle (bottom-left)
    // Rows count down from the top, so this pixel is near the box's upper right, beyond the
    // slanted edge.
    EXPECT_EQ(s->Texture()->GetPixel(19, 2).a, 0.0f);
    EXPECT_TRUE(Sprite::Polygon(std::vector<Vec2>{{0, 0}, {1, 1}}));  // too few points: a fallback
}

TEST(Sprite, MissingFileGivesAWhiteSquareAndLoadsAreShared) {
    Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    auto missing = Sprite::Load("no/such/picture.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Texture()->Width(), 32);
    EXPECT_EQ(missing->Texture()->GetPixel(5, 5), Color::White());
    // Compares pointers: even the fallback is shared for the same path, while another
    // pixels-per-unit value gets its own sprite.
    EXPECT_EQ(Sprite::Load("no/such/picture.png"), missing);
    EXPECT_NE(Sprite::Load("no/such/picture.png", 50.0f), missing);
    Paths::Reset();
}

TEST(Sprite, LoadsAPictureFromTheContentFolder) {
    const auto dir = MakeTestDataDir("nembra-sprite");
    std::filesystem::create_directories(dir / "sprites");
    auto img = Image::Create(4, 2);
    img->Fill({0, 1, 0, 0.5f});
    ASSERT_TRUE(img->SavePng(dir / "sprites" / "dot.png"));
    Paths::SetContentDir(dir);
    auto s = Sprite::Load("sprites/dot.png", 2.0f);
    EXPECT_EQ(s->Name(), "dot");
    EXPECT_EQ(s->Size(), Vec2(2, 1));
    const Color c = s->Texture()->GetPixel(1, 1);
    EXPECT_NEAR(c.g, 1.0f, 0.01f);
    // A PNG with 8-bit channels can't hold 0.5 exactly; the nearest steps, 127/255 and 128/255,
    // are within the tolerance.
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    Paths::Reset();
    std::filesystem::remove_all(dir);
}
