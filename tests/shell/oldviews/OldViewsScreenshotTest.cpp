#include <cmath>
#include <cstdlib>

#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "shell/ShellFixture.h"
#include "shell/oldviews/GameOverUI.h"
#include "shell/oldviews/ScoreViewUI.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;

namespace {

// The lose and score views drawn by the headless back end at a quarter of the reference
// size (270 x 480): one frame pixel is four canvas units. With NEMBRA_SHELL_PICTURES set
// the pictures are also kept in that folder.
class OldViewsScreenshotTest : public ShellTest {
protected:
    std::unique_ptr<engine::HeadlessVideoSystem> video;
    std::unique_ptr<engine::RenderSystem> render;

    void SetUp() override {
        ShellTest::SetUp();
        video = std::make_unique<engine::HeadlessVideoSystem>(270, 480);
        render = std::make_unique<engine::RenderSystem>(*video);
        engine::Object* o = engine::Object::Create("Main Camera");
        o->SetTag("MainCamera");
        auto* camera = o->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    void TearDown() override {
        ShellTest::TearDown();
        render.reset();
        video.reset();
    }
    void Save(const std::string& name) {
        video->SaveScreenshot(dataDir / name);
        if (const char* dir = std::getenv("NEMBRA_SHELL_PICTURES"))
            video->SaveScreenshot(std::filesystem::path(dir) / name);
    }
    engine::Color At(float x, float y) const {
        return video->Frame().GetPixel(static_cast<int>(x / 4), static_cast<int>(y / 4));
    }
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    }
};

TEST_F(OldViewsScreenshotTest, LoseViewShowsItsPanelsOverTheShadow) {
    ZelkoraAddOns::Database::SetTotalLives(2);
    GameOverUI* view = GameOverUI::Build();
    engine::Engine::Step();
    view->OnLose();
    engine::Engine::Step();
    render->DrawFrame();
    Save("lose-view.png");
    const ColorPalette& p = UIBuilder::PaletteOr(nullptr);
    // The title panel's front (y 470 above the centre: 960 + 470 from the bottom).
    EXPECT_TRUE(Near(At(540 - 300, 960 + 470), p.backgroundFromColor)) << At(240, 1430).r;
}

TEST_F(OldViewsScreenshotTest, ScoreViewShowsTheScoreOnItsBackground) {
    ScoreViewUI* view = ScoreViewUI::Build();
    engine::Engine::Step();
    ZelkoraAddOns::Database::SetCurrentScore(57);
    view->Show(false);
    engine::Engine::Step();
    render->DrawFrame();
    Save("score-view.png");
    const ColorPalette& p = UIBuilder::PaletteOr(nullptr);
    EXPECT_TRUE(Near(At(40, 1500), p.backgroundToColor));
}

}  // namespace
