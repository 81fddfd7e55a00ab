// The main menu's settings (pending values, labels, save and discard), sharing, the gift
// bar and the gift view (a style for a rewarded video, against the scripted ad service).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/ColorMode.h"
#include "core/store/Database.h"
#include "engine/platform/MainThread.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "kit/services/ScriptedAdService.h"
#include "kit/services/ScriptedLaunchServices.h"
#include "services/ads/AdScene.h"
#include "services/ads/Ads.h"
#include "shell/ShellFixture.h"
#include "shell/menu/MainMenuController.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "themes/styles/SceneStyleOrganizer.h"

namespace {

using ProjectNembra::ColorMode;
using ProjectNembra::MainMenuController;
using ZelkoraAddOns::Database;

// Wires a menu controller by hand to plain text objects and records its repaint calls. The tests
// start from a store with sound and vibration on and the dark mode, and set other values before
// Build when the first labels must show them.
class MenuTest : public ShellTest {
protected:
    MainMenuController* menu = nullptr;
    engine::Object* panel = nullptr;
    engine::UIText *sound = nullptr, *vibrate = nullptr, *style = nullptr;
    // Names the five repaint flags in the order the menu passes them, so that a test can check
    // each change by itself.
    struct Regen {
        bool colors, style, vibrate, sound, fromSettings;
    };
    std::vector<Regen> regenerated;
    engine::RecordingAnalytics* analytics = nullptr;
    // Kept so that a derived fixture can add its objects to the same scene.
    engine::Scene* menuScene = nullptr;

    void Build(bool withGameManager = true) {
        // Each Build installs a new recorder, so event counts start from zero in tests that build
        // the menu several times.
        analytics = &engine::Services::Install<engine::RecordingAnalytics>(&engine::Services::SetAnalytics);
        engine::Scene& scene = engine::SceneManager::CreateScene("MainMenu");
        menuScene = &scene;
        engine::Object* o = engine::Object::Create("Menu", &scene);
        // Kept inactive until the fields below are set; otherwise the controller could become
        // active while its panel and labels are still null.
        o->SetActive(false);
        panel = engine::Object::Create("Panel", &scene);
        // Starts hidden, so a test that finds it active knows that ShowSettings did it.
        panel->SetActive(false);
        sound = engine::Object::Create("S", &scene)->AddComponent<engine::UIText>();
        vibrate = engine::Object::Create("V", &scene)->AddComponent<engine::UIText>();
        style = engine::Object::Create("C", &scene)->AddComponent<engine::UIText>();
        menu = o->AddComponent<MainMenuController>();
        menu->settingsPanel = panel;
        menu->_Sound = sound;
        menu->_Vibrate = vibrate;
        menu->_Style = style;
        // Leaving the callback unset is how a test gets a menu without a game manager.
        if (withGameManager)
            menu->generateScene = [this](bool c, bool s, bool v, bool so, bool f) {
                regenerated.push_back({c, s, v, so, f});
            };
        o->SetActive(true);
    }
};

TEST_F(MenuTest, LabelsFollowTheStoredValues) {
    // Stored before Build, because the menu fills its labels from the store as it comes up.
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
    // Changes only the pending value and its label; the store is written by SaveAndHideSettings.
    menu->ChangeSound();
    menu->ChangeStyle();
    EXPECT_EQ(sound->Text(), "DISABLED");
    EXPECT_EQ(style->Text(), "LIGHT MODE");
    EXPECT_TRUE(Database::HasSoundEffect());  // nothing stored before the save
    menu->SaveAndHideSettings();
    EXPECT_FALSE(Database::HasSoundEffect());
    EXPECT_EQ(Database::ScreenColorMode(), ColorMode::Light);
    // One save makes one call however many values changed. Sound and mode were pressed here, so
    // those two flags are set, vibrate stays false, and the last flag marks the call as coming
    // from the settings.
    ASSERT_EQ(regenerated.size(), 1u);
    EXPECT_TRUE(regenerated[0].colors);
    EXPECT_FALSE(regenerated[0].style);
    EXPECT_FALSE(regenerated[0].vibrate);
    EXPECT_TRUE(regenerated[0].sound);
    EXPECT_TRUE(regenerated[0].fromSettings);
    // The panel closes after a short delay, so time has to pass before it is checked.
    engine::Engine::RunSeconds(0.1f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(MenuTest, FourModePressesAndASaveChangeNothing) {
    Build();
    menu->ShowSettings();
    // Four presses go once round the modes and end on the dark one they started from.
    for (int i = 0; i < 4; ++i) menu->ChangeStyle();
    EXPECT_EQ(style->Text(), "DARK MODE");
    menu->SaveAndHideSettings();
    EXPECT_EQ(Database::ScreenColorMode(), ColorMode::Dark);
    // The save still makes its call, but with the flags clear: what counts is the difference
    // between pending and stored values, not the number of presses.
    ASSERT_EQ(regenerated.size(), 1u);
    EXPECT_FALSE(regenerated[0].colors || regenerated[0].sound || regenerated[0].vibrate);
}

TEST_F(MenuTest, DiscardingDropsThePendingValues) {
    Build();
    menu->ShowSettings();
    menu->ChangeSound();
    menu->ChangeVibrate();
    menu->ChangeStyle();
    // Closes the panel without storing, so the three pending changes above must leave no trace.
    menu->HideSettings();
    engine::Engine::RunSeconds(0.1f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Database::HasSoundEffect());
    EXPECT_TRUE(Database::CanVibrate());
    EXPECT_EQ(Database::ScreenColorMode(), ColorMode::Dark);
    EXPECT_TRUE(regenerated.empty());
    // Opening again has to reload the labels from the store; a pending value left over would show
    // here as DISABLED or LIGHT MODE.
    menu->ShowSettings();
    EXPECT_EQ(sound->Text(), "ENABLED");
    EXPECT_EQ(vibrate->Text(), "ENABLED");
    EXPECT_EQ(style->Text(), "DARK MODE");
}

TEST_F(MenuTest, AStoredModeOutsideTheListShowsAutoAndMovesToDark) {
    // 9 is the value of no mode the menu lists. The label falls back to AUTO MODE, and one press
    // leads back into the normal round.
    Database::SetScreenColorMode(static_cast<ColorMode>(9));
    Build();
    EXPECT_EQ(style->Text(), "AUTO MODE");
    menu->ShowSettings();
    menu->ChangeStyle();
    EXPECT_EQ(style->Text(), "DARK MODE");
}

TEST_F(MenuTest, WithoutAGameManagerASaveStillStores) {
    // The repaint callback is empty here, so the save has to skip it and still write to the store.
    Build(false);
    menu->ShowSettings();
    menu->ChangeVibrate();
    menu->SaveAndHideSettings();
    EXPECT_FALSE(Database::CanVibrate());
}

TEST_F(MenuTest, ShareSendsTheScoreSubjectAndLogsTheResult) {
    auto& sheet = engine::Services::Install<engine::ScriptedShareSheet>(&engine::Services::SetShare);
    // The store link from the settings becomes the text of the shared message.
    engine::Settings::Set("links", {{"store", "https://store.example/app"}});
    Build();
    menu->ShareButtonClick();
    // The request is looked for after three frames, not straight after the click.
    engine::Engine::RunFrames(3);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].subject, "I have made 0 score. Can you pass me?");
    EXPECT_EQ(sheet.requests[0].text, "https://store.example/app");
    // Only the file name is compared, since the folder in front of it depends on where the test
    // runs.
    EXPECT_NE(sheet.requests[0].file.find("Screenshot.png"), std::string::npos);
    ASSERT_EQ(analytics->Count("share"), 1);
}

TEST_F(MenuTest, TheGiftBarStaysHiddenAndAnswersFalseOnce) {
    Build();
    int calls = 0;
    // Starts as true, so a callback that is never called cannot pass for an answer of false.
    bool value = true;
    menu->GiftBarUIUpdate([&](bool v) {
        ++calls;
        value = v;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(value);
}

// ---- the gift bar and the gift view ----

using ProjectNembra::AdErrorRecord;
using ProjectNembra::AdEvent;
using ProjectNembra::Ads;
using ProjectNembra::OrbitType;
using ProjectNembra::StylePath;
using Video = engine::AdVideoEvent;

// Adds the gift bar, the gift view and a scripted ad network to the menu. BuildGift comes first,
// then ReadyAds when a video is to be played, then OpenWith; each uses what the one before has set
// up.
class GiftTest : public MenuTest {
protected:
    engine::Object *bar = nullptr, *canvas = nullptr, *content = nullptr;
    engine::UIText *percent = nullptr, *demo = nullptr, *name = nullptr;
    engine::UIImage *fill = nullptr, *icon = nullptr;
    ProjectNembra::AlertDialog* alert = nullptr;
    ProjectNembra::LoadingIndicator* spinner = nullptr;
    engine::ScriptedAdService* network = nullptr;
    int refreshes = 0;

    void SetUp() override {
        MenuTest::SetUp();
        // The candidate list is static and would carry over from one test to the next, so it is
        // emptied both here and in TearDown.
        MainMenuController::AvaibleSkins.clear();
        // These tests read the shipped catalogue and style files, so Entry works only after this
        // line.
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    }
    void TearDown() override {
        MainMenuController::AvaibleSkins.clear();
        MenuTest::TearDown();
    }
    // The catalogue entry of a shipped style (0 letters, 2 planets).
    static StylePath Entry(int id) {
        return ProjectNembra::SceneStyleOrganizer::Load("catalogues/styles.json").GetReadOnly(id);
    }
    // The menu with its gift bar and gift view, the spinner and the alert; with a game
    // manager, the active style's kind is activeKind.
    void BuildGift(bool withGameManager = true, OrbitType activeKind = OrbitType::ColorTextSprite) {
        // The menu is already active when Build returns, so the gift fields below are filled in on
        // a live controller.
        Build(withGameManager);
        engine::Scene& scene = *menuScene;
        const auto make = [&](const char* n) { return engine::Object::Create(n, &scene); };
        bar = make("GiftBar");
        percent = make("Percent")->AddComponent<engine::UIText>();
        fill = make("Fill")->AddComponent<engine::UIImage>();
        canvas = make("GiftCanvas");
        content = make("GiftContent");
        icon = make("SkinIcon")->AddComponent<engine::UIImage>();
        demo = make("SkinDemo")->AddComponent<engine::UIText>();
        name = make("SkinName")->AddComponent<engine::UIText>();
        // Both start hidden, so finding them active proves that the menu opened the view.
        canvas->SetActive(false);
        content->SetActive(false);
        menu->GiftBar = bar;
        menu->GiftBarText = percent;
        menu->GiftBarSlider = fill;
        menu->GiftCanvas = canvas;
        menu->giftContent = content;
        menu->skinIcon = icon;
        menu->skinDemoText = demo;
        menu->skinDescText = name;
        if (withGameManager) {
            // Counts the call and empties the candidates, so a test can see from the list as well
            // that the refresh ran.
            menu->refreshGift = [this] {
                ++refreshes;
                MainMenuController::AvaibleSkins = {};
            };
            // Answers with the same kind for every id, so the kind of the style in play does not
            // depend on which id is stored.
            menu->styleType = [activeKind](int) { return activeKind; };
        }
        // The alert and the spinner live in the menu's scene, so unloading the scenes between
        // cases removes them too.
        alert = ProjectNembra::AlertDialog::Build(nullptr, &scene);
        spinner = ProjectNembra::LoadingIndicator::Build(nullptr, &scene);
        engine::Engine::Step();
    }
    // The ad service behind the rewarded videos, initialised.
    void ReadyAds() {
        // The network has to be installed before Ads is initialised. The frames that follow give
        // Ads time to set up its object, and only then can the network answer the initialisation.
        network = &engine::Services::Install<engine::ScriptedAdService>(&engine::Services::SetAdNetwork);
        ProjectNembra::AdScene::Register();
        Ads::Initialize();
        engine::Engine::RunFrames(3);
        ASSERT_TRUE(Ads::Yodo);
        ASSERT_TRUE(network->AnswerInit(true));
        // The menu asks for videos through these hooks; here they are bound to Ads, so a request
        // travels on to the scripted network.
        ProjectNembra::ShellHooks::ShowRewardedVideo = [](ProjectNembra::ShellHooks::RewardedVideoListener l) {
            Ads::ShowRewardedVideo(std::move(l));
        };
        ProjectNembra::ShellHooks::RemoveRewardedVideoListener = [] { Ads::RemoveRewardedVideoListener(); };
    }
    // The view opened on a full bar with one candidate.
    void OpenWith(int styleId) {
        // With a single candidate the menu's choice is fixed, whatever way it picks one.
        MainMenuController::AvaibleSkins = {Entry(styleId)};
        // 100 is the lowest percentage that opens the view.
        Database::SetGiftPercentage(100);
        menu->GiftBarUIUpdate();
        ASSERT_TRUE(canvas->ActiveSelf());
    }
    // Empty while the alert is hidden, so text left from an earlier alert is not taken for a new
    // one.
    std::string AlertTitle() const { return alert->isVisible ? alert->_title->Text() : ""; }
    std::string AlertText() const { return alert->isVisible ? alert->_desc->Text() : ""; }
    std::vector<std::string> ScreenNames() const {
        std::vector<std::string> out;
        // Collects the screen names in the order they were logged, which lets a test look at the
        // last one.
        for (const auto& e : analytics->events)
            if (e.name == "screen_view")
                for (const auto& p : e.parameters)
                    if (p.name == "screen_name") out.push_back(std::get<std::string>(p.value));
        return out;
    }
};

TEST_F(GiftTest, WithCandidatesTheBarShowsThePercentageAndOpensTheViewOnlyWhenFull) {
    struct Case {
        int percentage;
        float fill;
        bool opens;
    };
    // Percentages up to 100 map straight to the fill, so 50 gives 0.5, while 130 counts as full.
    // 99 and 100 sit on either side of the point where the view opens.
    for (const Case c : {Case{0, 0, false}, {50, 0.5f, false}, {99, 0.99f, false}, {100, 1, true}, {130, 1, true}}) {
        SCOPED_TRACE(c.percentage);
        BuildGift();
        MainMenuController::AvaibleSkins = {Entry(0)};
        Database::SetGiftPercentage(c.percentage);
        int calls = 0;
        // Starts as the opposite of the expected answer, so the check fails if the callback never
        // sets it.
        bool opened = !c.opens;
        menu->GiftBarUIUpdate([&](bool v) {
            ++calls;
            opened = v;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(opened, c.opens);
        EXPECT_TRUE(bar->ActiveSelf());
        EXPECT_EQ(canvas->ActiveSelf(), c.opens);
        // An opened view starts the bar again from 0.
        EXPECT_EQ(percent->Text(), "%" + std::to_string(c.opens ? 0 : c.percentage));
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.opens ? 0 : c.fill);
        // The next case builds a scene with the same name, so the old one is unloaded first and a
        // frame is run.
        engine::SceneManager::UnloadAll();
        engine::Engine::Step();
    }
}

TEST_F(GiftTest, AFullBarOpensTheViewWithTheStyleOnOffer) {
    BuildGift();
    ASSERT_NO_FATAL_FAILURE(OpenWith(0));
    // Opening the view uses up the bar.
    EXPECT_EQ(Database::GiftPercentage(), 0);
    EXPECT_TRUE(content->ActiveSelf());
    const std::vector<std::string> screens = ScreenNames();
    // Calling back() on an empty vector is undefined, so the test stops here if no screen was
    // logged.
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back(), "Gift View");
    ASSERT_TRUE(menu->_gift);
    EXPECT_EQ(menu->_gift->Id, 0);
    EXPECT_EQ(name->Text(), menu->_gift->DisplayName + " Skin");
    // A letter style shows one of its letters on the icon, in the icon's colour.
    const auto& letters = menu->_gift->StringElements;
    // Any letter of the style will do, so the test looks for membership and not for a particular
    // one; find returns end() when the text is not among them.
    EXPECT_NE(std::find(letters.begin(), letters.end(), demo->Text()), letters.end()) << demo->Text();
    EXPECT_TRUE(icon->GetSprite());
}

TEST_F(GiftTest, ASpriteStyleShowsAWhiteIconWithoutALetter) {
    BuildGift();
    // Text placed beforehand shows that the menu clears the label itself and does not just leave
    // it empty.
    demo->SetText("X");
    ASSERT_NO_FATAL_FAILURE(OpenWith(2));
    ASSERT_TRUE(menu->_gift);
    EXPECT_EQ(menu->_gift->type, OrbitType::Sprite);
    EXPECT_EQ(demo->Text(), "");
    EXPECT_EQ(icon->GetColor(), engine::Color::White());
}

TEST_F(GiftTest, AnUnloadableCandidateLeavesTheViewClosed) {
    BuildGift();
    StylePath broken = Entry(0);
    // The entry is otherwise valid, so only loading the style file can fail.
    broken.path = "styles/missing.json";
    MainMenuController::AvaibleSkins = {broken};
    Database::SetGiftPercentage(100);
    menu->GiftBarUIUpdate();
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(content->ActiveSelf());
    // The bar is used up even though no view opened.
    EXPECT_EQ(Database::GiftPercentage(), 0);
}

// The player's satellite index is kept only when the game manager is there and both the
// gift and the style in play are letter styles.
TEST_F(GiftTest, ARewardedVideoStoresTheGiftedStyleAndShowsSuccess) {
    struct Case {
        const char* name;
        bool gameManager;
        OrbitType active;
        int gift;
        int index;
    };
    // The stored index is 5 in each case. Only the first row keeps it; in the others one of the
    // conditions is missing and the index becomes 0.
    for (const Case c : {Case{"letters over letters", true, OrbitType::ColorTextSprite, 0, 5},
                         {"letters over planets", true, OrbitType::Sprite, 0, 0},
                         {"planets over letters", true, OrbitType::ColorTextSprite, 2, 0},
                         {"no game manager", false, OrbitType::ColorTextSprite, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // A style already in the list shows that the new gift is appended after it and does not
        // replace it.
        Database::SetGiftedSkins({{8, "Star"}});
        // Style 1 is none of the gifts, so the change of active style shows in each case.
        Database::SetActiveSceneStyleID(1);
        Database::SetPlayerIndexOnActiveStyle(5);
        BuildGift(c.gameManager, c.active);
        ASSERT_NO_FATAL_FAILURE(ReadyAds());
        ASSERT_NO_FATAL_FAILURE(OpenWith(c.gift));
        // Copied while the gift is on offer, so the checks after the reward do not rely on the
        // menu still holding it.
        const std::string display = menu->_gift->DisplayName;
        menu->WatchVideoToEarnGift();
        EXPECT_EQ(network->shows, 1);
        // The spinner covers the wait for the video and goes away only when an outcome arrives.
        EXPECT_TRUE(spinner->isVisible);
        network->Send(Video::AdOpened);
        // An opened video earns nothing yet: the list still holds just the style stored
        // beforehand, and the gift comes with the reward event.
        EXPECT_TRUE(Database::GiftedSkins().size() == 1u);
        network->Send(Video::AdReward);
        EXPECT_FALSE(spinner->isVisible);
        // The listener is taken off once the outcome is known, so no later event of this video
        // reaches the menu.
        EXPECT_FALSE(network->HasListener());
        EXPECT_EQ(Database::GiftedSkins(), (std::vector<ZelkoraAddOns::GiftedSkin>{{8, "Star"}, {c.gift, display}}));
        EXPECT_EQ(Database::ActiveSceneStyleID(), c.gift);
        EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), c.index);
        EXPECT_EQ(AlertTitle(), "Successful!");
        EXPECT_EQ(AlertText(), display + " Skin Earned!");
        EXPECT_EQ(analytics->Count("yodo_rewarded_opened"), 1);
        EXPECT_EQ(analytics->Count("yodo_rewarded_reward"), 1);
        // OKAY repaints with the new style and closes the view.
        alert->_ok->Click();
        EXPECT_FALSE(alert->isVisible);
        // Without a game manager there is no callback to record a repaint or a refresh, so only
        // the closing of the view is checked.
        if (c.gameManager) {
            ASSERT_EQ(regenerated.size(), 1u);
            // The repaint asks for the style alone and is not marked as coming from the settings.
            EXPECT_TRUE(regenerated[0].style);
            EXPECT_FALSE(regenerated[0].colors || regenerated[0].vibrate || regenerated[0].sound ||
                         regenerated[0].fromSettings);
            EXPECT_EQ(refreshes, 1);
        }
        engine::Engine::RunSeconds(0.1f);
        EXPECT_FALSE(canvas->ActiveSelf());
        // The fixture lives through the whole loop, so its records are reset by hand; otherwise
        // the next case would find two repaints where it expects one.
        regenerated.clear();
        refreshes = 0;
        engine::SceneManager::UnloadAll();
        engine::Engine::Step();
        // Drops the state of Ads, so that ReadyAds can initialise it again with the next case's
        // network.
        Ads::Reset();
    }
}

TEST_F(GiftTest, AnError999ShowsVideoNotLoadedAndStoresNothing) {
    BuildGift();
    ASSERT_NO_FATAL_FAILURE(ReadyAds());
    ASSERT_NO_FATAL_FAILURE(OpenWith(0));
    // Longer than what gets logged: of the 150 characters the first 99 reach the analytics event.
    const std::string longMessage(150, 'x');
    menu->WatchVideoToEarnGift();
    network->Send(Video::AdError, {999, longMessage});
    EXPECT_FALSE(spinner->isVisible);
    EXPECT_FALSE(network->HasListener());
    EXPECT_TRUE(Database::GiftedSkins().empty());
    EXPECT_EQ(Database::ActiveSceneStyleID(), 0);
    EXPECT_EQ(AlertTitle(), "Video Not Loaded");
    EXPECT_EQ(AlertText(), "The ad video could not be loaded. Try again later.");
    EXPECT_EQ(alert->_okText->Text(), "OKAY");
    ASSERT_EQ(analytics->Count("yodo_rewarded_error"), 1);
    for (const auto& e : analytics->events) {
        if (e.name != "yodo_rewarded_error") continue;
        // The event carries the error code first and the message second; the size check keeps both
        // accesses within bounds.
        ASSERT_EQ(e.parameters.size(), 2u);
        EXPECT_EQ(std::get<std::int64_t>(e.parameters[0].value), 999);
        EXPECT_EQ(std::get<std::string>(e.parameters[1].value), std::string(99, 'x'));
    }
    // OKAY only closes the alert: the view stays open.
    alert->_ok->Click();
    EXPECT_FALSE(alert->isVisible);
    // Time for a delayed closing to happen, so a view that is still active really was left open.
    engine::Engine::RunSeconds(0.1f);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(regenerated.empty());
}

TEST_F(GiftTest, WithoutAnAdServiceTheVideoAnswers999AtOnce) {
    BuildGift();
    ASSERT_NO_FATAL_FAILURE(OpenWith(0));
    // ReadyAds was not called, so there is no network to wait for. The failure arrives within this
    // call, and no frame is run before the checks.
    menu->WatchVideoToEarnGift();
    EXPECT_FALSE(spinner->isVisible);
    EXPECT_EQ(AlertTitle(), "Video Not Loaded");
    EXPECT_TRUE(Database::GiftedSkins().empty());
}

TEST_F(GiftTest, AClosedVideoOrAnotherErrorStoresNothing) {
    // Both endings go through the same steps: the spinner and the listener are gone, nothing is
    // stored and the view stays open for another try.
    for (const Video ending : {Video::AdClosed, Video::AdError}) {
        SCOPED_TRACE(static_cast<int>(ending));
        BuildGift();
        ASSERT_NO_FATAL_FAILURE(ReadyAds());
        ASSERT_NO_FATAL_FAILURE(OpenWith(0));
        menu->WatchVideoToEarnGift();
        // Code 3 stands for an error other than 999; the same details are sent along with the
        // closed event.
        network->Send(ending, {3, "no fill"});
        EXPECT_FALSE(spinner->isVisible);
        EXPECT_FALSE(network->HasListener());
        EXPECT_TRUE(Database::GiftedSkins().empty());
        EXPECT_EQ(Database::ActiveSceneStyleID(), 0);
        EXPECT_FALSE(alert->isVisible);  // only error 999 is told
        EXPECT_TRUE(canvas->ActiveSelf());
        // Each ending logs its own event and not the other's.
        EXPECT_EQ(analytics->Count("yodo_rewarded_closed"), ending == Video::AdClosed ? 1 : 0);
        EXPECT_EQ(analytics->Count("yodo_rewarded_error"), ending == Video::AdError ? 1 : 0);
        engine::SceneManager::UnloadAll();
        engine::Engine::Step();
        Ads::Reset();
    }
}

TEST_F(GiftTest, HidingRefreshesTheBarAndClosesTheViewAfterTheDelay) {
    BuildGift();
    ASSERT_NO_FATAL_FAILURE(OpenWith(0));
    menu->HideGiftUI();
    // The refresh happens within the call, before any time has passed; only the closing waits.
    EXPECT_EQ(refreshes, 1);
    // Emptied by the refresh callback that BuildGift installed.
    EXPECT_TRUE(MainMenuController::AvaibleSkins.empty());
    // The view is still open after 0.05 seconds and closed by 0.1, so the delay lies between the
    // two.
    engine::Engine::RunSeconds(0.05f);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(content->ActiveSelf());
    engine::Engine::RunSeconds(0.05f);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(content->ActiveSelf());
}

}  // namespace
