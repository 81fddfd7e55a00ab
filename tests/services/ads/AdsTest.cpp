// The ad facade, its scene component and the local ad network, against a scripted service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "kit/TestDataDir.h"
#include "kit/services/RecordingAnalytics.h"
#include "kit/services/ScriptedAdService.h"
#include "services/ads/AdScene.h"
#include "services/ads/Ads.h"
#include "services/ads/CheckForAds.h"

namespace {

using ProjectNembra::AdErrorRecord;
using ProjectNembra::AdEvent;
using ProjectNembra::Ads;
using ProjectNembra::AdScene;
using ProjectNembra::CheckForAds;
using ZelkoraAddOns::Database;
using Video = engine::AdVideoEvent;

// Counts matching scenes instead of asking whether one is loaded, so a double load shows up as 2.
int AdScenesLoaded() {
    int n = 0;
    for (engine::Scene* s : engine::SceneManager::AllScenes())
        if (s->Name() == Ads::kAdScene) ++n;
    return n;
}

class AdsTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    // Points at the service that SetUp installs, through which a test scripts the answers. It is
    // assigned afresh for each test and must not be used after Clean resets the services.
    engine::ScriptedAdService* network = nullptr;

    void SetUp() override {
        // Has to come first: Clean resets the paths, the services and the scene builders, and
        // would undo the lines below if it ran after them.
        Clean();
        dir = MakeTestDataDir("nembra-ads");
        engine::Paths::SetDataDir(dir);
        network = &engine::Services::Install<engine::ScriptedAdService>(&engine::Services::SetAdNetwork);
        AdScene::Register();
    }
    void TearDown() override {
        // Paths and the database cache let go of the test directory before it is deleted.
        Clean();
        std::error_code ec;
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        std::filesystem::remove_all(dir, ec);
    }
    // Brings the shared static state back to empty. Scenes are unloaded first, while the ad facade
    // and the services their components use are still there.
    static void Clean() {
        engine::SceneManager::UnloadAll();
        engine::SceneManager::ClearBuilders();
        engine::Engine::Shutdown();
        Ads::Reset();
        engine::Services::Reset();
        engine::Settings::Clear();
        engine::Paths::Reset();
        Database::ClearCache();
    }
    // Loads the ad scene and lets its component start.
    void LoadAdScene() {
        // Initialize only requests the scene; the frames that follow load it and start the
        // component, which then shows up as Ads::Yodo. A failed ASSERT in this helper leaves the
        // helper alone, not the calling test.
        Ads::Initialize();
        engine::Engine::RunFrames(3);
        ASSERT_TRUE(Ads::Yodo);
    }
    // Goes one step further than LoadAdScene: the service also answers the pending initialisation
    // with success, which is what lets a video be requested.
    void Ready() {
        LoadAdScene();
        ASSERT_TRUE(network->AnswerInit(true));
        ASSERT_TRUE(Ads::IsInitialized);
    }
};

// No frame runs between the request and the checks, so the error must be delivered inside
// ShowRewardedVideo, and the network must not be asked to show anything.
TEST_F(AdsTest, BeforeInitialisationTheListenerHearsError999AtOnce) {
    std::vector<std::pair<AdEvent, AdErrorRecord>> heard;
    Ads::ShowRewardedVideo([&](AdEvent e, const AdErrorRecord& r) { heard.emplace_back(e, r); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, AdEvent::AdError);
    EXPECT_EQ(heard[0].second.code, 999);
    EXPECT_EQ(heard[0].second.message, "Rewarded Not Initialized!");
    EXPECT_EQ(network->shows, 0);
}

// Covers both moments at which a repeated call could load twice: while the first load is still
// pending, and after the component has registered.
TEST_F(AdsTest, TwoInitializeCallsBeforeTheSceneHasLoadedLoadItOnce) {
    Ads::Initialize();
    Ads::Initialize();
    engine::Engine::RunFrames(3);
    Ads::Initialize();  // the component is registered now
    engine::Engine::RunFrames(3);
    EXPECT_EQ(AdScenesLoaded(), 1);
    EXPECT_EQ(network->initRequests, 1);
}

TEST_F(AdsTest, TheAdScenePassesTheStoredConsentFlagsAsTheyAreThenInitialises) {
    // COPPA differs from the other two, so mixing it up with either of them is caught. Its flag
    // arrives as olderThan13 without being inverted: false is stored and false is passed on.
    Database::Distribution::SetGDPR(true);
    Database::Distribution::SetCOPPA(false);
    Database::Distribution::SetCCPA(true);
    LoadAdScene();
    EXPECT_EQ(network->consentOrder, (std::vector<std::string>{"gdpr", "coppa", "ccpa"}));
    EXPECT_TRUE(network->consent.gdprGiven);
    EXPECT_FALSE(network->consent.olderThan13);
    EXPECT_TRUE(network->consent.ccpaGiven);
    EXPECT_EQ(network->initRequests, 1);
    EXPECT_FALSE(Ads::IsInitialized);  // until the service answers
}

TEST_F(AdsTest, AFailedInitialisationLeavesEveryVideoAnsweredWith999) {
    LoadAdScene();
    ASSERT_TRUE(network->AnswerInit(false));
    EXPECT_FALSE(Ads::IsInitialized);
    // Starts at 0, so reading 999 afterwards also proves that the listener was called.
    int code = 0;
    Ads::ShowRewardedVideo([&](AdEvent, const AdErrorRecord& r) { code = r.code; });
    EXPECT_EQ(code, 999);
    EXPECT_EQ(network->initRequests, 1);  // not retried
}

// An initialised service with no video ready is a different case from error 999: the caller gets
// neither an event nor an error and cannot wait for one.
TEST_F(AdsTest, WithoutALoadedVideoTheListenerHearsNothing) {
    Ready();
    network->loaded = false;
    int heard = 0;
    Ads::ShowRewardedVideo([&](AdEvent, const AdErrorRecord&) { ++heard; });
    EXPECT_EQ(network->shows, 0);
    EXPECT_EQ(heard, 0);
}

// What the out-of-lives offer does with a video: 2 lives for a reward, then it removes
// itself. The scripted service may send more than the contract allows.
struct VideoCase {
    const char* name;
    // Events in the order the service sends them, including ones that arrive after the video has
    // ended.
    std::vector<Video> sent;
    int livesGained;
    // The last event the listener hears, which need not be the last one sent.
    AdEvent ending;
};

class RewardedVideo : public AdsTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideo, EarnsTwoLivesOnlyForOneReward) {
    Ready();
    // Starting from zero makes the final total equal to the lives gained.
    Database::SetTotalLives(0);
    std::vector<AdEvent> heard;
    AdErrorRecord lastError;
    Ads::ShowRewardedVideo([&](AdEvent e, const AdErrorRecord& r) {
        heard.push_back(e);
        // Opening is not an end, so the listener stays installed for the event that follows.
        if (e == AdEvent::AdOpened) return;
        lastError = r;
        // Removed before the lives are paid out, so a second reward finds no listener. In
        // RewardedTwice the total goes from 0 to 2 and not to 4; in ClosedThenRewarded the close
        // has already removed the listener and the total stays 0.
        Ads::RemoveRewardedVideoListener();
        if (e == AdEvent::AdReward) Database::SetTotalLives(Database::TotalLives() + 2);
    });
    EXPECT_EQ(network->shows, 1);
    for (Video v : GetParam().sent)
        network->Send(v, v == Video::AdError ? engine::AdServiceError{5, "no fill"} : engine::AdServiceError{});
    EXPECT_EQ(Database::TotalLives(), GetParam().livesGained);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), GetParam().ending);
    EXPECT_FALSE(network->HasListener());
    if (GetParam().ending == AdEvent::AdError) {
        EXPECT_EQ(lastError.code, 5);
        EXPECT_EQ(lastError.message, "no fill");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedVideo,
    ::testing::Values(VideoCase{"Rewarded", {Video::AdOpened, Video::AdReward}, 2, AdEvent::AdReward},
                      VideoCase{
                          "RewardedTwice", {Video::AdOpened, Video::AdReward, Video::AdReward}, 2, AdEvent::AdReward},
                      VideoCase{"ClosedWithoutReward", {Video::AdOpened, Video::AdClosed}, 0, AdEvent::AdClosed},
                      VideoCase{"ClosedThenRewarded", {Video::AdClosed, Video::AdReward}, 0, AdEvent::AdClosed},
                      VideoCase{"Failed", {Video::AdError}, 0, AdEvent::AdError}),
    [](const auto& info) { return std::string(info.param.name); });

// This listener does not remove itself, so the facade has to stop the later events: four are sent
// and two are heard, the opening and the first reward.
TEST_F(AdsTest, AListenerThatStaysInstalledHearsOnlyTheFirstEnd) {
    Ready();
    std::vector<AdEvent> heard;
    Ads::ShowRewardedVideo([&](AdEvent e, const AdErrorRecord&) { heard.push_back(e); });
    network->Send(Video::AdOpened);
    network->Send(Video::AdReward);
    network->Send(Video::AdReward);
    network->Send(Video::AdClosed);
    EXPECT_EQ(heard, (std::vector<AdEvent>{AdEvent::AdOpened, AdEvent::AdReward}));
}

// There is one listener at a time. The second request takes the place of the first, whose callback
// then hears nothing, not even an end.
TEST_F(AdsTest, ANewRequestReplacesTheEarlierListener) {
    Ready();
    int first = 0, second = 0;
    Ads::ShowRewardedVideo([&](AdEvent, const AdErrorRecord&) { ++first; });
    Ads::ShowRewardedVideo([&](AdEvent, const AdErrorRecord&) { ++second; });
    network->Send(Video::AdReward);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsTest, CheckForAdsReportsEachEventAndRemovesItselfWhenTheVideoEnds) {
    // Installed before the scene loads, so the final count of two events also shows that
    // initialisation logged nothing.
    auto& analytics = engine::Services::Install<engine::RecordingAnalytics>(&engine::Services::SetAnalytics);
    Ready();
    Ads::ShowRewardedVideo(&CheckForAds::OnVideoEvent);
    network->Send(Video::AdOpened);
    EXPECT_EQ(analytics.Count("yodo_rewarded_opened"), 1);
    // The opening event must leave the listener in place, or the reward below would go unreported.
    EXPECT_TRUE(network->HasListener());
    network->Send(Video::AdReward);
    EXPECT_EQ(analytics.Count("yodo_rewarded_reward"), 1);
    EXPECT_FALSE(network->HasListener());
    EXPECT_EQ(analytics.events.size(), 2u);
}

// Ads::Yodo turns false once its component is destroyed. If it stayed set, the facade would take
// the scene for loaded and the second Initialize would do nothing.
TEST_F(AdsTest, DestroyingTheAdSceneLetsTheNextInitializeLoadItAgain) {
    LoadAdScene();
    engine::SceneManager::UnloadSceneAsync(Ads::kAdScene);
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(Ads::Yodo);
    Ads::Initialize();
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(Ads::Yodo);
    EXPECT_EQ(AdScenesLoaded(), 1);
}

// The local network, driven by "ads.mode".
struct LocalCase {
    const char* mode;
    // Whether initialisation succeeds, and equally whether a video then counts as loaded.
    bool initialises;
    std::vector<AdEvent> heard;
};

// Does not build on AdsTest, because the local service is created directly and needs neither the
// facade nor a scene. The setting is global, so it is cleared after each case.
class LocalAdNetwork : public ::testing::TestWithParam<LocalCase> {
protected:
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Settings::Clear();
    }
};

TEST_P(LocalAdNetwork, AnswersAsItsSettingSays) {
    // Set before the service is constructed, so the mode is in place whenever the service reads
    // it.
    engine::Settings::Set("ads", nlohmann::json{{"mode", GetParam().mode}});
    engine::LocalAdService local;
    bool initialised = false;
    local.Initialize([&](bool ok, const engine::AdServiceError&) { initialised = ok; });
    // The answer is posted to the main thread and not given inside Initialize, so the queue has to
    // be run before the result is checked. The same holds for the video events below.
    engine::MainThread::RunPending();
    EXPECT_EQ(initialised, GetParam().initialises);
    EXPECT_EQ(local.IsRewardedVideoLoaded(), GetParam().initialises);
    std::vector<AdEvent> heard;
    local.SetRewardedListener(
        [&](engine::AdVideoEvent e, const engine::AdServiceError&) { heard.push_back(static_cast<AdEvent>(e)); });
    local.ShowRewardedVideo();
    engine::MainThread::RunPending();
    EXPECT_EQ(heard, GetParam().heard);
}

// An unknown mode behaves like "unavailable": initialisation fails, no video is loaded, and a show
// request produces no events.
INSTANTIATE_TEST_SUITE_P(Ads, LocalAdNetwork,
                         ::testing::Values(LocalCase{"unavailable", false, {}}, LocalCase{"nonsense", false, {}},
                                           LocalCase{"succeed", true, {AdEvent::AdOpened, AdEvent::AdReward}},
                                           LocalCase{"cancel", true, {AdEvent::AdOpened, AdEvent::AdClosed}},
                                           LocalCase{"fail", true, {AdEvent::AdError}}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST(LocalAdNetworkLifetime, AnAnswerPostedBeforeTheServiceIsGoneIsDropped) {
    engine::Settings::Set("ads", nlohmann::json{{"mode", "succeed"}});
    {
        // The inner block destroys the service while its answer is still queued, so the posted
        // task outlives the object it was meant for.
        engine::LocalAdService local;
        local.Initialize({});
    }
    engine::MainThread::RunPending();  // must not touch the destroyed service
    engine::Settings::Clear();
}

}  // namespace
