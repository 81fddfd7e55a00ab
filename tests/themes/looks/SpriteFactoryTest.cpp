/*
 * Checks SpriteFactory through the sprites it hands out: equal descriptions must share one sprite,
 * and the pictures must have the expected size and pixels. SpriteFactoryTest adds nothing of its
 * own to LooksTest, whose log one test reads for errors. The parameterised test runs once for each
 * ShapeCase and samples alpha at a few pixels instead of comparing whole images.
 */
#include "LooksFixture.h"

#include "engine/ui/Font.h"
#include "engine/video/Image.h"
#include "engine/video/Sprite.h"
#include "themes/looks/SpriteFactory.h"

using namespace ProjectNembra;
using Shape = SpriteDescription::Shape;

namespace {

class SpriteFactoryTest : public LooksTest {};

TEST_F(SpriteFactoryTest, EqualDescriptionsShareOneSprite) {
    const auto a = SpriteFactory::Get(SpriteDescription::MakeShape(Shape::Ring));
    const auto b = SpriteFactory::Get(SpriteDescription::MakeShape(Shape::Ring));
    ASSERT_NE(a, nullptr);
    // This compares the pointers, not the pictures, so a second sprite that merely looked the same
    // would fail.
    EXPECT_EQ(a, b);
    SpriteDescription thin = SpriteDescription::MakeShape(Shape::Ring);
    thin.thickness = 0.1f;
    EXPECT_NE(SpriteFactory::Get(thin), a);
    EXPECT_EQ(SpriteFactory::Get({}), nullptr);
}

struct ShapeCase {
    Shape shape;
    bool centreFilled;
    bool cornerFilled;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase; a failure then shows the shape's name instead of raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << SpriteDescription::ShapeName(c.shape); }

class SpriteFactoryShapes : public SpriteFactoryTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SpriteFactoryShapes, DrawsTheShapeAtTheStandardSize) {
    const auto sprite = SpriteFactory::Get(SpriteDescription::MakeShape(GetParam().shape));
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->Size().x, SpriteFactory::kStandardSize, 0.05f);
    const engine::Image& img = *sprite->Texture();
    EXPECT_EQ(img.GetPixel(img.Width() / 2, img.Height() / 2).a > 0.5f, GetParam().centreFilled);
    // The sample sits slightly inside the corner and is expected empty for each listed shape,
    // RoundedRect included.
    EXPECT_EQ(img.GetPixel(3, 3).a > 0.5f, GetParam().cornerFilled);
    EXPECT_EQ(img.GetPixel(0, 0).a, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpriteFactoryShapes,
                         ::testing::Values(ShapeCase{Shape::Circle, true, false}, ShapeCase{Shape::Ring, false, false},
                                           ShapeCase{Shape::GlowDisc, true, false},
                                           ShapeCase{Shape::Diamond, true, false},
                                           ShapeCase{Shape::RoundedRect, true, false},
                                           ShapeCase{Shape::Polygon, true, false}));

TEST_F(SpriteFactoryTest, ScaleAspectAndColourShapeThePicture) {
    SpriteDescription d = SpriteDescription::MakeShape(Shape::Circle);
    d.scale = 0.5f;
    d.aspect = 2;
    d.color = {1, 0, 0, 1};
    const auto sprite = SpriteFactory::Get(d);
    EXPECT_NEAR(sprite->Size().x, 0.5f, 0.05f);
    // The width follows scale and aspect divides the height: 0.5 / 2 = 0.25.
    EXPECT_NEAR(sprite->Size().y, 0.25f, 0.05f);
    const engine::Image& img = *sprite->Texture();
    EXPECT_EQ(img.GetPixel(img.Width() / 2, img.Height() / 2), engine::Color(1, 0, 0, 1));
}

TEST_F(SpriteFactoryTest, AMissingImageGivesTheStandInAndAnError) {
    const auto sprite = SpriteFactory::Get(SpriteDescription::MakePng("sprites/none-such.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(log->errors.empty());
}

TEST_F(SpriteFactoryTest, AGlyphIsTheTextDrawnInItsColour) {
    // The glyph needs a font from the system, so a machine without one skips the test instead of
    // failing it.
    if (!engine::Font::Get(engine::FontStyle::Normal, 32)) GTEST_SKIP() << "no system font";
    SpriteDescription d = SpriteDescription::MakeGlyph("W");
    const auto sprite = SpriteFactory::Get(d);
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->Size().y, 0.5f);
    const engine::Image& img = *sprite->Texture();
    float ink = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) ink += img.GetPixel(x, y).a;
    // Summed alpha counts partly covered pixels as fractions, so a blank picture fails whatever
    // its size.
    EXPECT_GT(ink, 50);
    EXPECT_EQ(SpriteFactory::Get(SpriteDescription::MakeGlyph("")), nullptr);
}

}  // namespace
