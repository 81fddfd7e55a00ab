// The level list panel in the main scene: the LEVELS button opens it over the menu, the
// menu's painter colours it and the menu from each palette, and, with
// NEMBRA_LEVELS_PICTURES=<folder>, pictures of the menu and of the panel in a dark and a
// light palette are saved there.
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
#include "engine/video/PostEffects.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/VideoSystem.h"
#include "play/flow/GameManager.h"
#include "play/flow/PlayHooks.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/levels/LevelListController.h"
#include "shell/levels/body/BodyController.h"
#include "shell/levels/title/TitleController.h"
#include "shell/menu/MainMenuStyle.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using engine::Object;
using ZelkoraAddOns::Database;

namespace {

class LevelListSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameScenes::Register();
        Database::SetHasSoundEffect(false);
    }
    // Loads the main scene and waits for the Waiting state. A failed assertion ends just this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE; without that a test would go on with
    // a scene that never became ready.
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
    static LevelListController* Panel() { return Object::FindObjectOfType<LevelListController>(true); }
    static MainMenuStyle* Style() { return Object::FindObjectOfType<MainMenuStyle>(true); }
    static engine::UIButton* LevelsButton() {
        Object* o = Object::Find("LevelsButton");
        return o ? o->GetComponent<engine::UIButton>() : nullptr;
    }
    // Gives each role set here its own colour, so an element painted from the wrong one fails its
    // comparison. UIColor has alpha 0.9 and backgroundToColor 0.7, which makes a forced or lost
    // alpha visible too. Fields not set here, such as BloomThreshold, keep the fallback's values,
    // and the copy leaves the shared fallback untouched.
    static std::shared_ptr<ColorPalette> Distinct(bool dark) {
        auto p = std::make_shared<ColorPalette>(*ColorPalette::Fallback());
        p->IsDark = dark;
        p->UIColor = {0.11f, 0.22f, 0.33f, 0.9f};
        p->backgroundFromColor = {0.81f, 0.82f, 0.83f, 1};
        p->backgroundToColor = {0.61f, 0.62f, 0.63f, 0.7f};
        p->ErrorColor = {0.9f, 0.1f, 0.1f, 1};
        p->SuccessColor = {0.1f, 0.9f, 0.1f, 1};
        p->ContrastColor = {0.5f, 0.4f, 0.3f, 1};
        return p;
    }
    // The palette must be in Gaming before the hook runs: the hook takes no argument, so the
    // painter has to find it there.
    static void Apply(std::shared_ptr<const ColorPalette> p) {
        Gaming::colorPalette = p;
        PlayHooks::SetMainMenuColors();
    }
};

TEST_F(LevelListSceneTest, TheLevelsButtonOpensThePanelOverTheMenuAndCloseBringsTheMenuBack) {
    Database::SetMaxLevel(4);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NE(LevelsButton(), nullptr);
    LevelListController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(panel->LevelNames.size(), 13u);
    // Fetched before the click and kept, because the same object is checked hidden and then shown
    // again.
    Object* menu = Object::Find("MainMenuCanvas");
    ASSERT_EQ(panel->_main.Get(), menu);
    LevelsButton()->Click();
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FALSE(menu->ActiveSelf());
    // The panel counts as open at once, but its rows are read after 1.2 seconds of frames.
    engine::Engine::RunSeconds(1.2f);
    // LevelNames holds 13 names while the body list holds 10 rows here, each with an active cell,
    // so the two counts are not interchangeable.
    ASSERT_EQ(panel->bodyController->_data.size(), 10u);
    EXPECT_EQ(panel->bodyController->_data[0]->Name, "Level 1: Into The Origin");
    EXPECT_EQ(panel->bodyController->scroller->ActiveCells().size(), 10u);
    panel->Hide();
    EXPECT_TRUE(menu->ActiveSelf());
}

TEST_F(LevelListSceneTest, TheMenusPainterColoursEachElementFromThePalette) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    MainMenuStyle* s = Style();
    ASSERT_NE(s, nullptr);
    for (bool dark : {true, false}) {
        const auto p = Distinct(dark);
        Object* fade = Gaming::fadeView.Get();
        // Starts from a blur the painter has to clear; from 0 the check below would pass even if
        // nothing touched it.
        s->cameraEffect->SetBlurAmount(3);
        // A painter that scaled the present alpha instead of setting it could pass after one call
        // and fail after two: 0.35 of 1 is 0.35, but 0.35 of that is 0.1225.
        Apply(p);
        Apply(p);  // the same palette twice gives the same colours
        const engine::Color to = p->backgroundToColor, ui = p->UIColor, from = p->backgroundFromColor;
        const engine::Color back = to.WithAlpha(0.2f);
        EXPECT_EQ(s->BackgroundLightRange(), dark ? 65 : 150);
        EXPECT_EQ(s->BackgroundLightColor(), from);
        EXPECT_EQ(s->levelText->GetColor(), ui.WithAlpha(1));
        // Each pair holds the addresses of a plate's and an icon's reference. The first entry
        // spells out std::pair so that the bare braces after it take the same type. Plates must
        // carry backgroundToColor with its alpha of 0.7, icons UIColor with 0.9.
        for (auto [front, icon] : {std::pair{&s->PlayBackgroundFront, &s->PlayIcon},
                                   {&s->MarketBackgroundFront, &s->MarketIcon},
                                   {&s->SettingsBackgroundFront, &s->SettingsIcon},
                                   {&s->ShareBackgroundFront, &s->ShareIcon},
                                   {&s->PopUpOkButtonBackgroundFront, &s->PopUpOkButtonIcon},
                                   {&s->PopUpCancelButtonBackgroundFront, &s->PopUpCancelButtonIcon},
                                   {&s->SoundBackgroundFront, &s->SoundStatusIcon},
                                   {&s->VibrateBackgroundFront, &s->VibrateStatusIcon},
                                   {&s->StyleBackgroundFront, &s->StyleStatusIcon}}) {
            // Both references are checked before they are followed, and an unset one ends the
            // whole test.
            ASSERT_TRUE(front->Get() && icon->Get());
            EXPECT_EQ((*front)->GetColor(), to) << (*front)->gameObject().Name();
            EXPECT_EQ((*icon)->GetColor(), ui) << (*icon)->gameObject().Name();
        }
        EXPECT_EQ(s->AlphaDark(), back);
        for (auto* g :
             {&s->levelLabel, &s->levelVal, &s->highScoreVal, &s->livesText, &s->SoundLabelText, &s->SoundStatusText,
              &s->PopUpText, &s->facebook, &s->twitter, &s->youtube, &s->instagram, &s->GiftBarFillImage, &s->Logo}) {
            ASSERT_TRUE(g->Get());
            EXPECT_EQ((*g)->GetColor(), ui) << (*g)->gameObject().Name();
        }
        EXPECT_EQ(s->PopUpMain->GetColor(), from);
        EXPECT_EQ(s->GiftPercentageText->GetColor(), to);
        EXPECT_EQ(s->GiftBarImage->GetColor(), to);
        // The pop-ups.
        EXPECT_EQ(s->loadingIndicatorBorder->GetColor(), p->ErrorColor.WithAlpha(0.35f));
        EXPECT_EQ(s->loadingIndicatorIndiImg->GetColor(), p->ErrorColor);
        // The pop-ups swap roles with IsDark. The dark round expects a UIColor plate (red 0.11)
        // under a ContrastColor title (0.5), the light round a backgroundToColor plate (0.61)
        // under a UIColor title (0.11).
        EXPECT_EQ(s->loadingWithTextMain->GetColor(), dark ? ui : to);
        EXPECT_EQ(s->loadingWithTextTitle->GetColor(), dark ? p->ContrastColor : ui);
        EXPECT_EQ(s->loadingWithTextDesc->GetColor(), (dark ? p->ContrastColor : ui).WithAlpha(0.8f));
        EXPECT_EQ(s->alertDialogMain->GetColor(), dark ? ui : to);
        EXPECT_EQ(s->alertDialogOkText->GetColor(), dark ? ui : to);
        EXPECT_EQ(s->alertDialogGift->GetColor(), dark ? ui : to);
        // The accents swap too: backgroundFromColor, red 0.81, when dark and ErrorColor, red 0.9,
        // when light.
        for (auto* g : {&s->alertDialogError, &s->alertDialogBell, &s->alertDialogOkButton, &s->alertDialogCancelText})
            EXPECT_EQ((*g)->GetColor(), dark ? from : p->ErrorColor) << (*g)->gameObject().Name();
        EXPECT_EQ(s->alertDialogTitle->GetColor(), dark ? p->ContrastColor : ui);
        EXPECT_EQ(s->alertDialogDesc->GetColor(), (dark ? p->ContrastColor : ui).WithAlpha(0.8f));
        // The camera, the fade view and the level list panel.
        EXPECT_EQ(s->cameraEffect->BlurAmount(), 0);
        EXPECT_EQ(s->cameraEffect->BloomThreshold(), p->BloomThreshold);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->GetComponent<engine::SpriteRenderer>()->GetColor(), to);
        LevelListController* panel = Panel();
        EXPECT_EQ(panel->colorPalette, Gaming::colorPalette);
        EXPECT_EQ(panel->background->GetColor(), to);
        EXPECT_EQ(panel->closeBtnBg->GetColor(), ui);
    }
}

TEST_F(LevelListSceneTest, ElementsOutsideTheNamedRolesKeepTheirAlphaUnderANewPalette) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    auto* card = Object::Find("BESTCard")->GetComponent<engine::UIImage>();
    // Read before the palette changes. The expected result is UIColor's (0.11, 0.22, 0.33) with
    // the card's own alpha in place of 0.9.
    const float alpha = card->GetColor().a;
    const auto p = Distinct(true);
    Apply(p);
    EXPECT_EQ(card->GetColor(), p->UIColor.WithAlpha(alpha));
}

TEST_F(LevelListSceneTest, PicturesOfTheMenuAndTheLevelList) {
    const char* folder = std::getenv("NEMBRA_LEVELS_PICTURES");
    constexpr int kW = 540, kH = 960;
    engine::Screen::SetSize(kW, kH);
    engine::HeadlessVideoSystem video(kW, kH);
    engine::RenderSystem render(video);
    engine::Engine::AddSystem(&render);
    // Declared last so that it is destroyed first, also when an assertion returns early: the
    // render system must leave the engine before it and the video system are gone.
    struct Detach {
        engine::RenderSystem* r;
        ~Detach() {
            engine::Engine::RemoveSystem(r);
            engine::Screen::SetSize(1080, 1920);
        }
    } detach{&render};
    Database::SetMaxLevel(7);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    GameManager* gm = GameManager::Instance.Get();
    // Draws on each call even with no folder given, so rendering is exercised in every run and
    // saving just on request.
    const auto save = [&](const char* name) {
        render.DrawFrame();
        if (folder) {
            EXPECT_TRUE(video.SaveScreenshot(std::filesystem::path(folder) / name));
        }
    };
    engine::Engine::RunSeconds(1.0f);
    save("menu.png");
    for (bool dark : {true, false}) {
        const auto& list = dark ? gm->ColorOrganizer.darkPalettes : gm->ColorOrganizer.lightPalettes;
        // An empty list has no front(), so it is ruled out before the first palette is loaded by
        // its path.
        ASSERT_FALSE(list.empty());
        auto palette = ColorPalette::Load(list.front().path);
        ASSERT_TRUE(palette);
        // The palette goes into the game manager and Gaming first. StyleSetted and the menu hook
        // come after, so that what they trigger reads the new palette and not the last round's.
        gm->ActivePalette = palette;
        Gaming::colorPalette = palette;
        Gaming::StyleSetted.Raise();
        PlayHooks::SetMainMenuColors();
        engine::Engine::RunSeconds(0.5f);
        save(dark ? "menu-dark.png" : "menu-light.png");
        LevelsButton()->Click();
        engine::Engine::RunSeconds(1.5f);
        save(dark ? "levels-dark.png" : "levels-light.png");
        if (dark) {
            // A closed stage's alert over the panel.
            auto* titles = Panel()->titleController.Get();
            // Selects the cell through the controller instead of a click, so the panel has to be
            // open with its cells built; the 1.5 seconds above give it time for that.
            titles->CellViewSelected(titles->scroller->CellAt(2));
            engine::Engine::RunSeconds(0.5f);
            save("levels-alert.png");
            // The alert is taken down before the panel so that it does not stay over the light
            // round's pictures.
            if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
        }
        // Brings the menu back, which the next round draws before it opens the panel again.
        Panel()->Hide();
        engine::Engine::RunSeconds(0.5f);
    }
}

}  // namespace
