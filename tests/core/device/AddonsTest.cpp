/*
 * Drives the device helpers through platform overrides and scripted services. A test chooses a
 * platform, scripts the answers of the native bridge or the review service, calls the helper, and
 * then checks both the result and the calls that were recorded. The fixture installs a bridge that
 * already knows the plugin class, so a test about an absent plugin has to clear it first. The
 * recorded calls matter as much as the results, because several cases require that the plugin is
 * left alone.
 */
#include "../CoreFixture.h"
#include "core/device/IOSAddons.h"
#include "kit/services/ScriptedNativeBridge.h"

using namespace ZelkoraAddOns;
using engine::Device;
using engine::RuntimePlatform;
using ProjectNembra::ScreenMode;

namespace {

constexpr const char* kPlugin = "com.nembra.plugin.NembraPlugin";

class AddonsTest : public CoreTest {
protected:
    // Null until SetUp has run; the tests script answers and read the recorded calls through it.
    engine::ScriptedNativeBridge* bridge = nullptr;

    void SetUp() override {
        // The base set-up empties the world, settings included, so it must run before the plugin
        // name is stored and the bridge installed.
        CoreTest::SetUp();
        engine::Settings::Set("pluginName", kPlugin);
        bridge = &engine::Services::Install<engine::ScriptedNativeBridge>(&engine::Services::SetNative);
        // Makes the class lookup succeed; without this entry the helpers log an error and answer
        // Undefined or false.
        bridge->classes.insert(kPlugin);
    }
};

}  // namespace

// ---- connectivity ----

TEST_F(AddonsTest, OnlyAnUnreachableNetworkCountsAsOffline) {
    using engine::NetworkReachability;
    for (auto [reachability, connected] :
         std::vector<std::pair<NetworkReachability, bool>>{{NetworkReachability::NotReachable, false},
                                                           {NetworkReachability::ViaCarrierDataNetwork, true},
                                                           {NetworkReachability::ViaLocalAreaNetwork, true}}) {
        Device::SetReachabilityOverride(reachability);
        EXPECT_EQ(Addons::IsConnected(), connected) << static_cast<int>(reachability);
    }
    // No platform override is set in this test, and all three answers come without a bridge call.
    EXPECT_TRUE(bridge->calls.empty());
}

// ---- appearance ----

TEST_F(AddonsTest, OnAndroidThePluginsDarkModeAnswerGivesTheScreenMode) {
    Device::SetPlatformOverride(RuntimePlatform::Android);
    // 0 means unknown and 1 means dark; the other values tried, -1 among them, come out as light.
    for (auto [answer, mode] : std::vector<std::pair<int, ScreenMode>>{{0, ScreenMode::Undefined},
                                                                       {1, ScreenMode::Dark},
                                                                       {2, ScreenMode::Light},
                                                                       {3, ScreenMode::Light},
                                                                       {-1, ScreenMode::Light}}) {
        bridge->ints["IsDarkMode"] = answer;
        EXPECT_EQ(Addons::ActiveScreenMode(), mode) << answer;
    }
}

TEST_F(AddonsTest, ThePluginsMainActivityIsSetOnceBeforeTheFirstGetInstance) {
    Device::SetPlatformOverride(RuntimePlatform::Android);
    bridge->ints["IsDarkMode"] = 1;
    // Scripted so that a query through AndroidAddons can join those through Addons and show that
    // both use one plugin instance.
    bridge->bools["isConnected"] = true;
    Addons::ActiveScreenMode();
    Addons::ActiveScreenMode();
    EXPECT_TRUE(AndroidAddons::IsConnected());
    Addons::ActiveScreenMode();

    const std::string cls = kPlugin;
    const std::string instance = cls + "#1";
    // The whole list is compared, so order and number both count. The activity is stored in the
    // class before getInstance runs, and the first four calls appear once although four queries
    // follow, each on the same instance.
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{
                                 "FindClass(" + cls + ")",
                                 "CurrentActivity()",
                                 "SetStaticField(" + cls + ".mainActivity=activity)",
                                 "CallStaticObject(" + cls + ".getInstance)",
                                 "CallInt(" + instance + ".IsDarkMode)",
                                 "CallInt(" + instance + ".IsDarkMode)",
                                 "CallBool(" + instance + ".isConnected)",
                                 "CallInt(" + instance + ".IsDarkMode)",
                             }));
}

TEST_F(AddonsTest, AMissingPluginClassIsLoggedAnswersUndefinedAndIsLookedUpAgainLater) {
    Device::SetPlatformOverride(RuntimePlatform::Android);
    // Undoes the fixture's registration, so the lookup fails.
    bridge->classes.clear();
    {
        LogCapture log;
        EXPECT_EQ(Addons::ActiveScreenMode(), ScreenMode::Undefined);
        EXPECT_FALSE(AndroidAddons::IsConnected());
        // The error has to name the class that was looked for.
        EXPECT_TRUE(log.HasError(kPlugin));
    }
    // A failed lookup stops before the activity is stored.
    EXPECT_EQ(bridge->CountCalls("SetStaticField"), 0);

    // The failure is not remembered: once the class exists, the next query looks it up again and
    // completes the set-up a single time.
    bridge->classes.insert(kPlugin);
    bridge->ints["IsDarkMode"] = 1;
    EXPECT_EQ(Addons::ActiveScreenMode(), ScreenMode::Dark);
    EXPECT_EQ(bridge->CountCalls("SetStaticField"), 1);
}

TEST_F(AddonsTest, AwayFromThePhonesTheAppearanceNeverTouchesThePlugin) {
    struct Row {
        RuntimePlatform platform;
        std::optional<engine::Appearance> desktop;
        ScreenMode expected;
    };
    // The desktop appearance is Dark in the Editor and iPhone rows too, yet both expect Undefined:
    // the override has an effect in the Linux rows alone.
    for (const Row& row : std::vector<Row>{
             {RuntimePlatform::Editor, engine::Appearance::Dark, ScreenMode::Undefined},
             {RuntimePlatform::IPhone, engine::Appearance::Dark, ScreenMode::Undefined},
             {RuntimePlatform::Linux, engine::Appearance::Unknown, ScreenMode::Undefined},
             {RuntimePlatform::Linux, engine::Appearance::Dark, ScreenMode::Dark},
             {RuntimePlatform::Linux, engine::Appearance::Light, ScreenMode::Light},
         }) {
        SCOPED_TRACE(static_cast<int>(row.platform));
        Device::SetPlatformOverride(row.platform);
        Device::SetAppearanceOverride(row.desktop);
        EXPECT_EQ(Addons::ActiveScreenMode(), row.expected);
    }
    EXPECT_TRUE(bridge->calls.empty());
    // Asked directly, the iOS helper gives Undefined as well, while the last row's Light override
    // is still in place.
    EXPECT_EQ(IOSAddons::ActiveScreenMode(), ScreenMode::Undefined);
}

// ---- device id ----

TEST_F(AddonsTest, TheDeviceIdIsTheSecureSettingOnAndroidAndTheEnginesIdElsewhere) {
    bridge->secureSettings["android_id"] = "9774d56d682e549c";
    Device::SetPlatformOverride(RuntimePlatform::Android);
    EXPECT_EQ(Addons::GetDeviceID(), "9774d56d682e549c");
    // The secure setting is read without looking up the plugin class or creating its instance.
    EXPECT_EQ(bridge->calls, std::vector<std::string>{"SecureSetting(android_id)"});

    bridge->secureSettings.clear();
    EXPECT_EQ(Addons::GetDeviceID(), "");  // passed on as it comes

    Device::SetPlatformOverride(RuntimePlatform::Linux);
    const std::string id = Addons::GetDeviceID();
    EXPECT_TRUE(Device::IsWellFormedDeviceId(id)) << id;
    // A second call must give the same id, so it cannot be made afresh each time.
    EXPECT_EQ(Addons::GetDeviceID(), id);
    // Both reads come from the Android half; the two calls on Linux added none.
    EXPECT_EQ(bridge->CountCalls("SecureSetting"), 2);
}

TEST_F(AddonsTest, PlayServicesAreAvailableWhenTheAvailabilityCallAnswersZero) {
    bridge->classes.insert("com.google.android.gms.common.GoogleApiAvailability");
    bridge->ints["isGooglePlayServicesAvailable"] = 0;
    EXPECT_TRUE(AndroidAddons::IsPlayServicesAvailable());
    // The call is made on an instance of the availability class and passes the current activity.
    // It must happen exactly once for one question.
    EXPECT_EQ(bridge->CountCalls("CallInt(com.google.android.gms.common.GoogleApiAvailability#1"
                                 ".isGooglePlayServicesAvailable(activity))"),
              1);
    bridge->ints["isGooglePlayServicesAvailable"] = 2;  // service missing
    EXPECT_FALSE(AndroidAddons::IsPlayServicesAvailable());
}

// ---- in-app review ----

TEST_F(AddonsTest, ASuccessfulReviewRequestLaunchesTheFlowSetsHasVotedAndCallsBack) {
    // Two answers are queued, one for each request below, so each request completes within its
    // AskForVote call.
    reviews->answers = {true, true};
    int called = 0;
    Addons::AskForVote([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Database::HasVoted());
    ASSERT_EQ(reviews->launched.size(), 1u);
    EXPECT_EQ(reviews->launched[0].id, 1u);  // the information the request returned

    // Cleared so that the check after the second request cannot pass on the flag left by the
    // first.
    Database::SetHasVoted(false);
    Addons::AskForVote();  // without a callback
    EXPECT_TRUE(Database::HasVoted());
    EXPECT_EQ(reviews->requests, 2);
}

TEST_F(AddonsTest, AFailedReviewRequestIsDroppedSilently) {
    reviews->answers = {false};
    int called = 0;
    LogCapture log;
    Addons::AskForVote([&] { ++called; });
    EXPECT_EQ(reviews->requests, 1);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Database::HasVoted());
    EXPECT_TRUE(reviews->launched.empty());
    // The log stays empty too: a refusal leaves no trace for the caller, neither callback nor flag
    // nor error.
    EXPECT_TRUE(log.errors.empty());
}

// No answer is queued here, so the request stays pending until AnswerNext completes it. Before
// that the flag is unset and the callback has not run.
TEST_F(AddonsTest, TheReviewTakesEffectOnlyWhenTheRequestCompletes) {
    int called = 0;
    Addons::AskForVote([&] { ++called; });
    EXPECT_EQ(reviews->Pending(), 1);
    EXPECT_FALSE(Database::HasVoted());
    EXPECT_TRUE(reviews->AnswerNext(true));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(Database::HasVoted());
}

TEST_F(AddonsTest, TheEditorAsksForNoReview) {
    Device::SetPlatformOverride(RuntimePlatform::Editor);
    // An answer is ready, so a request would succeed if one were made; the count of 0 shows that
    // none was.
    reviews->answers = {true};
    int called = 0;
    Addons::AskForVote([&] { ++called; });
    EXPECT_EQ(reviews->requests, 0);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Database::HasVoted());
}
