// The whole start on a fresh data folder with the local stand-ins: the first scene, the
// consent screen, the splash and the main menu, as the app runs it; and a picture of the
// menu.
#include <cstdlib>
#include <filesystem>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "play/flow/PlayHooks.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/LaunchScenesBuilder.h"
#include "services/backend/PF.h"
#include "services/consent/DistributionControl.h"
#include "shell/launch/SplashScene.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using engine::SceneManager;

namespace {

class LaunchSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // PF and the services are static state shared by the whole process, so they are reset
        // before and after each test; leftovers would spoil the fresh start.
        PF::Reset();
        engine::Services::Reset();
        // Pins the network to reachable so that the result does not depend on the machine running
        // the test. TearDown undoes it through ResetOverrides.
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
        GameScenes::Register();
        LaunchScenesBuilder::Register();
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
    }
    void TearDown() override {
        // The base tear-down goes first, while PF, the services and the overrides are still as the
        // test left them.
        SceneTest::TearDown();
        PF::Reset();
        engine::Services::Reset();
        engine::Device::ResetOverrides();
        engine::MainThread::Clear();
    }
};

TEST_F(LaunchSceneTest, AFreshStartGoesThroughConsentAndTheSplashToTheMenu) {
    SceneManager::LoadSceneAsync("FirstScene");
    ASSERT_TRUE(engine::Engine::RunUntil([] { return SceneManager::IsLoaded("SplashScene"); }, 15)) << Joined(errors);
    // These are the values of a first launch, so data left over from an earlier run would show
    // here.
    EXPECT_EQ(ZelkoraAddOns::Database::LogInCounter(), 1);
    EXPECT_EQ(ZelkoraAddOns::Database::TotalLives(), 10);
    EXPECT_TRUE(PF::IsOnline);
    EXPECT_TRUE(std::filesystem::exists(dataDir_ / "backend-account.json"));

    // Nothing has pressed Continue yet, so six more seconds must not be enough to reach the menu.
    engine::Engine::RunSeconds(6);
    EXPECT_FALSE(SceneManager::IsLoaded("MainMenu"));  // held by the consent screen
    DistributionControl* consent = engine::Object::FindObjectOfType<DistributionControl>();
    ASSERT_NE(consent, nullptr);
    consent->OnContinueClick();
    ASSERT_TRUE(engine::Engine::RunUntil([] { return SceneManager::IsLoaded("MainMenu"); }, 6)) << Joined(errors);
    // A loaded MainMenu does not mean that play is ready: the GameManager instance may still be
    // absent, so the predicate tests the pointer before State.
    ASSERT_TRUE(engine::Engine::RunUntil(
        [] {
            GameManager* gm = GameManager::Instance.Get();
            return gm && gm->State() == GameManager::LevelState::Waiting;
        },
        5.0f));
}

TEST_F(LaunchSceneTest, PictureOfTheMainMenu) {
    constexpr int kW = 540, kH = 960;
    engine::Screen::SetSize(kW, kH);
    engine::HeadlessVideoSystem video(kW, kH);
    engine::RenderSystem render(video);
    engine::Engine::AddSystem(&render);
    // Declared after render and video, so it is destroyed before them and the engine lets go of
    // the render system while it still exists. It also runs when an ASSERT leaves the test early,
    // and puts the screen size back for later tests.
    struct Detach {
        engine::RenderSystem* r;
        ~Detach() {
            engine::Engine::RemoveSystem(r);
            engine::Screen::SetSize(1080, 1920);
        }
    } detach{&render};
    // With consent already recorded, the start must run through to MainMenu without a click on
    // Continue.
    ZelkoraAddOns::Database::Distribution::SetIsCompleted(true);
    SceneManager::LoadSceneAsync("FirstScene");
    ASSERT_TRUE(engine::Engine::RunUntil([] { return SceneManager::IsLoaded("MainMenu"); }, 20)) << Joined(errors);
    engine::Engine::RunSeconds(3);
    // The frame is drawn in every run; the environment variable decides just whether it is saved.
    render.DrawFrame();
    if (const char* file = std::getenv("NEMBRA_SCENE_PICTURE")) {
        std::filesystem::path menu(file);
        // The variable gives a base name: out/shot.png becomes out/shot-menu.png here and
        // out/shot-settings.png below, so the two pictures do not overwrite each other.
        menu.replace_filename(menu.stem().string() + "-menu.png");
        EXPECT_TRUE(video.SaveScreenshot(menu));
    }
    // The PLAY plate stands out from the backdrop behind it.
    engine::Object* play = engine::Object::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->ActiveInHierarchy());

    // The settings panel over the menu.
    engine::Object* settings = engine::Object::Find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    settings->GetComponent<engine::UIButton>()->Click();
    engine::Engine::RunSeconds(1);
    render.DrawFrame();
    EXPECT_TRUE(engine::Object::Find("SettingsPanel")->ActiveInHierarchy());
    if (const char* file = std::getenv("NEMBRA_SCENE_PICTURE")) {
        std::filesystem::path panel(file);
        panel.replace_filename(panel.stem().string() + "-settings.png");
        EXPECT_TRUE(video.SaveScreenshot(panel));
    }
}

TEST_F(LaunchSceneTest, ANewPaletteRepaintsTheMenuAndItsPlayPlate) {
    SceneManager::LoadSceneAsync("MainMenu");
    // MainMenu is loaded directly, without the first scene or the splash, so the wait is for the
    // button object itself.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::Object::Find("PlayButton") != nullptr; }, 5));
    engine::Engine::RunFrames(2);
    // Copies the fallback palette so that the shared one keeps its colours.
    auto light = std::make_shared<ColorPalette>(*ColorPalette::Fallback());
    light->UIColor = engine::Color{0.1f, 0.2f, 0.3f, 1};
    light->backgroundFromColor = engine::Color{0.9f, 0.9f, 0.8f, 1};
    light->backgroundToColor = engine::Color{0.7f, 0.6f, 0.5f, 1};
    Gaming::colorPalette = light;
    // The main-scene controller repaints the menu through its hook.
    ASSERT_TRUE(PlayHooks::SetMainMenuColors);
    PlayHooks::SetMainMenuColors();
    auto* plate = engine::Object::Find("PlayButton")->GetComponent<engine::UIImage>();
    // The plate takes backgroundToColor and the label UIColor. Red alone tells them apart, since
    // the three colours set above have 0.1, 0.9 and 0.7.
    EXPECT_FLOAT_EQ(plate->GetColor().r, 0.7f);
    auto* label = engine::Object::Find("PlayButton")->GetComponentInChildren<engine::UIText>();
    EXPECT_FLOAT_EQ(label->GetColor().r, 0.1f);
}

}  // namespace
