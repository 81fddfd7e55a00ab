// The launch: first-run values, the service kit, the remote release list and the update
// decision, the login and push, time-outs, and the scene choice, on the virtual clock.
#include <gtest/gtest.h>

#include "core/records/ColorMode.h"
#include "core/store/Database.h"
#include "engine/platform/Time.h"
#include "shell/launch/LaunchFixture.h"
#include "shell/launch/Releases.h"

namespace {

using ProjectNembra::FirstScene;
using ProjectNembra::PF;
using ProjectNembra::Releases;
using ZelkoraAddOns::Database;
using Choice = FirstScene::UpdateChoice;

TEST_F(LaunchTest, AFirstRunWritesItsValuesAndCountsOneAndTheNextRunOnlyCounts) {
    SetOnline(false);
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Database::LogInCounter(), 1);
    EXPECT_EQ(Database::TotalLives(), 10);
    EXPECT_EQ(Database::ScreenColorMode(), ProjectNembra::ColorMode::Dark);
    EXPECT_EQ(Database::ActiveSceneStyleID(), 0);
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 7);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level0_1"});

    Database::SetTotalLives(4);
    engine::Engine::Shutdown();
    Database::ClearCache();
    loaded.clear();
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Database::LogInCounter(), 2);
    EXPECT_EQ(Database::TotalLives(), 4);
}

TEST(UpdateDecision, FollowsThePriorityAndStalenessTable) {
    struct Case {
        int p;
        std::optional<int> stale;
        Choice want;
    } cases[] = {
        {5, std::nullopt, Choice::Immediate},
        {4, 3, Choice::Immediate},
        {3, 3, Choice::Immediate},
        {2, 10, Choice::Immediate},
        {3, std::nullopt, Choice::Flexible},
        {2, 2, Choice::Flexible},
        {1, 3, Choice::Flexible},
        {0, 3, Choice::Flexible},
        {0, 2, Choice::None},
        {1, std::nullopt, Choice::None},
        {-1, 30, Choice::None},
        {-5, std::nullopt, Choice::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstScene::Decide(c.p, c.stale), c.want) << "p " << c.p << " stale " << c.stale.value_or(-1);
}

TEST(UpdateDecision, OnlyNewerReleasesCountForThePriority) {
    const Releases mixed =
        Releases::Parse(R"({"UpdateInfos":[{"Version":17,"UpdatePriority":5},{"Version":19,"UpdatePriority":1}]})");
    EXPECT_EQ(FirstScene::UpdatePriority(mixed, 18), 1);
    const Releases old = Releases::Parse(R"({"UpdateInfos":[{"Version":18,"UpdatePriority":5},{"Version":3}]})");
    EXPECT_EQ(FirstScene::UpdatePriority(old, 18), -1);
    EXPECT_EQ(FirstScene::UpdatePriority(Releases::Parse(""), 18), -1);
    EXPECT_EQ(FirstScene::UpdatePriority(Releases::Parse(R"({"UpdateInfos":[{"Version":20}]})"), 18), -1);
}

TEST(ReleaseList, AHostileOrMalformedTextIsAnEmptyListWithALogLine) {
    LogCapture log;
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& text :
         {std::string("not json"), std::string("[1,2]"), deep, std::string(R"({"UpdateInfos":"x"})"),
          std::string(R"({"UpdateInfos":[{"Version":"19","UpdatePriority":9}]})"),
          std::string(R"({"UpdateInfos":[{"Version":99999999999,"UpdatePriority":9}]})")}) {
        const Releases r = Releases::Parse(text);
        EXPECT_EQ(FirstScene::UpdatePriority(r, 18), -1) << text.substr(0, 40);
    }
    EXPECT_GE(log.errors.size(), 6u);
}

TEST_F(LaunchTest, AnOfflineStartLogsInOfflineAndReachesTheSplash) {
    SetOnline(false);
    Database::SetLessonsCompleted(3);
    FirstScene* first = StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(loaded, std::vector<std::string>{"SplashScene"});
    EXPECT_EQ(kit->checks, 0);
    EXPECT_EQ(remote->fetches, 0);
    EXPECT_TRUE(backEnd->calls.empty());
    EXPECT_FALSE(PF::IsOnline);
    (void)first;
}

TEST_F(LaunchTest, AnOnlineStartFetchesLogsInRegistersPushAndMergesAnExistingAccount) {
    Database::SetAttempt(7);
    Database::SetMaxLevel(2);
    Database::SetMaxScore(900);
    backEnd->statistics = {{"Attempt", 5}, {"MaxLevel", 3}, {"MaxScore", 900}};
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    engine::Engine::RunFrames(3);                                // the merge's answer
    EXPECT_EQ(loaded, std::vector<std::string>{"SplashScene"});  // Attempt 7 > 0
    EXPECT_TRUE(PF::FirebaseInitialized);
    EXPECT_TRUE(PF::IsOnline);
    EXPECT_EQ(remote->Defaults().at("versionHandler"), "");
    EXPECT_EQ(remote->expiries, std::vector<double>{0});
    EXPECT_EQ(backEnd->tokens, std::vector<std::string>{"TOKEN"});
    EXPECT_EQ(push->channelsCreated, 1);
    // Merge: the server's lower Attempt gets the local 7; the higher MaxLevel wins here.
    ASSERT_EQ(backEnd->updated.size(), 1u);
    EXPECT_EQ(backEnd->updated[0].name, "Attempt");
    EXPECT_EQ(backEnd->updated[0].value, 7);
    EXPECT_EQ(Database::MaxLevel(), 3);
    EXPECT_EQ(Database::MaxScore(), 900);
    // Merge, gift and lives went out in that order, the lives from before any gift.
    const auto& c = backEnd->calls;
    auto at = [&](const char* name) { return std::find(c.begin(), c.end(), name) - c.begin(); };
    EXPECT_LT(at("GetStatistics"), at("GetGiftedLives"));
    EXPECT_LT(at("GetGiftedLives"), at("SetLives"));
}

TEST_F(LaunchTest, ANewAccountGetsNoMergeGiftOrLivesAtLogin) {
    backEnd->newlyCreated = true;
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(backEnd->Count("GetStatistics"), 0);
    EXPECT_EQ(backEnd->Count("GetGiftedLives"), 0);
    EXPECT_EQ(backEnd->Count("SetLives"), 0);
}

TEST_F(LaunchTest, ALoginThatNeverAnswersTimesOutAndTheGameGoesOnOffline) {
    backEnd->silentLogin = true;
    LogCapture log;
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded(PF::kLoginTimeout + 5));
    EXPECT_GE(engine::Time::UnscaledTime(), PF::kLoginTimeout);
    EXPECT_FALSE(PF::IsOnline);
    EXPECT_EQ(push->tokenRequests, 0);
    EXPECT_TRUE(log.HasError("did not answer"));
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LaunchTest, SilentServicesNeverHoldTheLaunchAndEachStepRunsOnce) {
    struct Case {
        const char* name;
        std::function<void()> script;
    } cases[] = {
        {"kit", [this] { kit->silent = true; }},
        {"fetch", [this] { remote->silent = true; }},
        {"update info", [this] { updates->silent = true; }},
        {"push token", [this] { push->silentToken = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.script();
        StartFirstScene();
        ASSERT_TRUE(RunUntilLoaded(FirstScene::kFetchTimeout + 5));
        engine::Engine::RunSeconds(FirstScene::kFetchTimeout + 2);
        EXPECT_EQ(loaded.size(), 1u);
        EXPECT_EQ(backEnd->Count("Login"), 1);
    }
}

TEST_F(LaunchTest, AServiceKitThatIsNotAvailableSkipsRemoteConfigAndPush) {
    kit->answer = engine::DependencyStatus::UnavailableMissing;
    LogCapture log;
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_FALSE(PF::FirebaseInitialized);
    EXPECT_EQ(remote->fetches, 0);
    EXPECT_EQ(push->tokenRequests, 0);
    EXPECT_TRUE(log.HasError("UnavailableMissing"));
}

TEST_F(LaunchTest, AFlexibleUpdateShowsTheBarAndLogsInOnceWhenBothRoutinesEnd) {
    remote->remote["versionHandler"] = R"({"UpdateInfos":[{"Version":19,"UpdatePriority":1}]})";
    updates->info = {engine::UpdateAvailability::UpdateAvailable, 5};
    updates->completeAnswers = false;
    bar = nullptr;
    FirstScene* first = StartFirstScene();
    engine::Engine::RunUntil([&] { return !updates->started.empty(); }, 5);
    ASSERT_EQ(updates->started, std::vector<engine::UpdateKind>{engine::UpdateKind::Flexible});
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_FALSE(first->LoginStarted());
    // The completion ends the wait; a cancel arriving after it changes nothing.
    updates->pendingCompletion();
    updates->operation->SetStatus(engine::UpdateStatus::Canceled);
    const engine::Handle<engine::Object> barLeft = bar;
    ASSERT_TRUE(RunUntilLoaded());
    engine::Engine::RunFrames(5);
    // The bar is hidden, or gone with its scene once the next one has replaced it.
    EXPECT_TRUE(!barLeft.Get() || !barLeft.Get()->ActiveSelf());
    EXPECT_EQ(backEnd->Count("Login"), 1);
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LaunchTest, AnUpdateCancelledByThePlayerGoesOnToTheLogin) {
    remote->remote["versionHandler"] = R"({"UpdateInfos":[{"Version":30,"UpdatePriority":3}]})";
    updates->info = {engine::UpdateAvailability::UpdateAvailable, std::nullopt};
    updates->completeAnswers = false;
    StartFirstScene();
    engine::Engine::RunUntil([&] { return !updates->started.empty(); }, 5);
    updates->operation->SetStatus(engine::UpdateStatus::Canceled);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(backEnd->Count("Login"), 1);
}

TEST_F(LaunchTest, AnImmediateUpdateWaitsUntilItIsDone) {
    remote->remote["versionHandler"] = R"({"UpdateInfos":[{"Version":30,"UpdatePriority":4}]})";
    updates->info = {engine::UpdateAvailability::UpdateAvailable, std::nullopt};
    FirstScene* first = StartFirstScene();
    engine::Engine::RunUntil([&] { return !updates->started.empty(); }, 5);
    ASSERT_EQ(updates->started, std::vector<engine::UpdateKind>{engine::UpdateKind::Immediate});
    engine::Engine::RunSeconds(2);
    EXPECT_FALSE(first->LoginStarted());
    updates->operation->SetDone();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(backEnd->Count("Login"), 1);
}

TEST_F(LaunchTest, TheSceneChoiceFollowsLessonsAndAttempts) {
    EXPECT_EQ(FirstScene::SceneFor(0, 0), "Level0_1");
    EXPECT_EQ(FirstScene::SceneFor(-2, 0), "Level0_1");
    EXPECT_EQ(FirstScene::SceneFor(1, 0), "Level0_2");
    EXPECT_EQ(FirstScene::SceneFor(2, 0), "Level0_3");
    EXPECT_EQ(FirstScene::SceneFor(3, 0), "SplashScene");
    EXPECT_EQ(FirstScene::SceneFor(1, 1), "SplashScene");
}

TEST_F(LaunchTest, AnUnregisteredLessonSceneFallsBackToTheSplashWithAnError) {
    engine::SceneManager::ClearBuilders();
    RecordLoads("SplashScene");
    SetOnline(false);
    LogCapture log;
    StartFirstScene();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(loaded, std::vector<std::string>{"SplashScene"});
    EXPECT_TRUE(log.HasError("Level0_1"));
}

}  // namespace
