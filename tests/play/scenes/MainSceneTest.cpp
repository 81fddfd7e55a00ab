// The main scene with everything it pulls in: the level behind the menu, the sound scene,
// the views, and a level played from the Play button; and a headless picture of level 1.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/video/PostEffects.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/flow/GameManager.h"
#include "play/flow/LevelController.h"
#include "play/levels/LevelFile.h"
#include "play/player/PlayerController.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "play/sound/SoundScene.h"
#include "shell/aftergame/AfterGameUI.h"

using namespace ProjectNembra;
using engine::Object;
using engine::SceneManager;

namespace {

class MainSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameScenes::Register();
    }
    // Loads "MainMenu" and runs until the game manager waits with a level behind the menu.
    void StartGame() {
        SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.Get();
                return gm && gm->State() == GameManager::LevelState::Waiting;
            },
            5.0f))
            << Joined(errors);
    }
};

TEST_F(MainSceneTest, TheMainSceneLoadsTheLevelToPlayAndRegistersItsParts) {
    ZelkoraAddOns::Database::SetMaxLevel(2);
    ZelkoraAddOns::Database::SetHasSoundEffect(true);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    EXPECT_TRUE(SceneManager::IsLoaded("Level2"));
    EXPECT_TRUE(engine::Engine::RunUntil([] { return SceneManager::IsLoaded(SoundScene::kName); }, 1.0f));
    EXPECT_TRUE(ErrorsWith("failed to load").empty()) << Joined(errors);
    EXPECT_TRUE(ErrorsWith("cannot be loaded").empty()) << Joined(errors);

    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->gameObject().GetComponent<engine::CameraBrain>(), nullptr);
    EXPECT_NE(cam->gameObject().GetComponent<engine::PostEffects>(), nullptr);
    EXPECT_NE(Gaming::fadeView.Get(), nullptr);
    EXPECT_FALSE(Gaming::fadeView->ActiveSelf());
    EXPECT_NE(Gaming::ScoreView.Get(), nullptr);
    EXPECT_NE(Gaming::AfterGameView.Get(), nullptr);
    EXPECT_NE(Gaming::Dots.Get(), nullptr);
    EXPECT_NE(Gaming::colorPalette, nullptr);

    // The menu shows the loaded level and its Play button.
    GameManager* gm = GameManager::Instance.Get();
    ASSERT_NE(gm->playButton.Get(), nullptr);
    EXPECT_TRUE(gm->playButton->ActiveInHierarchy());
    ASSERT_TRUE(gm->activeLevel());
    EXPECT_EQ(gm->activeLevel()->Id, "Level2");
    ASSERT_TRUE(ActiveLevel::Has());
    EXPECT_EQ(ActiveLevel::controller->Level, 2);
}

TEST_F(MainSceneTest, PlayStartsTheLoadedLevelAndTheAttemptGoesLive) {
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    GameManager* gm = GameManager::Instance.Get();
    engine::UIButton* play = gm->playButton->GetComponent<engine::UIButton>();
    ASSERT_NE(play, nullptr);
    play->OnClick()();
    EXPECT_EQ(gm->State(), GameManager::LevelState::Playing);
    PlayerController* player = Gaming::playerController.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isFinished);
    // Normal mode: live 3.5 s after Play.
    engine::Engine::RunSeconds(3.7f);
    EXPECT_FALSE(player->isFinished);
    LevelFile::Result file = LevelFile::Load("Level1");
    ASSERT_TRUE(file);
    const engine::Vec2 at = player->transform().Position().xy();
    EXPECT_NEAR(at.x, file.level->playerBornPosition.x, 0.5f);
    EXPECT_NEAR(at.y, file.level->playerBornPosition.y, 0.5f);

    // The fly-through runs on the dolly camera, then the play camera takes over and the
    // fairy comes out (5.5 s plus the path's duration and delay after Play).
    LevelController* level = ActiveLevel::controller.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return level->vcamDolly->IsLive(); }, 2.0f));
    EXPECT_FALSE(level->FairyObj->ActiveSelf());
    const float flight = file.level->dollyPath.duration + file.level->dollyPath.delay;
    engine::Engine::RunSeconds(5.5f + flight + 0.3f - 3.7f);
    EXPECT_TRUE(level->vcam->gameObject().ActiveSelf());
    EXPECT_FALSE(level->vcamDolly->gameObject().ActiveSelf());
    EXPECT_TRUE(level->FairyObj->ActiveSelf());
    EXPECT_TRUE(ErrorsWith("failed").empty()) << Joined(errors);
}

// The menu's top block (the logo, later the last result) shows with the menu and the
// after-game view only; the Play button stays clear of the centre waiting below it.
TEST_F(MainSceneTest, TheTopBlockHidesWhilePlayingAndPlayLeavesTheCentreFree) {
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    engine::Engine::RunFrames(2);
    GameManager* gm = GameManager::Instance.Get();
    AfterGameUI* after = Object::FindObjectOfType<AfterGameUI>(true);
    ASSERT_NE(after, nullptr);
    Object* top = &after->DefaultLogo->transform().Parent()->gameObject();
    EXPECT_TRUE(top->ActiveInHierarchy());

    PlayerController* player = Gaming::playerController.Get();
    ASSERT_NE(player, nullptr);
    auto* rect = gm->playButton->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const engine::Vec3 centre = engine::Camera::Main()->WorldToScreenPoint(player->transform().Position());
    const engine::Vec2 onCanvas = rect->Canvas()->ScreenToCanvas(centre.xy());
    EXPECT_FALSE(rect->CanvasRect().Contains(onCanvas)) << "Play covers the centre";
    // A centre's width below the button too (its disc, not only its middle).
    EXPECT_FALSE(rect->CanvasRect().Contains(onCanvas + engine::Vec2{0, 120}));

    gm->PlayButtonClicked(true);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(top->ActiveInHierarchy());
    after->uiView->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(top->ActiveInHierarchy());
    after->uiView->SetActive(false);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(top->ActiveInHierarchy());
}

// Level 1 as the game draws it, a few seconds into an attempt, through the headless back
// end: the play view, then the whole level with the camera pulled back to show its
// confinement area. With NEMBRA_SCENE_PICTURE=<file.png> the overview is saved there and
// the play view beside it (<file>-play.png).
TEST_F(MainSceneTest, HeadlessPictureOfLevel1ShowsBackgroundWallsPlayerAndTarget) {
    constexpr int kW = 540, kH = 960;
    engine::Screen::SetSize(kW, kH);
    engine::HeadlessVideoSystem video(kW, kH);
    engine::RenderSystem render(video);
    engine::Engine::AddSystem(&render);
    struct Detach {
        engine::RenderSystem* r;
        ~Detach() {
            engine::Engine::RemoveSystem(r);
            engine::Screen::SetSize(1080, 1920);
        }
    } detach{&render};
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    GameManager::Instance->PlayButtonClicked(true);
    engine::Engine::RunSeconds(5.0f);
    const char* file = std::getenv("NEMBRA_SCENE_PICTURE");
    render.DrawFrame();
    if (file) {
        std::filesystem::path play(file);
        play.replace_filename(play.stem().string() + "-play.png");
        EXPECT_TRUE(video.SaveScreenshot(play));
    }

    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    const engine::Color clear = cam->BackgroundColor();
    const auto differs = [&](engine::Color c) {
        return std::fabs(c.r - clear.r) + std::fabs(c.g - clear.g) + std::fabs(c.b - clear.b) > 0.05f;
    };
    const auto pixelAt = [&](engine::Vec2 world) {
        const engine::Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        // Screen y counts up from the bottom, frame rows from the top.
        return video.Frame().GetPixel(static_cast<int>(s.x), kH - 1 - static_cast<int>(s.y));
    };
    PlayerController* player = Gaming::playerController.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(differs(pixelAt(player->transform().Position().xy()))) << "the centre is drawn in the play view";

    // The overview: the camera over the middle of the confinement area, the whole height shown.
    LevelFile::Result level = LevelFile::Load("Level1");
    ASSERT_TRUE(level);
    engine::Vec2 lo = level.level->confiners.front().points.front(), hi = lo;
    for (engine::Vec2 p : level.level->confiners.front().points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    cam->gameObject().GetComponent<engine::CameraBrain>()->SetEnabled(false);
    cam->transform().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, -10});
    cam->SetOrthographicSize(std::max((hi.y - lo.y) / 2, (hi.x - lo.x) / 2 / cam->Aspect()) * 1.02f);
    render.DrawFrame();
    if (file) {
        EXPECT_TRUE(video.SaveScreenshot(file));
    }

    EXPECT_TRUE(differs(pixelAt(player->transform().Position().xy()))) << "centre";
    EXPECT_TRUE(differs(pixelAt(level.level->targetZone.position))) << "target zone";
    EXPECT_TRUE(differs(pixelAt({-16.5f, 0}))) << "left wall";
    EXPECT_TRUE(differs(pixelAt({16.5f, 40}))) << "right wall";
    // The backdrop is a gradient and the walls come in several shades: many colours.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < kH; y += 4)
        for (int x = 0; x < kW; x += 4) {
            const engine::Color c = video.Frame().GetPixel(x, y);
            colours.insert({int(c.r * 32), int(c.g * 32), int(c.b * 32)});
        }
    EXPECT_GT(colours.size(), 12u);
}

}  // namespace
