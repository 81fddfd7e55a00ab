// The level banner: fades at their times, the canvas switching, the look, missing parts.
#include <algorithm>
#include <memory>
#include <string>

#include "../PlayFixture.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "engine/video/Canvas.h"
#include "play/flow/LevelScenerio.h"
#include "play/flow/Levels.h"
#include "themes/palettes/ColorPalette.h"

using ProjectNembra::Gaming;
using ProjectNembra::LevelScenerio;

namespace {

class LevelBannerTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        banner = LevelScenerio::Build();
        text = banner->_Text.Get();
        canvas = banner->canvas.Get();
    }
    bool CanvasOn() const { return canvas->ActiveSelf(); }
    static void Run(float seconds) { engine::Engine::RunSeconds(seconds); }

    LevelScenerio* banner = nullptr;
    engine::UIText* text = nullptr;
    engine::Object* canvas = nullptr;
};

TEST_F(LevelBannerTest, RegistersAndStartsHidden) {
    EXPECT_EQ(Gaming::Scenerio.Get(), banner);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(CanvasOn());
    EXPECT_NE(canvas->GetComponent<engine::UICanvas>(), nullptr);
}

// The fades use the library's default ease (OutQuad): a quarter of the way left at half time.
struct FadeStep {
    float at;  // seconds after the call
    float alpha;
    bool canvasOn;
};

TEST_F(LevelBannerTest, ShowFadesTheTitleInOverOneSecond) {
    banner->Show("Level 3: Drifting");
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(text->Text(), "Level 3: Drifting");
    EXPECT_FLOAT_EQ(text->Alpha(), 0);
    float now = 0;
    for (const FadeStep& s : {FadeStep{0.5f, 0.75f, true}, FadeStep{1.05f, 1.0f, true}, FadeStep{3.0f, 1.0f, true}}) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(text->Alpha(), s.alpha, 0.03f) << "at " << s.at;
        EXPECT_EQ(CanvasOn(), s.canvasOn) << "at " << s.at;
    }
}

TEST_F(LevelBannerTest, HideFadesOutThenSwitchesTheCanvasOff) {
    banner->Show("continue...");
    Run(1.5f);
    banner->Hide();
    float now = 0;
    for (const FadeStep& s : {FadeStep{0.5f, 0.25f, true}, FadeStep{0.95f, 0.0f, true}, FadeStep{1.05f, 0.0f, false}}) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(text->Alpha(), s.alpha, 0.03f) << "at " << s.at;
        EXPECT_EQ(CanvasOn(), s.canvasOn) << "at " << s.at;
    }
    EXPECT_EQ(text->Text(), "continue...");  // hiding keeps the text
}

// A new Show starts from alpha 0 again, whatever the banner showed before.
TEST_F(LevelBannerTest, ShowAgainRestartsFromTransparent) {
    banner->Show("Level 1: Into The Origin");
    Run(1.5f);
    banner->Show("continue...");
    EXPECT_FLOAT_EQ(text->Alpha(), 0);
    EXPECT_EQ(text->Text(), "continue...");
    Run(1.1f);
    EXPECT_NEAR(text->Alpha(), 1, 1e-4f);
}

TEST_F(LevelBannerTest, ClearEmptiesTheTextAndLeavesTheRest) {
    banner->Show("Level 2: First Steps");
    Run(1.5f);
    banner->Clear();
    EXPECT_EQ(text->Text(), "");
    EXPECT_NEAR(text->Alpha(), 1, 1e-4f);
    EXPECT_TRUE(CanvasOn());
}

// A Hide still fading when a Show comes switches the canvas off when it completes.
TEST_F(LevelBannerTest, AShowDoesNotStopARunningHide) {
    banner->Show("Level 4: The Corridor");
    Run(1.5f);
    banner->Hide();
    Run(0.5f);
    banner->Show("continue...");
    EXPECT_TRUE(CanvasOn());
    Run(0.6f);
    EXPECT_FALSE(CanvasOn());
}

TEST_F(LevelBannerTest, TakesTheActivePalettesUIColour) {
    auto palette = std::make_shared<ProjectNembra::ColorPalette>();
    palette->UIColor = {0.1f, 0.2f, 0.3f, 1};
    Gaming::colorPalette = palette;
    banner->Show("Level 5: Switchback");
    EXPECT_FLOAT_EQ(text->GetColor().r, 0.1f);
    EXPECT_FLOAT_EQ(text->GetColor().b, 0.3f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0);  // the alpha stays with the fade
    Run(1.1f);
    EXPECT_NEAR(text->Alpha(), 1, 1e-4f);
    EXPECT_FLOAT_EQ(text->GetColor().g, 0.2f);
}

// Every shipped title and the continue message fit the banner on one line at a size
// that reads well on a 1080 x 1920 screen, inside the screen and clear of the score bar.
TEST_F(LevelBannerTest, EveryTitleFitsReadably) {
    engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    std::vector<std::string> texts = ProjectNembra::Levels::Load().DisplayNames();
    engine::Paths::Reset();
    texts.push_back("continue...");
    for (const std::string& s : texts) {
        text->SetText(s);
        const engine::TextLayout layout = text->Layout();
        EXPECT_TRUE(layout.fits) << s;
        EXPECT_GE(layout.fontSize, 60) << s;
        EXPECT_EQ(layout.lines.size(), 1u) << s;
    }
    banner->Show("x");
    engine::Engine::RunFrames(1);
    const engine::Rect r = text->GetRectTransform().CanvasRect();
    const engine::Vec2 screen = canvas->GetComponent<engine::UICanvas>()->Size();
    EXPECT_GE(r.Min().x, 0);
    EXPECT_LE(r.Max().x, screen.x);
    EXPECT_LE(r.Max().y, screen.y - 150);   // the score bar's band at the top
    EXPECT_GE(r.Min().y, screen.y * 0.5f);  // above the middle, away from the player
}

// Drawn on a 1080 x 1920 screen over a dark background: the title's pixels lie in the band
// below the score bar, and a hidden banner draws nothing.
TEST_F(LevelBannerTest, DrawsTheTitleInItsBandOnly) {
    engine::Screen::SetSize(1080, 1920);
    engine::Canvas frame{1080, 1920};
    auto draw = [&frame] {
        frame.Clear(engine::Color::Black());
        engine::UISystem::DrawCanvases(frame, engine::Affine2::Identity());
    };
    // The box of the pixels the text lit; frame rows count from the bottom, y up.
    struct Lit {
        int count = 0, low = 1 << 30, high = -1, left = 1 << 30, right = -1;
    };
    auto lit = [&frame] {
        Lit l;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                if (frame.GetPixel(x, y).r > 0.5f) {
                    ++l.count;
                    l.low = std::min(l.low, y), l.high = std::max(l.high, y);
                    l.left = std::min(l.left, x), l.right = std::max(l.right, x);
                }
        return l;
    };

    banner->Show("Level 13: The Last Light");
    Run(1.1f);
    draw();
    const Lit shown = lit();
    EXPECT_GT(shown.count, 5000);
    EXPECT_GE(shown.low, 1400);  // the band is 1410..1550 up from the bottom
    EXPECT_LE(shown.high, 1560);
    EXPECT_GE(shown.left, 60);
    EXPECT_LE(shown.right, 1020);
    EXPECT_GT(shown.right - shown.left, 600);  // a wide, single line

    banner->Hide();
    Run(1.1f);
    draw();
    EXPECT_EQ(lit().count, 0);
}

TEST_F(PlayTest, BannerWithoutPartsDoesNothingHarmful) {
    engine::Object* o = engine::Object::Create("Bare");
    auto* bare = o->AddComponent<LevelScenerio>();
    EXPECT_EQ(Gaming::Scenerio.Get(), bare);
    bare->Show("Level 1: Into The Origin");
    bare->Hide();
    bare->Clear();
    engine::Engine::RunSeconds(1.5f);

    // A canvas alone: without a text, Hide switches it off at once.
    engine::Object* c = engine::Object::Create("Canvas");
    bare->canvas = c;
    bare->Show("continue...");
    EXPECT_TRUE(c->ActiveSelf());
    bare->Hide();
    EXPECT_FALSE(c->ActiveSelf());
}

TEST_F(LevelBannerTest, ABannerDestroyedWhileFadingIsLeftAlone) {
    banner->Show("Level 6: Slalom");
    Run(1.5f);
    banner->Hide();
    Run(0.3f);
    engine::Object::Destroy(&banner->gameObject());
    Run(1.5f);  // the fade and its completion must not reach the freed banner
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
    EXPECT_FALSE(Gaming::Scenerio);
    EXPECT_TRUE(Gaming::Scenerio.IsDestroyed());
}

}  // namespace
