// The local stand-ins of the outside services: answers on the main thread, and outside
// input (remote configuration, the push inbox, whole numbers) refused safely.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/EngineFixture.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/OutsideJson.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/PushService.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceKit.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"

namespace {

using engine::MainThread;
using engine::OutsideJson;

// Points the engine's data folder at a test folder, so the files a test writes are the ones the
// services read, and what the services write can be checked there.
class LocalServicesTest : public EngineTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir = MakeTestDataDir("nembra-engine-services");
        engine::Paths::SetDataDir(dir);
    }
    void TearDown() override {
        // The base fixture is torn down while the data folder still exists; only then are the path
        // and settings reset and the folder removed.
        EngineTest::TearDown();
        engine::Paths::Reset();
        engine::Settings::Clear();
        std::error_code ec;
        // With the error_code overload a folder that cannot be removed does not throw, so cleaning
        // up cannot fail a test.
        std::filesystem::remove_all(dir, ec);
    }
    // Replaces any earlier file of that name. The stream is closed on return, so the full text is
    // in place before a service reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream out(dir / name);
        out << text;
    }
};

TEST_F(LocalServicesTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    // The thread is joined before the check, so the work is surely posted by then. An untouched
    // ranOn therefore means that it is waiting for a frame, not that the thread was slow.
    std::thread([&] { MainThread::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // A default-constructed id stands for no thread at all.
    EXPECT_EQ(ranOn, std::thread::id());
    engine::Engine::Step();
    EXPECT_EQ(ranOn, mainId);
}

TEST_F(LocalServicesTest, TheServiceKitCheckIsAnsweredOnceOnTheMainThread) {
    engine::LocalServiceKit kit;
    int answers = 0;
    std::thread::id ranOn;
    kit.CheckDependencies([&](engine::DependencyStatus s) {
        ++answers;
        ranOn = std::this_thread::get_id();
        EXPECT_EQ(s, engine::DependencyStatus::Available);
    });
    // The worker runs in real time while the frames run on the virtual clock.
    for (int i = 0; i < 2000 && answers == 0; ++i) {
        // Gives the worker at least 2 s of real time over 2000 rounds, and the loop ends with the
        // first answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Engine::Step();
    }
    ASSERT_EQ(answers, 1);
    // Further frames would bring out a second answer if one had been queued.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Before activation only the defaults are seen. Afterwards values from the file win, while a key
// the file lacks, such as "other", keeps its default. The number 5 is read back as the text "5".
TEST_F(LocalServicesTest, RemoteValuesAreReadAfterActivationAndDefaultsBefore) {
    Write(engine::LocalRemoteConfig::kFile, R"({"versionHandler": "{\"UpdateInfos\":[]}", "n": 5, "b": true})");
    engine::LocalRemoteConfig remote;
    remote.SetDefaults({{"versionHandler", ""}, {"other", "x"}});
    EXPECT_EQ(remote.GetString("versionHandler"), "");
    // Starts as Faulted so that Completed can only have come from the callback.
    engine::TaskOutcome outcome = engine::TaskOutcome::Faulted;
    remote.Fetch(0, [&](engine::TaskOutcome o) { outcome = o; });
    engine::Engine::Step();
    EXPECT_EQ(outcome, engine::TaskOutcome::Completed);
    EXPECT_EQ(remote.Info().lastFetchStatus, engine::FetchStatus::Success);
    EXPECT_TRUE(remote.Activate());
    EXPECT_EQ(remote.GetString("versionHandler"), R"({"UpdateInfos":[]})");
    EXPECT_EQ(remote.GetString("n"), "5");
    EXPECT_EQ(remote.GetString("other"), "x");
}

TEST_F(LocalServicesTest, AHostileRemoteFileFailsTheFetchAndKeepsTheActiveValues) {
    Write(engine::LocalRemoteConfig::kFile, R"({"k": "first"})");
    engine::LocalRemoteConfig remote;
    // An empty callback is accepted. Activate follows without a step, so the fetched values must
    // be ready as soon as Fetch returns.
    remote.Fetch(0, {});
    remote.Activate();
    // In turn: broken syntax, nesting 100 levels deep, valid JSON that is not an object, and a
    // file 10 bytes over the size limit.
    for (const std::string& bad : {std::string("{oops"), std::string(100, '[') + std::string(100, ']'),
                                   std::string("[\"a\"]"), std::string(OutsideJson::kMaxBytes + 10, ' ')}) {
        Write(engine::LocalRemoteConfig::kFile, bad);
        // A new capture for each round keeps an error from an earlier file from satisfying this
        // one's check.
        LogCapture log;
        remote.Fetch(0, {});
        EXPECT_EQ(remote.Info().lastFetchStatus, engine::FetchStatus::Failure);
        EXPECT_FALSE(remote.Activate());
        EXPECT_EQ(remote.GetString("k"), "first");
        EXPECT_FALSE(log.errors.empty()) << bad.substr(0, 20);
    }
    // One unusable value does not fail the whole file. Key k is left out, and its earlier value
    // "first" is gone as well, because activation replaces the whole set of fetched values.
    Write(engine::LocalRemoteConfig::kFile, R"({"k": {"deep": 1}, "j": "ok"})");
    LogCapture log;
    remote.Fetch(0, {});
    EXPECT_TRUE(remote.Activate());
    EXPECT_EQ(remote.GetString("k"), "");  // skipped with a log line
    EXPECT_EQ(remote.GetString("j"), "ok");
    EXPECT_TRUE(log.HasError("not a text value"));
}

TEST_F(LocalServicesTest, ThePushInboxIsDeliveredOnceAListenerListensAndBadEntriesAreSkipped) {
    // Two of the four entries are usable. The second holds a number where text is needed and the
    // third is no object, which accounts for the two "skipped" errors.
    Write(engine::LocalPushService::kInboxFile, R"([{"giveLives": "5"}, {"giveLives": 5}, 7, {"x": "y"}])");
    LogCapture log;
    engine::LocalPushService push;
    std::vector<engine::PushData> heard;
    // A frame passes with nobody listening; the messages must still be there for the listener
    // added next.
    engine::Engine::Step();
    push.AddListener([&](const engine::PushData& d) { heard.push_back(d); });
    EXPECT_TRUE(heard.empty());  // not from inside the subscription
    engine::Engine::Step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].at("giveLives"), "5");
    EXPECT_EQ(heard[1].at("x"), "y");
    EXPECT_EQ(log.CountErrors("skipped"), 2);
    // The file is removed after being read, so a later start does not deliver the same messages
    // again.
    EXPECT_FALSE(std::filesystem::exists(dir / engine::LocalPushService::kInboxFile));

    // The second argument names where the text came from and turns up in the log line. Broken text
    // reaches no listener, so the count stays at 2.
    push.InjectJson("{broken", "--push");
    engine::Engine::Step();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(log.HasError("--push"));
}

TEST_F(LocalServicesTest, AnalyticsAreAppendedAsJsonLines) {
    engine::LocalAnalytics analytics;
    analytics.LogEvent("screen_view", {{"screen_name", std::string("Login Screen")}, {"n", std::int64_t{3}}});
    analytics.SetUserProperty("user_coppa", "OlderThan13");
    // The file is read while the analytics object is still alive, so each call must have written
    // its line out by the time it returns.
    std::ifstream in(dir / engine::LocalAnalytics::kFile);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    EXPECT_EQ(nlohmann::json::parse(a)["parameters"]["screen_name"], "Login Screen");
    EXPECT_EQ(nlohmann::json::parse(b)["value"], "OlderThan13");
}

// The whole text has to be a number: "5x", " 5" and "1e3" are refused, while a leading sign is
// allowed. 2147483647 is the largest 32-bit value, and one more gives nullopt instead of wrapping
// round.
TEST(OutsideJsonTest, WholeNumbersAreDecimalAndWithin32Bits) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> want;
    } cases[] = {{"5", 5},
                 {"+7", 7},
                 {"-3", -3},
                 {"0", 0},
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt},
                 {"abc", std::nullopt},
                 {"5x", std::nullopt},
                 {" 5", std::nullopt},
                 {"", std::nullopt},
                 {"1e3", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(OutsideJson::WholeNumber(c.text), c.want) << c.text;
}

}  // namespace
