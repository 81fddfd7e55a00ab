#include <cmath>

#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UIImage.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "shell/ShellFixture.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/popups/AlertDialog.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;

namespace {

// The after-game view drawn by the headless back end at a quarter of the reference size
// (270 x 480): one frame pixel is four canvas units.
class AfterGameScreenshotTest : public ShellTest {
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
    // The frame's colour at a point of the reference layout (origin bottom-left).
    engine::Color At(float x, float y) const {
        return video->Frame().GetPixel(static_cast<int>(x / 4), static_cast<int>(y / 4));
    }
    static bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
    }
};

TEST_F(AfterGameScreenshotTest, WinShowsTheButtonOnTheWinBackground) {
    ZelkoraAddOns::Database::SetTotalLives(4);
    AfterGameUI* view = AfterGameUI::Build();
    engine::Engine::Step();
    view->Show(true, 2, 3, 60, 120);
    engine::Engine::RunSeconds(0.7f);
    render->DrawFrame();
    video->SaveScreenshot(dataDir / "after-game.png");

    // The main button's white face, left of its label (the button is 660 wide at y 440).
    EXPECT_TRUE(Near(At(540 - 280, 440), engine::Color::White())) << At(540 - 280, 440).r;
    // The background beside the lives row.
    EXPECT_TRUE(Near(At(40, 1100), view->WinBackgroundColor));
    // The progress bar at y 690: filled on its left half, only the track on its right.
    const engine::Color filled = At(540 - 200, 690);
    const engine::Color track = At(540 + 200, 690);
    EXPECT_TRUE(Near(filled, view->WinProgressFillColor)) << filled.r << " " << filled.g << " " << filled.b;
    EXPECT_FALSE(Near(track, view->WinProgressFillColor));
}

}  // namespace

namespace {

// The UI pass keeps its screen transform for every canvas: a second canvas of a frame
// once took the transform of the previous canvas's last element and landed in a corner.
TEST_F(AfterGameScreenshotTest, AlertIsDrawnOverTheView) {
    AfterGameUI::Build();
    AlertDialog* alert = AlertDialog::Build();
    engine::Engine::Step();
    alert->Show(AlertType::Error, "Internet?", "You don't have a internet connection.", "OKAY", [] {});
    engine::Engine::Step();
    render->DrawFrame();
    // The OK button's face, left of its label (600 wide, 230 below the centre).
    EXPECT_TRUE(Near(At(540 - 260, 960 - 230), ColorPalette::Fallback()->SuccessColor));
}

}  // namespace
