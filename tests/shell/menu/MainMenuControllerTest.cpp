// The main menu's settings (pending values, labels, save and discard), sharing and the
// gift bar.
#include <gtest/gtest.h>

#include "core/records/ColorMode.h"
#include "core/store/Database.h"
#include "engine/platform/MainThread.h"
#include "engine/ui/UIText.h"
#include "kit/services/ScriptedLaunchServices.h"
#include "shell/ShellFixture.h"
#include "shell/menu/MainMenuController.h"

namespace {

using ProjectNembra::ColorMode;
using ProjectNembra::MainMenuController;
using ZelkoraAddOns::Database;

class MenuTest : public ShellTest {
protected:
    MainMenuController* menu = nullptr;
    engine::Object* panel = nullptr;
    engine::UIText *sound = nullptr, *vibrate = nullptr, *style = nullptr;
    struct Regen {
        bool colors, style, vibrate, sound, fromSettings;
    };
    std::vector<Regen> regenerated;
    engine::RecordingAnalytics* analytics = nullptr;

    void Build(bool withGameManager = true) {
        analytics = &engine::Services::Install<engine::RecordingAnalytics>(&engine::Services::SetAnalytics);
        engine::Scene& scene = engine::SceneManager::CreateScene("MainMenu");
        engine::Object* o = engine::Object::Create("Menu", &scene);
        o->SetActive(false);
        panel = engine::Object::Create("Panel", &scene);
        panel->SetActive(false);
        sound = engine::Object::Create("S", &scene)->AddComponent<engine::UIText>();
        vibrate = engine::Object::Create("V", &scene)->AddComponent<engine::UIText>();
        style = engine::Object::Create("C", &scene)->AddComponent<engine::UIText>();
        menu = o->AddComponent<MainMenuController>();
        menu->settingsPanel = panel;
        menu->_Sound = sound;
        menu->_Vibrate = vibrate;
        menu->_Style = style;
        if (withGameManager)
            menu->generateScene = [this](bool c, bool s, bool v, bool so, bool f) {
                regenerated.push_back({c, s, v, so, f});
            };
        o->SetActive(true);
    }
};

TEST_F(MenuTest, LabelsFollowTheStoredValues) {
    Database::SetHasSoundEffect(false);
    Database::SetScreenColorMode(ColorMode::Random);
    Build();
    EXPECT_EQ(sound->Text(), "DISABLED");
    EXPECT_EQ(vibrate->Text(), "ENABLED");
    EXPECT_EQ(style->Text(), "MIX MODES");
}

TEST_F(MenuTest, SavingStoresThePendingValuesAndRegeneratesWhatChanged) {
    Build();
    menu->ShowSettings();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(analytics->Count("screen_view"), 1);
    menu->ChangeSound();
    menu->ChangeStyle();
    EXPECT_EQ(sound->Text(), "DISABLED");
    EXPECT_EQ(style->Text(), "LIGHT MODE");
    EXPECT_TRUE(Database::HasSoundEffect());  // nothing stored before the save
    menu->SaveAndHideSettings();
    EXPECT_FALSE(Database::HasSoundEffect());
    EXPECT_EQ(Database::ScreenColorMode(), ColorMode::Light);
    ASSERT_EQ(regenerated.size(), 1u);
    EXPECT_TRUE(regenerated[0].colors);
    EXPECT_FALSE(regenerated[0].style);
    EXPECT_FALSE(regenerated[0].vibrate);
    EXPECT_TRUE(regenerated[0].sound);
    EXPECT_TRUE(regenerated[0].fromSettings);
    engine::Engine::RunSeconds(0.1f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(MenuTest, FourModePressesAndASaveChangeNothing) {
    Build();
    menu->ShowSettings();
    for (int i = 0; i < 4; ++i) menu->ChangeStyle();
    EXPECT_EQ(style->Text(), "DARK MODE");
    menu->SaveAndHideSettings();
    EXPECT_EQ(Database::ScreenColorMode(), ColorMode::Dark);
    ASSERT_EQ(regenerated.size(), 1u);
    EXPECT_FALSE(regenerated[0].colors || regenerated[0].sound || regenerated[0].vibrate);
}

TEST_F(MenuTest, DiscardingDropsThePendingValues) {
    Build();
    menu->ShowSettings();
    menu->ChangeSound();
    menu->ChangeVibrate();
    menu->ChangeStyle();
    menu->HideSettings();
    engine::Engine::RunSeconds(0.1f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Database::HasSoundEffect());
    EXPECT_TRUE(Database::CanVibrate());
    EXPECT_EQ(Database::ScreenColorMode(), ColorMode::Dark);
    EXPECT_TRUE(regenerated.empty());
    menu->ShowSettings();
    EXPECT_EQ(sound->Text(), "ENABLED");
    EXPECT_EQ(vibrate->Text(), "ENABLED");
    EXPECT_EQ(style->Text(), "DARK MODE");
}

TEST_F(MenuTest, AStoredModeOutsideTheListShowsAutoAndMovesToDark) {
    Database::SetScreenColorMode(static_cast<ColorMode>(9));
    Build();
    EXPECT_EQ(style->Text(), "AUTO MODE");
    menu->ShowSettings();
    menu->ChangeStyle();
    EXPECT_EQ(style->Text(), "DARK MODE");
}

TEST_F(MenuTest, WithoutAGameManagerASaveStillStores) {
    Build(false);
    menu->ShowSettings();
    menu->ChangeVibrate();
    menu->SaveAndHideSettings();
    EXPECT_FALSE(Database::CanVibrate());
}

TEST_F(MenuTest, ShareSendsTheScoreSubjectAndLogsTheResult) {
    auto& sheet = engine::Services::Install<engine::ScriptedShareSheet>(&engine::Services::SetShare);
    engine::Settings::Set("links", {{"store", "https://store.example/app"}});
    Build();
    menu->ShareButtonClick();
    engine::Engine::RunFrames(3);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].subject, "I have made 0 score. Can you pass me?");
    EXPECT_EQ(sheet.requests[0].text, "https://store.example/app");
    EXPECT_NE(sheet.requests[0].file.find("Screenshot.png"), std::string::npos);
    ASSERT_EQ(analytics->Count("share"), 1);
}

TEST_F(MenuTest, TheGiftBarStaysHiddenAndAnswersFalseOnce) {
    Build();
    int calls = 0;
    bool value = true;
    menu->GiftBarUIUpdate([&](bool v) {
        ++calls;
        value = v;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(value);
}

}  // namespace
