// The looks as drawn: a headless frame through the render system.
#include "LooksFixture.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Font.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/VideoSystem.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/WorldText.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

// A 200 x 200 frame showing 4 world units across (50 pixels per unit) around the origin.
class LookPictureTest : public LooksTest {
protected:
    // The render system is built on the video system and must go first. Declaring video before
    // render gives that order on destruction too.
    std::unique_ptr<engine::HeadlessVideoSystem> video;
    std::unique_ptr<engine::RenderSystem> render;
    const Color background{0, 0, 0, 1};

    void SetUp() override {
        LooksTest::SetUp();
        // The same size as the headless frame, so that screen and frame pixels agree.
        engine::Screen::SetSize(200, 200);
        video = std::make_unique<engine::HeadlessVideoSystem>(200, 200);
        render = std::make_unique<engine::RenderSystem>(*video);
        auto* camera = engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject().SetTag("MainCamera");
        // The size is half the visible height: 2 gives 4 units over 200 pixels.
        camera->SetOrthographicSize(2);
        camera->SetBackgroundColor(background);
    }
    void TearDown() override {
        LooksTest::TearDown();
        // Render goes before the video system it draws to. The screen size is static, so it is set
        // back afterwards for the tests that follow.
        render.reset();
        video.reset();
        engine::Screen::SetSize(1080, 1920);
    }
    // The frame pixel at a world point.
    Color At(float x, float y) {
        // Draws anew on each call, so the pixel shows the state at that moment. World (0.4, 0) is
        // pixel (120, 100).
        render->DrawFrame();
        return video->Frame().GetPixel(int(100 + x * 50), int(100 + y * 50));
    }
    // Alpha is not compared. The tolerance of 0.02 is about 5 steps of an 8-bit channel.
    static void ExpectNear(Color got, Color want) {
        EXPECT_NEAR(got.r, want.r, 0.02f);
        EXPECT_NEAR(got.g, want.g, 0.02f);
        EXPECT_NEAR(got.b, want.b, 0.02f);
    }
};

TEST_F(LookPictureTest, TheCentreShowsItsColoursOnlyOnceFadedIn) {
    engine::Object* centre = engine::Object::Create("Center");
    CenterStyle* look = CenterStyle::BuildParts(*centre);
    look->baseColor = {0.2f, 0.4f, 0.8f, 1};
    look->diamondColor = {1, 0.9f, 0.1f, 1};
    look->colorKey = {{{1, 0, 0, 1}, 0}};
    look->UpdateColors();
    // The first point lies on the diamond, the second beside it on the base circle. Both show the
    // background while the alphas are 0.
    ExpectNear(At(0, 0), background);
    ExpectNear(At(0.4f, 0), background);

    look->FadeIn(false);
    Run(1.1f);
    ExpectNear(At(0, 0), look->diamondColor);
    ExpectNear(At(0.4f, 0), look->baseColor);
}

TEST_F(LookPictureTest, ASatelliteShowsItsColourAboveItsShadowAndBloom) {
    engine::Object* orbit = engine::Object::Create("Orbit");
    // One unit right and up puts the orbit at pixel (150, 150).
    orbit->transform().SetLocalPosition({1, 1, 0});
    OrbitStyle* look = OrbitStyle::BuildParts(*orbit);
    look->primaryColor = {0.9f, 0.3f, 0.2f, 1};
    look->IsColor = true;
    look->bloomAlphaCutout = 0.5f;
    look->shadowAlpha = 0.4f;
    look->shadowColor = {0, 0, 0, 1};
    look->mainSprite = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
    look->bloomSprite = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
    // Twice the size of the main sprite, so a rim of glow remains visible around it.
    look->bloomSprite.scale = 2;
    look->shadowSprite = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
    look->UpdateColors();
    // Switched off so that the arrow cannot cover or colour the sampled pixels.
    look->ArrowSprite->gameObject().SetActive(false);
    ExpectNear(At(1, 1), background);
    look->FadeInOrbit(false);
    Run(2.1f);
    // A black shadow or a bloom drawn over the main sprite would change this pixel, so the match
    // also proves the order of drawing.
    ExpectNear(At(1, 1), look->primaryColor);
    // 0.65 units from the centre of the orbit, at pixel (182, 150).
    const Color halo = At(1.65f, 1);  // the bloom reaches past the main sprite
    EXPECT_GT(halo.r, background.r + 0.01f);
}

TEST_F(LookPictureTest, ASatelliteLetterIsDrawnOnceShown) {
    // Letters need a font from the machine; without one the test is skipped, not failed.
    if (!engine::Font::Get(engine::FontStyle::Normal, 32)) GTEST_SKIP() << "no system font";
    engine::Object* orbit = engine::Object::Create("Orbit");
    OrbitStyle* look = OrbitStyle::BuildParts(*orbit);
    look->IsMine = true;
    look->IsText = true;
    look->TextVal = "W";
    look->primaryColor = {1, 1, 1, 1};
    look->Text->SetSize(1.5f);
    look->UpdateColors();
    look->ArrowSprite->gameObject().SetActive(false);  // only the letter is drawn
    // Draws a frame and counts the bright pixels in its middle square of 100 x 100. Each
    // comparison adds 0 or 1.
    const auto lit = [&] {
        render->DrawFrame();
        int n = 0;
        for (int y = 50; y < 150; ++y)
            for (int x = 50; x < 150; ++x) n += video->Frame().GetPixel(x, y).r > 0.5f;
        return n;
    };
    // The letter is set but not yet faded in, so not one pixel may be bright.
    EXPECT_EQ(lit(), 0);
    look->FadeInOrbit(false);
    Run(1.1f);
    EXPECT_GT(lit(), 100);
}

TEST_F(LookPictureTest, LettersPassedBetweenTextsShowTheLetterEachHoldsNow) {
    if (!engine::Font::Get(engine::FontStyle::Normal, 32)) GTEST_SKIP() << "no system font";
    auto make = [](float x, const char* letter) {
        engine::Object* o = engine::Object::Create("Letter");
        o->transform().SetPosition({x, 0});
        auto* text = o->AddComponent<WorldText>();
        text->SetText(letter);
        text->SetSize(1.2f);
        return text;
    };
    // W covers more pixels than I, so the two counts tell which letter stands where. At x = -1 and
    // 1 they are centred on columns 50 and 150, one in each half of the frame.
    WorldText* left = make(-1, "W");
    WorldText* right = make(1, "I");
    // Lit pixels in the columns [x0, x1) of the frame's middle rows.
    const auto lit = [&](int x0, int x1) {
        int n = 0;
        for (int y = 50; y < 150; ++y)
            for (int x = x0; x < x1; ++x) n += video->Frame().GetPixel(x, y).r > 0.5f;
        return n;
    };
    // Unlike the counter in the test above, lit only reads the last frame, so each change needs a
    // DrawFrame before it is counted.
    render->DrawFrame();
    const int w = lit(0, 100), i = lit(100, 200);
    // The comparisons below mean something only if both letters are visible and their counts
    // differ.
    ASSERT_GT(w, i);
    ASSERT_GT(i, 0);
    // The letters trade places on each pass: passes 0 and 2 leave them swapped, 1 and 3 bring them
    // back.
    for (int pass = 0; pass < 4; ++pass) {
        // Kept as a copy, because the next line overwrites the left text.
        const std::string was = left->GetText();
        left->SetText(right->GetText());
        right->SetText(was);
        render->DrawFrame();
        const bool swapped = pass % 2 == 0;
        // The counts must match exactly. The positions are a whole 100 pixels apart, so a letter
        // covers the same pixels in either half.
        EXPECT_EQ(lit(0, 100), swapped ? i : w) << "pass " << pass;
        EXPECT_EQ(lit(100, 200), swapped ? w : i) << "pass " << pass;
    }
}

}  // namespace
