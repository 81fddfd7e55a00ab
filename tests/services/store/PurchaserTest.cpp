// The store item of 20 lives against a scripted store, and the local store's modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/services/Services.h"
#include "kit/TestDataDir.h"
#include "kit/services/ScriptedStoreService.h"
#include "services/store/Purchaser.h"

namespace {

using ProjectNembra::Purchaser;
using ZelkoraAddOns::Database;

class PurchaserTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    engine::ScriptedStoreService* store = nullptr;
    std::vector<bool> viewHeard;
    int reloads = 0;

    void SetUp() override {
        Clean();
        dir = MakeTestDataDir("nembra-store");
        engine::Paths::SetDataDir(dir);
        store = &engine::Services::Install<engine::ScriptedStoreService>(&engine::Services::SetStore);
        Purchaser::AfterGamePurchased = [this](bool ok) { viewHeard.push_back(ok); };
        Purchaser::MainSceneReload = [this] { ++reloads; };
    }
    void TearDown() override {
        Clean();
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
        Database::ClearCache();
    }
    void ConnectStore() {
        Purchaser::InitializePurchasing();
        ASSERT_TRUE(store->AnswerInit(true));
        ASSERT_TRUE(Purchaser::IsInitialized());
    }
};

TEST_F(PurchaserTest, TheStoreIsAskedForTheOneConsumableOnce) {
    Purchaser::InitializePurchasing();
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
    ASSERT_TRUE(store->AnswerPurchase(0, true));   // the store answers the same request again
    ASSERT_TRUE(store->AnswerPurchase(0, false));  // and then contradicts itself
    EXPECT_EQ(Database::TotalLives(), 23);
    EXPECT_EQ(viewHeard, (std::vector<bool>{true}));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(Purchaser::_purchaseKey.empty());
}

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
    Purchaser::BuyProductID(Purchaser::reborn20);
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(Database::TotalLives(), 21);
    EXPECT_TRUE(viewHeard.empty());
}

class FailedPurchase : public PurchaserTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedPurchase, ReportsFailureOnceAndChangesNothing) {
    ConnectStore();
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    ASSERT_TRUE(store->AnswerPurchase(0, false, GetParam()));
    ASSERT_TRUE(store->AnswerPurchase(0, true));  // a late success for the same request
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(viewHeard, (std::vector<bool>{false}));
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(Purchaser::_purchaseKey.empty());

    Purchaser::BuyProductID(Purchaser::reborn20);  // another purchase, not for the view
    ASSERT_TRUE(store->AnswerPurchase(1, false, GetParam()));
    EXPECT_EQ(viewHeard.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Purchaser, FailedPurchase, ::testing::Values("failed", "cancelled"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PurchaserTest, AStoreThatFailsToStartTellsTheWaitingViewFalseOnce) {
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    EXPECT_TRUE(store->bought.empty());
    ASSERT_TRUE(store->AnswerInit(false));
    ASSERT_TRUE(store->AnswerInit(false));  // answered twice
    EXPECT_EQ(viewHeard, (std::vector<bool>{false}));
    EXPECT_FALSE(Purchaser::IsInitialized());
    EXPECT_EQ(Database::TotalLives(), 0);
}

TEST_F(PurchaserTest, APurchaseAskedForWhileConnectingGoesOnOnceTheStoreIsReady) {
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    ASSERT_TRUE(store->AnswerInit(true));
    ASSERT_EQ(store->bought, (std::vector<std::string>{"reborn.20times"}));
    ASSERT_TRUE(store->AnswerPurchase(0, true));
    EXPECT_EQ(Database::TotalLives(), 20);
    EXPECT_EQ(viewHeard, (std::vector<bool>{true}));
}

TEST_F(PurchaserTest, AnAnswerToARequestMadeBeforeResetIsDropped) {
    ConnectStore();
    Database::SetTotalLives(0);
    Purchaser::Get20LivesForGameOverUI();
    Purchaser::Reset();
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
        engine::Engine::Shutdown();
        engine::Settings::Clear();
    }
};

TEST_P(LocalStore, AnswersAsItsSettingSays) {
    engine::Settings::Set("store", nlohmann::json{{"mode", GetParam().mode}});
    engine::LocalStoreService local;
    bool initialised = false, bought = false;
    int answers = 0;
    local.Initialize({"reborn.20times"}, [&](bool ok, const std::string&) { initialised = ok; });
    local.Buy("reborn.20times", [&](bool ok, const std::string&, const std::string&) {
        bought = ok;
        ++answers;
    });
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
    local.Initialize({"reborn.20times"}, {});
    bool bought = true;
    local.Buy("other", [&](bool ok, const std::string&, const std::string&) { bought = ok; });
    engine::MainThread::RunPending();
    EXPECT_FALSE(bought);
    engine::Settings::Clear();
}

}  // namespace
