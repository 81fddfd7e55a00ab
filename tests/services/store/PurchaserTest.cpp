// The store item of 20 lives against a scripted store, and the local store's modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "kit/TestDataDir.h"
#include "kit/services/ScriptedStoreService.h"
#include "services/store/Purchaser.h"

namespace {

using ProjectNembra::Purchaser;
using ZelkoraAddOns::Database;

// Runs Purchaser against a store that answers only when the test says so, through AnswerInit and
// AnswerPurchase. The number given to AnswerPurchase picks a request by its order, starting at 0,
// and the same request can be answered more than once.
class PurchaserTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    engine::ScriptedStoreService* store = nullptr;
    // Holds one entry for each report to the view, so its size shows how often the view was told
    // and its values show what it was told.
    std::vector<bool> viewHeard;
    int reloads = 0;

    void SetUp() override {
        Clean();
        dir = MakeTestDataDir("nembra-store");
        engine::Paths::SetDataDir(dir);
        store = &engine::Services::Install<engine::ScriptedStoreService>(&engine::Services::SetStore);
        // Both hooks are set after Clean, which resets Purchaser. They capture this, so they must
        // not outlive the fixture.
        Purchaser::AfterGamePurchased = [this](bool ok) { viewHeard.push_back(ok); };
        Purchaser::MainSceneReload = [this] { ++reloads; };
    }
    void TearDown() override {
        Clean();
        // Purchaser is static, and this hook would otherwise still point at a fixture that is
        // gone.
        Purchaser::MainSceneReload = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static void Clean() {
        engine::Engine::Shutdown();
        Purchaser::Reset();
        engine::Services::Reset();
        engine::Settings::Clear();
        engine::Paths::Reset();
        engine::Device::ResetOverrides();
        Database::ClearCache();
    }
    // Brings the store to the ready state with one good answer. An ASSERT in a helper leaves only
    // the helper, so after a failure here the test body still goes on.
    void ConnectStore() {
        Purchaser::InitializePurchasing();
        ASSERT_TRUE(store->AnswerInit(true));
        ASSERT_TRUE(Purchaser::IsInitialized());
    }
};

TEST_F(PurchaserTest, TheStoreIsAskedForTheOneConsumableOnce) {
    Purchaser::InitializePurchasing();
    // The first request has not been answered yet, so this call falls into the connecting state,
    // and the one after AnswerInit into the ready state. Neither may add a second request.
    Purchaser::InitializePurchasing();  // still connecting
    EXPECT_EQ(store->initRequests, 1);
    EXPECT_EQ(store->consumables, (std::vector<std::string>{"reborn.20times"}));
    ASSERT_TRUE(store->AnswerInit(true));
    Purchaser::InitializePurchasing();  // ready: never again
    EXPECT_EQ(store->initRequests, 1);
}

TEST_F(PurchaserTest, APurchaseForTheViewAddsTwentyLivesOnceAndReportsSuccessOnce) {
    ConnectStore();
    Database::SetTotalLives(3);
    Purchaser::Get20LivesForGameOverUI();
    ASSERT_EQ(store->bought, (std::vector<std::string>{"reborn.20times"}));
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    // Request 0 is answered three times, but only the first answer counts: 3 + 20 gives 23 and not
    // 43, and the later failure does not send the view a false.
    ASSERT_TRUE(store->AnswerPurchase(0, true));   // the store answers the same request again
    ASSERT_TRUE(store->AnswerPurchase(0, false));  // and then contradicts itself
    EXPECT_EQ(Database::TotalLives(), 23);
    EXPECT_EQ(viewHeard, (std::vector<bool>{true}));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(Purchaser::_purchaseKey.empty());
}

// 85 + 20 would be 105, which is cut to 100.
TEST_F(PurchaserTest, TwentyLivesOnEightyFiveStopAtTheCap) {
    ConnectStore();
    Database::SetTotalLives(85);
    Purchaser::Get20LivesForGameOverUI();
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(Database::TotalLives(), 100);
}

TEST_F(PurchaserTest, APurchaseNotStartedByTheViewAddsLivesWithoutTellingIt) {
    ConnectStore();
    Database::SetTotalLives(1);
    // Calling BuyProductID directly leaves out the step that marks the purchase as the view's. The
    // lives are still added, 1 + 20, but viewHeard stays empty.
    Purchaser::BuyProductID(Purchaser::reborn20);
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(Database::TotalLives(), 21);
    EXPECT_TRUE(viewHeard.empty());
}

// Runs the same test once for each reason text the store can give for a failure.
class FailedPurchase : public PurchaserTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedPurchase, ReportsFailureOnceAndChangesNothing) {
    ConnectStore();
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    ASSERT_TRUE(store->AnswerPurchase(0, false, GetParam()));
    // The failure has already settled request 0, so a success that follows must not add lives or
    // report true.
    ASSERT_TRUE(store->AnswerPurchase(0, true));  // a late success for the same request
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(viewHeard, (std::vector<bool>{false}));
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(Purchaser::_purchaseKey.empty());

    Purchaser::BuyProductID(Purchaser::reborn20);  // another purchase, not for the view
    // This is the second purchase, hence index 1. The view is no longer waiting after the first
    // failure, so its count stays at 1.
    ASSERT_TRUE(store->AnswerPurchase(1, false, GetParam()));
    EXPECT_EQ(viewHeard.size(), 1u);
}

// The parameter becomes part of the test's name, and GoogleTest allows only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Purchaser, FailedPurchase, ::testing::Values("failed", "cancelled"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PurchaserTest, AStoreThatFailsToStartTellsTheWaitingViewFalseOnce) {
    Database::SetTotalLives(0);
    // Asking before the store is ready starts the connection but buys nothing. The view is left
    // waiting, so the failed start has to tell it, and the repeated answer must not tell it again.
    Purchaser::Get20LivesForGameOverUI();
    EXPECT_TRUE(store->bought.empty());
    ASSERT_TRUE(store->AnswerInit(false));
    ASSERT_TRUE(store->AnswerInit(false));  // answered twice
    EXPECT_EQ(viewHeard, (std::vector<bool>{false}));
    EXPECT_FALSE(Purchaser::IsInitialized());
    EXPECT_EQ(Database::TotalLives(), 0);
}

// The pop-ups the purchase shows, recorded in order; OKAY is pressed by the test.
class StorePopupsTest : public PurchaserTest {
protected:
    // Each pop-up call adds one line, so comparing the whole list checks the order as well as the
    // texts.
    std::vector<std::string> shown;
    // The handler of the latest alert, kept here until PressOkay runs it.
    std::function<void()> okay;
    bool alertRegistered = true;

    void SetUp() override {
        PurchaserTest::SetUp();
        auto& p = Purchaser::popups;
        p.ShowErrorAlert = [this](const std::string& title, const std::string& text, const std::string& button,
                                  std::function<void()> pressed) {
            // False tells Purchaser that no dialog could be shown. Nothing is recorded then and
            // the handler is dropped.
            if (!alertRegistered) return false;
            shown.push_back("alert " + title + " | " + text + " | " + button);
            okay = std::move(pressed);
            return true;
        };
        p.HideAlert = [this] { shown.push_back("hide alert"); };
        p.ShowSpinner = [this] { shown.push_back("spinner"); };
        p.HideSpinner = [this] { shown.push_back("hide spinner"); };
        p.ShowWait = [this](const std::string& title, const std::string& text) {
            shown.push_back("wait " + title + " | " + text);
        };
        p.HideWait = [this] { shown.push_back("hide wait"); };
    }
    void PressOkay() {
        ASSERT_TRUE(okay);
        // The handler is taken out and the field emptied before the call, because the handler may
        // show a new alert that stores its own handler here. Clearing the field afterwards would
        // lose that one.
        auto pressed = std::move(okay);
        okay = nullptr;
        pressed();
    }
    // Steps the engine by tenths of a second. Adding floats can cost one step more or less, so
    // callers keep some distance from the moment they check.
    static void Seconds(float s) {
        for (float t = 0; t < s; t += 0.1f) engine::Engine::Step(0.1f);
    }
    static constexpr const char* kTryAgain =
        "alert TRY AGAIN! | Please try again, the store is not initialized. | OKAY";
};

TEST_F(StorePopupsTest, APurchaseBeforeTheStoreIsReadyAsksToTryAgainAndOkayRetriesThreeSecondsLater) {
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    EXPECT_EQ(store->initRequests, 1);
    ASSERT_EQ(shown, (std::vector<std::string>{kTryAgain}));
    // The store is ready from here on, but the purchase still waits for the player's OKAY.
    ASSERT_TRUE(store->AnswerInit(true));
    EXPECT_TRUE(store->bought.empty());  // nothing is bought behind the player's back

    PressOkay();
    EXPECT_EQ(shown, (std::vector<std::string>{kTryAgain, "hide alert", "spinner"}));
    // 2.8 seconds lie just before the three-second retry, and the 0.4 below bring the total to
    // 3.2, just past it.
    Seconds(2.8f);
    EXPECT_TRUE(store->bought.empty());
    Seconds(0.4f);
    EXPECT_EQ(shown.back(), "hide spinner");
    ASSERT_EQ(store->bought, (std::vector<std::string>{"reborn.20times"}));
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(Database::TotalLives(), 20);
    // The purchase began in the view, and that is remembered through the alert and the retry, so
    // the view still gets its answer.
    EXPECT_EQ(viewHeard, (std::vector<bool>{true}));
}

TEST_F(StorePopupsTest, OkayWhileTheStoreIsStillNotReadyShowsTheSameAlertAgainWhoseOkayOnlyCloses) {
    Purchaser::BuyProductID("reborn.20times");
    PressOkay();
    Seconds(3.2f);
    EXPECT_EQ(shown, (std::vector<std::string>{kTryAgain, "hide alert", "spinner", "hide spinner", kTryAgain}));
    EXPECT_EQ(store->initRequests, 1);  // the first connection is still under way
    PressOkay();
    // Five seconds are longer than the retry delay, so a second retry would have shown itself by
    // now.
    Seconds(5.0f);
    EXPECT_EQ(shown.back(), "hide alert");  // no loop of alerts
    EXPECT_TRUE(store->bought.empty());
}

TEST_F(StorePopupsTest, WithoutAnAlertDialogTheStoreIsOnlyConnected) {
    // Makes ShowErrorAlert answer false, as when no dialog is registered. The connection is still
    // requested, but there is no OKAY that could retry the purchase.
    alertRegistered = false;
    Purchaser::BuyProductID("reborn.20times");
    EXPECT_EQ(store->initRequests, 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(okay);
}

TEST_F(StorePopupsTest, TheTwentyLivesButtonShowsTheWaitPopupBuysAndNeverTellsTheView) {
    // The button checks the network before it does anything else, so the result must not depend on
    // the machine running the test.
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    ConnectStore();
    Database::SetTotalLives(5);
    Purchaser::Buy20LivesClick();
    EXPECT_EQ(shown, (std::vector<std::string>{"wait Please wait | We are preparing..."}));
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(shown.back(), "hide wait");
    EXPECT_EQ(Database::TotalLives(), 25);
    EXPECT_TRUE(viewHeard.empty());
}

TEST_F(StorePopupsTest, TheTwentyLivesButtonOfflineSaysSoAndBuysNothing) {
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Purchaser::Buy20LivesClick();
    ASSERT_EQ(shown, (std::vector<std::string>{"alert Internet? | You don't have a internet connection. | OKAY"}));
    PressOkay();
    EXPECT_EQ(shown.back(), "hide alert");
    // The store was never connected in this test, so a count of 0 shows that the network check
    // stops the click before any connection is asked for.
    EXPECT_EQ(store->initRequests, 0);
    EXPECT_TRUE(store->bought.empty());
}

TEST_F(StorePopupsTest, AFailedPurchaseHidesTheWaitPopup) {
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    ConnectStore();
    Purchaser::Buy20LivesClick();
    ASSERT_TRUE(store->AnswerPurchase(0, false));
    // The wait pop-up has to go on failure as well as on success, or it would stay in front of the
    // player.
    EXPECT_EQ(shown.back(), "hide wait");
}

TEST_F(PurchaserTest, TheMainSceneConnectsTheStoreOnlyWhileOnline) {
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Purchaser::Wake();
    EXPECT_EQ(store->initRequests, 0);
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    // The offline call before leaves nothing behind that would block this one, so the store
    // connects as soon as Wake runs with a network.
    Purchaser::Wake();
    EXPECT_EQ(store->initRequests, 1);
}

TEST_F(PurchaserTest, AnAnswerToARequestMadeBeforeResetIsDropped) {
    ConnectStore();
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    Purchaser::Reset();
    // Set again after Reset so that an empty viewHeard means the old answer was dropped, and not
    // merely that nobody was listening.
    Purchaser::AfterGamePurchased = [this](bool ok) { viewHeard.push_back(ok); };
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_TRUE(viewHeard.empty());
}

// The local store, driven by "store.mode".
struct LocalCase {
    const char* mode;
    bool initialises;
    bool bought;
};

class LocalStore : public ::testing::TestWithParam<LocalCase> {
protected:
    void TearDown() override {
        // The mode lives in the static settings, so it is cleared before another test can read it.
        engine::Engine::Shutdown();
        engine::Settings::Clear();
    }
};

TEST_P(LocalStore, AnswersAsItsSettingSays) {
    engine::Settings::Set("store", nlohmann::json{{"mode", GetParam().mode}});
    engine::LocalStoreService local;
    bool initialised = false, bought = false;
    // Both flags start as false, and a missing answer would look like a refusal. The count tells
    // them apart: Buy has to answer exactly once in every mode, even when the store did not start.
    int answers = 0;
    local.Initialize({"reborn.20times"}, [&](bool ok, const std::string&) { initialised = ok; });
    local.Buy("reborn.20times", [&](bool ok, const std::string&, const std::string&) {
        bought = ok;
        ++answers;
    });
    // Runs what the store has queued for the main thread, so the results are read only after this.
    engine::MainThread::RunPending();
    EXPECT_EQ(initialised, GetParam().initialises);
    EXPECT_EQ(bought, GetParam().bought);
    EXPECT_EQ(answers, 1);
}

INSTANTIATE_TEST_SUITE_P(Purchaser, LocalStore,
                         ::testing::Values(LocalCase{"unavailable", false, false}, LocalCase{"other", false, false},
                                           LocalCase{"succeed", true, true}, LocalCase{"fail", true, false},
                                           LocalCase{"cancel", true, false}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST(LocalStoreProducts, AProductThatWasNotListedCannotBeBought) {
    engine::Settings::Set("store", nlohmann::json{{"mode", "succeed"}});
    engine::LocalStoreService local;
    // The empty callback is deliberate: starting the store has to work when nobody listens for the
    // result.
    local.Initialize({"reborn.20times"}, {});
    // Starts as true so that only a real refusal can make the check pass.
    bool bought = true;
    local.Buy("other", [&](bool ok, const std::string&, const std::string&) { bought = ok; });
    engine::MainThread::RunPending();
    EXPECT_FALSE(bought);
    // A plain TEST has no fixture to clean up after it, so the setting is removed here.
    engine::Settings::Clear();
}

}  // namespace
