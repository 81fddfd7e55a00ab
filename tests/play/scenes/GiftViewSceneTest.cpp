// The gift view in the main scene: built hidden, its buttons bound to the menu's
// controller, painted by the menu's painter, emptied of candidates by the game manager's
// refresh; and, with NEMBRA_GIFT_PICTURE=<file.png>, a picture of the open view.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "play/flow/GameManager.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/menu/MainMenuController.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using engine::Object;
using ZelkoraAddOns::Database;

namespace {

class GiftViewSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameScenes::Register();
        Database::SetHasSoundEffect(false);
        MainMenuController::AvaibleSkins.clear();
    }
    void TearDown() override {
        MainMenuController::AvaibleSkins.clear();
        SceneTest::TearDown();
    }
    void StartGame() {
        engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] {
                GameManager* gm = GameManager::Instance.Get();
                return gm && gm->State() == GameManager::LevelState::Waiting;
            },
            5.0f))
            << Joined(errors);
    }
    // Puts the letters style on offer and fills the bar.
    static void OfferLetters() {
        GameManager* gm = GameManager::Instance.Get();
        MainMenuController::AvaibleSkins = {gm->Get(0)};
        Database::SetGiftPercentage(100);
        MainMenuController::Instance->GiftBarUIUpdate();
    }
    static engine::UIButton* ButtonNamed(const char* name) {
        Object* o = Object::Find(name);
        return o ? o->GetComponent<engine::UIButton>() : nullptr;
    }
};

TEST_F(GiftViewSceneTest, TheViewIsBuiltHiddenAndTheRefreshEmptiesTheCandidates) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    MainMenuController* menu = MainMenuController::Instance.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->GiftCanvas);
    EXPECT_FALSE(menu->GiftCanvas->ActiveSelf());
    EXPECT_FALSE(menu->GiftBar->ActiveSelf());
    // The painter hands the menu the active palette and paints the view with it.
    ASSERT_EQ(menu->colorPalette, Gaming::colorPalette);
    EXPECT_EQ(menu->buttonTextBgFront->GetColor(), menu->colorPalette->ErrorColor);
    EXPECT_EQ(menu->bgFront->GetColor(), menu->colorPalette->backgroundFromColor);
    MainMenuController::AvaibleSkins = {GameManager::Instance->Get(0)};
    Database::SetGiftPercentage(40);
    menu->GiftBarUIUpdate();
    EXPECT_TRUE(menu->GiftBar->ActiveSelf());
    GameManager::Instance->RefreshGift();
    EXPECT_TRUE(MainMenuController::AvaibleSkins.empty());
    EXPECT_FALSE(menu->GiftBar->ActiveSelf());
}

TEST_F(GiftViewSceneTest, TheWatchButtonAsksForAVideoAndTheCloseButtonClosesTheView) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    MainMenuController* menu = MainMenuController::Instance.Get();
    OfferLetters();
    ASSERT_TRUE(menu->GiftCanvas->ActiveSelf());
    ASSERT_TRUE(menu->giftContent->ActiveSelf());
    // No ad service in this world: the video answers error 999 at once.
    ASSERT_NE(ButtonNamed("WatchButton"), nullptr);
    ButtonNamed("WatchButton")->Click();
    AlertDialog* alert = Interface::Alert.Get();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->isVisible);
    EXPECT_EQ(alert->_title->Text(), "Video Not Loaded");
    alert->_ok->Click();
    ASSERT_NE(ButtonNamed("CloseButton"), nullptr);
    ButtonNamed("CloseButton")->Click();
    EXPECT_TRUE(MainMenuController::AvaibleSkins.empty());
    engine::Engine::RunSeconds(0.1f);
    EXPECT_FALSE(menu->GiftCanvas->ActiveSelf());
    EXPECT_FALSE(menu->GiftBar->ActiveSelf());
}

TEST_F(GiftViewSceneTest, PictureOfTheOpenView) {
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
    Database::SetActiveSceneStyleID(0);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    engine::Engine::RunSeconds(1.2f);
    OfferLetters();
    engine::Engine::RunSeconds(0.5f);
    render.DrawFrame();
    if (const char* file = std::getenv("NEMBRA_GIFT_PICTURE")) {
        EXPECT_TRUE(video.SaveScreenshot(file));
    }
    // The watch button's plate (left part of it at -230, -500 from the centre of the
    // 1080 x 1920 layout; the frame is half that size, rows from the bottom) is drawn in
    // the palette's error colour.
    const engine::Color want = MainMenuController::Instance->colorPalette->ErrorColor;
    const engine::Color got = video.Frame().GetPixel((540 - 230) / 2, (960 - 500) / 2);
    EXPECT_LT(std::fabs(got.r - want.r) + std::fabs(got.g - want.g) + std::fabs(got.b - want.b), 0.3f)
        << got.r << " " << got.g << " " << got.b;
}

}  // namespace
