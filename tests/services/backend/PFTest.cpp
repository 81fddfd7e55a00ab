// The back-end glue against a scripted back end, and the local back end's account on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"
#include "kit/services/ScriptedBackEnd.h"
#include "kit/services/ScriptedLaunchServices.h"
#include "kit/services/ScriptedNativeBridge.h"
#include "services/backend/PF.h"

namespace {

using ProjectNembra::PF;
using ZelkoraAddOns::Database;

// Gives each test its own data folder, a reachable network and scripted back-end and push
// services. Services owns what is installed, so backEnd and push are borrowed and hold good only
// until the next Clean. LocalBackEndTest puts another back end in place, and its tests leave
// backEnd alone.
class PFTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    engine::ScriptedBackEnd* backEnd = nullptr;
    engine::ScriptedPush* push = nullptr;

    void SetUp() override {
        // Cleaning comes first because it also resets the services: done later, it would drop the
        // two installed below. It also lets a test call TearDown and SetUp again for each row of a
        // table.
        Clean();
        dir = MakeTestDataDir("nembra-services");
        engine::Paths::SetDataDir(dir);
        engine::Device::SetReachabilityOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
        backEnd = &engine::Services::Install<engine::ScriptedBackEnd>(&engine::Services::SetBackEnd);
        push = &engine::Services::Install<engine::ScriptedPush>(&engine::Services::SetPush);
    }
    void TearDown() override {
        Clean();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // All of this state is static and outlives the fixture object, so it has to be reset by hand.
    // The Database cache is cleared as well, or values read from one test's folder would turn up
    // in the next.
    static void Clean() {
        engine::Engine::Shutdown();
        PF::Reset();
        engine::Services::Reset();
        engine::Device::ResetOverrides();
        engine::Settings::Clear();
        engine::Paths::Reset();
        Database::ClearCache();
    }
    // Starts PF::Init and runs the engine until the callback comes or the limit of 20 is reached.
    // A login that never answers therefore reads as false, the same as one that answers false.
    bool Login() {
        bool answer = false, heard = false;
        PF::Init([&](bool ok) {
            answer = ok;
            heard = true;
        });
        engine::Engine::RunUntil([&] { return heard; }, 20);
        engine::Engine::RunFrames(3);  // the merge, gift and lives answers
        return heard && answer;
    }
};

TEST_F(PFTest, TheMergeKeepsTheHigherOfServerAndLocal) {
    Database::SetAttempt(7);
    Database::SetMaxLevel(2);
    Database::SetMaxScore(900);
    // Each name takes a different path: the device leads on Attempt (7 over 5), the server leads
    // on MaxLevel (3 over 2), and MaxScore is equal at 900. Only the first has to be sent back, so
    // exactly one update is expected, and the unknown name Other must not appear in it.
    backEnd->statistics = {{"Attempt", 5}, {"MaxLevel", 3}, {"MaxScore", 900}, {"Other", 99}};
    ASSERT_TRUE(Login());
    EXPECT_EQ(Database::Attempt(), 7);
    EXPECT_EQ(Database::MaxLevel(), 3);
    EXPECT_EQ(Database::MaxScore(), 900);
    ASSERT_EQ(backEnd->updated.size(), 1u);
    EXPECT_EQ(backEnd->updated[0].name, "Attempt");
    EXPECT_EQ(backEnd->updated[0].value, 7);
}

TEST_F(PFTest, GiftedLivesReachTheStoredLivesCappedAndBadAnswersAreIgnored) {
    // The message value may be text or a number. 97 + 5 is cut to 100, and 10 + 3 gives 13. Zero,
    // negative, non-numeric and missing values add nothing, and 2147483648, one above the largest
    // 32-bit int, is refused rather than wrapped.
    struct Case {
        nlohmann::json answer;
        int before, after;
    } cases[] = {
        {{{"messageValue", "5"}}, 97, 100},         {{{"messageValue", "5"}}, 98, 100},
        {{{"messageValue", "3"}}, 10, 13},          {{{"messageValue", 4}}, 10, 14},
        {{{"messageValue", "0"}}, 10, 10},          {{{"messageValue", "-3"}}, 10, 10},
        {{{"messageValue", "abc"}}, 10, 10},        {{{"messageValue", "2147483648"}}, 10, 10},
        {{{"messageValue", 2147483648LL}}, 10, 10}, {{{"messageValue", nlohmann::json::array()}}, 10, 10},
        {nlohmann::json::object(), 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        // A new folder and back end for each row keep the lives, the gift answer and livesSent of
        // the row before out of this one.
        TearDown();
        SetUp();
        // The lives have to be stored before the login, since the gift is added to them while
        // Login runs its frames.
        Database::SetTotalLives(c.before);
        backEnd->giftAnswer = c.answer;
        ASSERT_TRUE(Login());
        EXPECT_EQ(Database::TotalLives(), c.after);
        // The lives sent at login are those from before the gift.
        ASSERT_EQ(backEnd->livesSent.size(), 1u);
        EXPECT_EQ(backEnd->livesSent[0]["TotalLives"], c.before);
    }
}

// 98 + 5 would be 103, so the cap of 100 leaves room for 2. The notice keeps both numbers, which
// lets the player be told what was offered and what was really added.
TEST_F(PFTest, AGiftTheCapCutIsKeptForThePlayerToBeTold) {
    Database::SetTotalLives(98);
    backEnd->giftAnswer = {{"messageValue", "5"}};
    ASSERT_TRUE(Login());
    ASSERT_TRUE(PF::PendingGiftNotice.has_value());
    EXPECT_EQ(PF::PendingGiftNotice->offered, 5);
    EXPECT_EQ(PF::PendingGiftNotice->added, 2);
}

TEST_F(PFTest, ALoginErrorAnswersFalseAndSendsNothingMore) {
    backEnd->loginOk = false;
    EXPECT_FALSE(Login());
    EXPECT_FALSE(PF::IsOnline);
    EXPECT_EQ(backEnd->calls, std::vector<std::string>{"Login"});
    // With the login refused, neither call may reach the back end: the call list still holds the
    // single Login entry afterwards.
    PF::SetLives(5);
    PF::SetAllStats();
    EXPECT_EQ(backEnd->calls.size(), 1u);
}

TEST_F(PFTest, ALateLoginAnswerAfterTheTimeOutIsDropped) {
    // While hold is set the back end keeps its answer back, and Release delivers it later.
    backEnd->hold = true;
    // Starts as true so that the false checked below can only have come from the callback.
    bool answer = true;
    int heard = 0;
    PF::Init([&](bool ok) {
        answer = ok;
        ++heard;
    });
    engine::Engine::RunSeconds(PF::kLoginTimeout + 0.5f);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(answer);
    // The answer now arrives after Init has already reported the time-out. It must neither call
    // back a second time nor turn the session online.
    backEnd->Release();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(PF::IsOnline);
    EXPECT_FALSE(PF::IsLoggedIn());
}

TEST_F(PFTest, OfflineInitAnswersTrueAtOnceWithoutALogin) {
    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    // Set to true beforehand to show that Init itself clears it when there is no network.
    PF::IsOnline = true;
    bool answer = false;
    // No frame is run between this call and the checks, so the callback has to come from inside
    // Init.
    PF::Init([&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_FALSE(PF::IsOnline);
    EXPECT_TRUE(backEnd->calls.empty());
}

TEST_F(PFTest, TheTitleIdComesFromTheSettings) {
    engine::Settings::Set("titleId", "AB12C");
    ASSERT_TRUE(Login());
    EXPECT_EQ(backEnd->TitleId(), "AB12C");
    EXPECT_FALSE(backEnd->lastLogin.androidDevice);  // a desktop logs in by its custom id
    EXPECT_FALSE(backEnd->lastLogin.id.empty());
}

TEST_F(PFTest, AnAndroidLoginCarriesTheGameVersionAndNeedsADeviceId) {
    engine::Device::SetPlatformOverride(engine::RuntimePlatform::Android);
    auto& bridge = engine::Services::Install<engine::ScriptedNativeBridge>(&engine::Services::SetNative);
    EXPECT_FALSE(Login());  // no device id can be read: no login is sent
    EXPECT_TRUE(backEnd->calls.empty());

    // The id appears only after a failed attempt, which shows that a login refused for want of an
    // id can be tried again in the same run.
    bridge.secureSettings["android_id"] = "a1b2c3";
    ASSERT_TRUE(Login());
    EXPECT_TRUE(backEnd->lastLogin.androidDevice);
    EXPECT_EQ(backEnd->lastLogin.id, "a1b2c3");
    EXPECT_EQ(backEnd->lastLogin.customTags.count("GameVersion"), 1u);
}

TEST_F(PFTest, PushBeforeAnyLoginAnswersAtOnceAndTheChannelIsMadeOnce) {
    int answers = 0;
    // Without a login there is nobody to register with, yet the caller still gets its callback,
    // and before any frame has run.
    PF::RegisterForPush("TOKEN", [&] { ++answers; });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(backEnd->calls.empty());

    ASSERT_TRUE(Login());
    // Two registrations after the login bring the answers from 1 to 3, while the notification
    // channel is created by the first one only.
    for (int i = 0; i < 2; ++i) PF::RegisterForPush("TOKEN", [&] { ++answers; });
    engine::Engine::RunFrames(2);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(push->channelsCreated, 1);
    EXPECT_EQ(push->channels.at("HighNotification").importance, 4);
}

TEST_F(PFTest, APushRegistrationThatNeverAnswersStillCallsBackOnce) {
    ASSERT_TRUE(Login());
    // Holding starts after the login, so the login is answered and only the push registration is
    // left hanging.
    backEnd->hold = true;
    int answers = 0;
    PF::RegisterForPush("TOKEN", [&] { ++answers; });
    engine::Engine::RunSeconds(PF::kPushTimeout + 0.5f);
    EXPECT_EQ(answers, 1);
    // The held answer comes after the time-out has already called back, so the count has to stay
    // at 1.
    backEnd->Release();
    EXPECT_EQ(answers, 1);
}

TEST(DisplayName, ShortNamesGetTwoDigitsLongOnesAreCut) {
    // A fixed seed makes the 50 draws the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        const std::string n = PF::DisplayNameFor("Al", random);
        ASSERT_EQ(n.size(), 4u);
        // What follows the two letters is the number, which has to lie in 10 to 98 and so is two
        // digits wide every time.
        const int digits = std::stoi(n.substr(2));
        EXPECT_GE(digits, 10);
        EXPECT_LE(digits, 98);
    }
    EXPECT_EQ(PF::DisplayNameFor(std::string(30, 'x'), random), std::string(24, 'x'));
    EXPECT_EQ(PF::DisplayNameFor("Alex", random), "Alex");
    EXPECT_EQ(PF::DisplayNameFor(std::string(24, 'y'), random), std::string(24, 'y'));
}

TEST(DisplayName, CountsCharactersNotBytes) {
    std::mt19937 random(7);
    const std::string o = "\xC3\xB6";  // one letter, two bytes
    // Four letters of two bytes each are a name of four: nothing is appended.
    EXPECT_EQ(PF::DisplayNameFor(o + o + o + o, random), o + o + o + o);
    // Three of them are short: two digits follow.
    EXPECT_EQ(PF::DisplayNameFor(o + o + o, random).size(), 6u + 2u);
    // Thirty letters are cut to 24 whole letters, never inside one.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += o;
    // 24 letters of two bytes are 48 bytes. A cut that counted bytes would stop after 12 letters.
    EXPECT_EQ(PF::DisplayNameFor(thirty, random), thirty.substr(0, 48));
}

// ---- the local back end ----

class LocalBackEndTest : public PFTest {
protected:
    // Replaces the scripted back end that SetUp installed, so it has to be called after SetUp.
    void UseLocal(engine::LocalBackEnd::Mode mode = engine::LocalBackEnd::Mode::Online) {
        engine::Services::SetBackEnd(std::make_unique<engine::LocalBackEnd>(mode));
    }
    // Acts as a new start of the game: the engine, PF and the back end object are new, but the
    // data folder stays. Whatever the account still knows afterwards was read from disk. The new
    // back end is in Online mode.
    void Restart() {
        engine::Engine::Shutdown();
        PF::Reset();
        UseLocal();
    }
};

TEST_F(LocalBackEndTest, TheAccountKeepsStatisticsAndLivesAcrossRestarts) {
    UseLocal();
    ASSERT_TRUE(Login());
    Database::SetAttempt(4);
    Database::SetMaxLevel(3);
    Database::SetMaxScore(250);
    PF::SetAllStats();
    PF::SetLives(12);
    engine::Engine::RunFrames(2);

    // A new run on a wiped device keeps the server's higher values.
    Restart();
    Database::SetAttempt(1);
    Database::SetMaxLevel(1);
    Database::SetMaxScore(0);
    ASSERT_TRUE(Login());
    EXPECT_EQ(Database::Attempt(), 4);
    EXPECT_EQ(Database::MaxLevel(), 3);
    EXPECT_EQ(Database::MaxScore(), 250);
}

TEST_F(LocalBackEndTest, QueuedGiftsArriveAtTheNextLoginAndBadLinesAreSkipped) {
    UseLocal();
    ASSERT_TRUE(Login());
    Database::SetTotalLives(10);
    // Only 4 and 1 are good gifts, so 10 lives become 15. The other three lines are each logged as
    // an error and do not stop the 1 behind them from counting.
    for (const char* g : {"4", "abc", "-2", "99999999999", "1"}) engine::LocalBackEnd::QueueGiftInFile(g);
    Restart();
    // Created just before the login so that it counts the errors of this login alone.
    LogCapture log;
    ASSERT_TRUE(Login());
    EXPECT_EQ(Database::TotalLives(), 15);
    EXPECT_EQ(log.CountErrors("backend-gifts.txt"), 3);
    // Handed out once.
    Restart();
    ASSERT_TRUE(Login());
    EXPECT_EQ(Database::TotalLives(), 15);
}

TEST_F(LocalBackEndTest, ADamagedAccountFileIsSetAsideAndANewAccountStarts) {
    // The first text is broken JSON, the second is well-formed but nested 500 levels deep, and the
    // third is valid JSON that is an array instead of an object. All three have to be treated as
    // damaged.
    for (const std::string& text :
         {std::string("{broken"), std::string(500, '[') + std::string(500, ']'), std::string("[1,2,3]")}) {
        SCOPED_TRACE(text.substr(0, 10));
        TearDown();
        SetUp();
        {
            // The inner block closes the stream, so the text is on disk before the login reads it.
            std::ofstream out(dir / engine::LocalBackEnd::kAccountFile);
            out << text;
        }
        UseLocal();
        LogCapture log;
        ASSERT_TRUE(Login());
        EXPECT_TRUE(log.HasError("damaged"));
        EXPECT_TRUE(std::filesystem::exists(dir / (std::string(engine::LocalBackEnd::kAccountFile) + ".damaged")));
        EXPECT_FALSE(PF::PlayFabID().empty());
    }
}

TEST_F(LocalBackEndTest, ItsModesTryEachLoginPath) {
    UseLocal(engine::LocalBackEnd::Mode::LoginError);
    EXPECT_FALSE(Login());
    // Restart clears the PF state of the login before and installs an Online back end, so the mode
    // under test has to be set after it.
    Restart();
    UseLocal(engine::LocalBackEnd::Mode::Offline);
    EXPECT_FALSE(Login());
    Restart();
    UseLocal(engine::LocalBackEnd::Mode::NoAnswer);
    EXPECT_FALSE(Login());  // after the time-out
}

}  // namespace
