// The splash: the wait for consent, the bar's two fills, pushed gifts and their pop-up,
// and the consent screen that releases it.
#include <gtest/gtest.h>

#include "core/store/Database.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "services/consent/DistributionControl.h"
#include "shell/launch/LaunchFixture.h"
#include "shell/launch/SplashScene.h"
#include "shell/popups/AlertDialog.h"

namespace {

using ProjectNembra::AlertDialog;
using ProjectNembra::DistributionControl;
using ProjectNembra::Interface;
using ProjectNembra::PF;
using ProjectNembra::SplashScene;
using ZelkoraAddOns::Database;

// The pointers stay null until Build fills them, so a test calls Build before it touches any of
// them. A test that runs several cases calls it again after each fresh SetUp, which replaces all
// five.
class SplashTest : public LaunchTest {
protected:
    SplashScene* splash = nullptr;
    DistributionControl* consent = nullptr;
    engine::UIImage* fill = nullptr;
    engine::Object* consentView = nullptr;
    engine::Object* splashView = nullptr;

    void SetUp() override {
        LaunchTest::SetUp();
        // The base SetUp clears the list and registers the splash and level scenes but not the
        // menu, so this has to come after it. MenuLoaded looks for the name pushed here.
        RecordLoads("MainMenu");
    }
    // Both PF flags are set before any component exists, so the splash and the consent screen find
    // them in place when they start.
    void Build(bool online = true) {
        PF::IsOnline = online;
        PF::FirebaseInitialized = online;
        engine::Scene& scene = engine::SceneManager::CreateScene("SplashScene");
        AlertDialog::Build(nullptr, &scene);
        engine::Object* o = engine::Object::Create("Splash", &scene);
        // The object stays inactive until every reference is wired, so neither component can start
        // with a null bar or view.
        o->SetActive(false);
        fill = engine::Object::Create("Bar", &scene)->AddComponent<engine::UIImage>();
        fill->SetFillAmount(0);
        consentView = engine::Object::Create("Consent", &scene);
        splashView = engine::Object::Create("SplashView", &scene);
        splash = o->AddComponent<SplashScene>();
        splash->proceduralImage = fill;
        consent = o->AddComponent<DistributionControl>();
        consent->toShow = consentView;
        consent->toHide = splashView;
        consent->AgeLeft = engine::Object::Create("L", &scene)->AddComponent<engine::UIText>();
        consent->AgeRight = engine::Object::Create("R", &scene)->AddComponent<engine::UIText>();
        // This is the link between the two components: accepting the consent starts the splash's
        // routine.
        consent->onContinue = [this] { splash->StartRoutine(); };
        o->SetActive(true);
        // One frame lets the newly activated components start, so tests see the result of their
        // start-up.
        engine::Engine::Step();
    }
    int ScreenViews() const { return analytics->Count("screen_view"); }
    // The list holds every recorded scene in load order, so the menu is searched for by name and
    // not expected at a fixed place.
    bool MenuLoaded() const { return std::find(loaded.begin(), loaded.end(), "MainMenu") != loaded.end(); }
};

TEST_F(SplashTest, WaitsForConsentThenFillsTheBarAndLoadsTheMenu) {
    Build();
    EXPECT_TRUE(consentView->ActiveSelf());
    EXPECT_FALSE(splashView->ActiveSelf());
    // Eight seconds is about twice the time the whole fill gets after the click, so an empty bar
    // here shows that it waits for the click and not for a timer.
    engine::Engine::RunSeconds(8);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    EXPECT_FALSE(MenuLoaded());
    EXPECT_EQ(ScreenViews(), 1);

    consent->OnContinueClick();
    EXPECT_EQ(ScreenViews(), 2);
    EXPECT_FALSE(consentView->ActiveSelf());
    EXPECT_TRUE(splashView->ActiveSelf());
    engine::Engine::RunSeconds(0.55f);
    // The first fill brings the bar to about 0.3 in roughly half a second; the second, eased one
    // takes it to 1.
    EXPECT_NEAR(fill->FillAmount(), 0.3f, 0.01f);
    engine::Engine::RunSeconds(1.0f);
    EXPECT_LT(fill->FillAmount(), 0.5f);  // InSine starts slowly
    EXPECT_FALSE(MenuLoaded());
    // The menu replaces the splash once the bar is full: the bar is read while it is there.
    const engine::Handle<engine::UIImage> bar = fill;
    float filled = 0;
    engine::Engine::RunUntil(
        [&] {
            // The value is copied out before the menu check, and the handle gives null once the
            // image is gone, so filled keeps the last amount seen. The raw fill pointer could not
            // be tested that way.
            if (const engine::UIImage* b = bar.Get()) filled = b->FillAmount();
            return MenuLoaded();
        },
        2.6f);
    EXPECT_FLOAT_EQ(filled, 1);
    EXPECT_TRUE(MenuLoaded());
}

TEST_F(SplashTest, TheConsentAgeSetsTheOlderThan13FlagAndTheUserProperty) {
    struct Case {
        int tens, units;
        bool older;
        const char* property;
    } cases[] = {{1, 3, false, "YoungerThan13"},
                 {1, 4, true, "OlderThan13"},
                 {0, 0, false, "YoungerThan13"},
                 {9, 9, true, "OlderThan13"}};
    // Each case gets its own fixture cycle, so the single user property expected below belongs to
    // this case alone. The framework's own SetUp and TearDown pair up with the manual calls.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tens * 10 + c.units);
        TearDown();
        SetUp();
        Build();
        consent->AgeLeftVal = c.tens;
        consent->AgeRightVal = c.units;
        consent->OnContinueClick();
        EXPECT_TRUE(Database::Distribution::IsCompleted());
        EXPECT_TRUE(Database::Distribution::GDPR());
        EXPECT_TRUE(Database::Distribution::CCPA());
        // The flag is true for the older player, and 13 itself still counts as younger: digits 1
        // and 3 make 13 and give false, 1 and 4 make 14 and give true. The GDPR and CCPA flags are
        // true at any of these ages.
        EXPECT_EQ(Database::Distribution::COPPA(), c.older);
        ASSERT_EQ(analytics->properties.size(), 1u);
        EXPECT_EQ(analytics->properties[0].first, "user_coppa");
        EXPECT_EQ(analytics->properties[0].second, c.property);
    }
}

// Each digit turns on its own without a carry: 9 goes up to 0, and 0 goes down to 9. The label is
// rewritten along with the value.
TEST_F(SplashTest, TheAgeDigitsWrapBothWays) {
    Build();
    consent->AgeLeftVal = 9;
    consent->AgeLeftUp();
    EXPECT_EQ(consent->AgeLeftVal, 0);
    EXPECT_EQ(consent->AgeLeft->Text(), "0");
    consent->AgeLeftDown();
    EXPECT_EQ(consent->AgeLeftVal, 9);
    consent->AgeRightVal = 0;
    consent->AgeRightDown();
    EXPECT_EQ(consent->AgeRightVal, 9);
    consent->AgeRightUp();
    EXPECT_EQ(consent->AgeRight->Text(), "0");
}

TEST_F(SplashTest, ACompletedConsentHidesTheScreenAtOnce) {
    // Stored before Build, whose last step already runs the first frame in which the consent
    // screen decides whether to show.
    Database::Distribution::SetIsCompleted(true);
    Build();
    EXPECT_FALSE(consentView->ActiveSelf());
    EXPECT_TRUE(splashView->ActiveSelf());
}

TEST_F(SplashTest, PushedGiftsAddLivesUpToTheCapAndBadValuesAreIgnored) {
    struct Case {
        std::string value;
        int before, after;
        bool popUp;
    } cases[] = {{"5", 98, 100, true},   {"5", 10, 15, true},           {"0", 10, 10, false},  {"-3", 10, 10, false},
                 {"abc", 10, 10, false}, {"2147483648", 10, 10, false}, {"5x", 10, 10, false}, {"", 10, 10, false}};
    // The cap is 100, so 98 plus 5 stops there. Zero, negatives, text, a trailing letter, an empty
    // value and 2147483648, one above the largest 32-bit int, all leave the lives alone and log an
    // error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TearDown();
        SetUp();
        Database::Distribution::SetIsCompleted(true);
        Database::SetTotalLives(c.before);
        Build();
        ASSERT_EQ(push->listeners.size(), 1u);
        LogCapture log;
        push->Send({{"giveLives", c.value}});
        EXPECT_EQ(Database::TotalLives(), c.after);
        EXPECT_EQ(splash->popUpActive, c.popUp);
        EXPECT_EQ(Interface::Alert->isVisible, c.popUp);
        // The title names the amount that was sent, even when the cap cut it: from 98 lives it
        // still says 5.
        if (c.popUp) EXPECT_EQ(Interface::Alert->_title->Text(), "Gifted " + c.value + " Lives!");
        else EXPECT_TRUE(log.HasError("ignored"));
    }
}

TEST_F(SplashTest, AGiftTheCapCutsTellsThePlayerHowManyLivesWereAdded) {
    Database::Distribution::SetIsCompleted(true);
    Database::SetTotalLives(98);
    Build();
    push->Send({{"giveLives", "5"}});
    // From 98 to the cap of 100 there is room for 2 of the 5, and the description gives that
    // smaller number.
    EXPECT_NE(Interface::Alert->_desc->Text().find("2 lives were added"), std::string::npos);
}

TEST_F(SplashTest, AGiftDuringTheSecondFillHoldsTheMenuUntilOkay) {
    Database::Distribution::SetIsCompleted(true);
    Build();
    // Two seconds is past the first fill, so the message arrives while the bar is on its way from
    // 0.3 to 1.
    engine::Engine::RunSeconds(2);
    push->Send({{"giveLives", "3"}});
    engine::Engine::RunSeconds(5);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    EXPECT_FALSE(MenuLoaded());
    // The bar has filled behind the open pop-up, and this flag records that closing it must now
    // load the menu.
    EXPECT_TRUE(splash->popUpWillLoad);
    Interface::Alert->_ok->Click();
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(MenuLoaded());
    // Closing the pop-up and the end of the fill could both load the menu, so the count checks
    // that just one of them did.
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "MainMenu"), 1);
}

TEST_F(SplashTest, AGiftClosedBeforeTheFillEndsLetsTheMenuLoadOnTime) {
    Database::Distribution::SetIsCompleted(true);
    Build();
    push->Send({{"giveLives", "3"}});
    Interface::Alert->_ok->Click();
    // The pop-up is closed long before the bar is full, so the usual time of a little over four
    // seconds still applies.
    engine::Engine::RunSeconds(4.2f);
    EXPECT_TRUE(MenuLoaded());
}

// Offline, the splash adds no listener at all. Online it listens, but a message with another key
// or with no data changes neither the lives nor the pop-up.
TEST_F(SplashTest, NoPushListenerOfflineAndMessagesWithoutTheKeyDoNothing) {
    Database::Distribution::SetIsCompleted(true);
    Build(false);
    EXPECT_TRUE(push->listeners.empty());
    TearDown();
    SetUp();
    Database::Distribution::SetIsCompleted(true);
    Database::SetTotalLives(10);
    Build(true);
    push->Send({{"other", "5"}});
    push->Send({});
    EXPECT_EQ(Database::TotalLives(), 10);
    EXPECT_FALSE(splash->popUpActive);
}

TEST_F(SplashTest, ALoginGiftTheCapCutIsToldOnceTheSplashStarts) {
    Database::Distribution::SetIsCompleted(true);
    // No push is sent here: the notice left in PF is enough to raise the alert, titled with the
    // first number, 5. Showing it clears the notice, so it can't be told twice.
    PF::PendingGiftNotice = PF::GiftNotice{5, 2};
    Build();
    EXPECT_TRUE(Interface::Alert->isVisible);
    EXPECT_EQ(Interface::Alert->_title->Text(), "Gifted 5 Lives!");
    EXPECT_FALSE(PF::PendingGiftNotice.has_value());
}

}  // namespace
