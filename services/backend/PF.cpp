/*
 * Logs the device in and keeps its lives and statistics in step with the back end. Init opens the
 * way: an accepted login sets the flag that IsLoggedIn checks, and the statistics and lives calls
 * do nothing without it. Answers arrive through callbacks; those of the login, statistics, gifts
 * and push calls carry the generation they were started in and are ignored after Reset. Where a
 * caller waits under a time limit, the answer and the timer share one Once, and whichever comes
 * first wins.
 */
#include "services/backend/PF.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "core/device/Addons.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "services/backend/GiftedLives.h"

namespace ProjectNembra {

using engine::Log;
using engine::Services;
using ZelkoraAddOns::Addons;
using ZelkoraAddOns::Database;

namespace {
// The login this run accepted (a late answer after a time-out is not accepted).
bool loginAccepted = false;
// Bumped by Reset so that answers to calls of an earlier run are dropped.
int generation = 0;

// Calls `done` once: with the answer, or with the time-out's value when the answer is late.
template <class... A>
struct Once {
    std::function<void(A...)> done;
    bool answered = false;
    engine::TweenRef timer;
    void Answer(A... a) {
        if (answered) return;
        // Set before done runs, so a nested Answer made from inside it returns at once instead of
        // calling it again.
        answered = true;
        timer.Kill();
        if (done) done(a...);
    }
};

std::string AppVersion() {
    // The fallback is built from the bundle code: 42 gives "1.0.42".
    return engine::Settings::GetString("appVersion", "1.0." + std::to_string(Addons::BundleVersionCode()));
}

// The two-letter language of the device's culture, from the locale variables.
std::string DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string s = v;
        // These values name no language, so the search moves on to the next variable. With LC_ALL
        // set to "C", LC_MESSAGES unset and LANG set to "tr_TR.UTF-8", the result is "tr".
        if (s == "C" || s == "POSIX" || s.size() < 2) continue;
        std::string lang = s.substr(0, 2);
        // The casts matter: std::isalpha is undefined for negative values, which a plain char
        // above 127 can have.
        if (std::isalpha(static_cast<unsigned char>(lang[0])) && std::isalpha(static_cast<unsigned char>(lang[1]))) {
            for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return lang;
        }
    }
    return "en";
}

// Keeps the higher of the server's value and the local one.
void Merge(const std::string& name, std::int32_t server, std::int32_t local, void (*store)(std::int32_t)) {
    // With 7 on the server and 12 here, 12 is sent and the local value stays; with 12 there and 7
    // here, 12 is stored. Equal values take the store branch and send nothing.
    if (server < local) PF::SetStat(name, local);
    else store(server);
}
}  // namespace

std::string PF::PlayFabID() { return Database::PlayfabID(); }
void PF::SetPlayFabID(const std::string& value) { Database::SetPlayfabID(value); }

// Both halves are needed: after a time-out the back end may still complete the login, but
// loginAccepted stays false and nothing is sent for a login Init has already reported as failed.
bool PF::IsLoggedIn() { return loginAccepted && Services::BackEnd().IsLoggedIn(); }

bool PF::CheckForSupportedMobilePlatform() {
    const auto p = engine::Device::Platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhone;
}

// The result picks the kind of login in Init: true means android_id was filled, possibly with an
// empty text, and false means custom_id was.
bool PF::GetDeviceId() {
    if (CheckForSupportedMobilePlatform()) {
        android_id = Addons::GetDeviceID();
        return true;
    }
    custom_id = engine::Device::DeviceUniqueIdentifier();
    return false;
}

void PF::Init(std::function<void(bool)> r) {
    auto& backEnd = Services::BackEnd();
    backEnd.SetTitleId(engine::Settings::GetString("titleId"));
    if (!Addons::IsConnected()) {
        // Offline is not a login error: true, with IsOnline false telling the two apart.
        IsOnline = false;
        if (r) r(true);
        return;
    }
    // Held jointly by the timer and the login callback, since either may be the last to use it
    // after Init has returned.
    auto once = std::make_shared<Once<bool>>();
    once->done = std::move(r);

    engine::BackEndLogin login;
    login.createAccount = true;
    if (GetDeviceId()) {
        login.customTags = {{"GameVersion", AppVersion()}};
        // Checked before the timer starts and before anything is sent, so the failure is answered
        // within Init itself.
        if (android_id.empty()) {
            Log::Error("Back end: no device id; the login is not sent");
            IsOnline = false;
            once->Answer(false);
            return;
        }
        Log::Info("Back end: logging in with the Android device id");
        login.id = android_id;
        login.androidDevice = true;
        login.deviceModel = "desktop";
        login.operatingSystem = "Linux";
    } else {
        Log::Info("Back end: logging in with the custom device id");
        login.id = custom_id;
    }

    // Copied now and compared later: once Reset has raised the counter, both callbacks below
    // return without calling r.
    const int gen = generation;
    // Started before Login, so that an answer given inside that call already finds a timer to
    // stop.
    once->timer = engine::Tween::DelayedCall(kLoginTimeout, [once, gen] {
        if (gen != generation || once->answered) return;
        Log::Error("Back end: the login did not answer in ", kLoginTimeout, " s; going on offline");
        IsOnline = false;
        once->Answer(false);
    });
    backEnd.Login(login, [once, gen](const engine::BackEndLoginResult& result) {
        if (gen != generation) return;
        // Has to come before any state changes; otherwise a late success would turn IsOnline on
        // after the caller was told false.
        if (once->answered) {
            Log::Error("Back end: a login answer came after the time-out and was dropped");
            return;
        }
        if (!result.ok) {
            Log::Error("Back end: login failed: ", result.error);
            once->Answer(false);
            return;
        }
        // Must precede the calls below, as each checks IsLoggedIn and would return without
        // sending.
        loginAccepted = true;
        IsOnline = true;
        // RegisterForPush refuses to work while this id is empty.
        SetPlayFabID(result.playerId);
        if (!result.newlyCreated) {
            GetStats();
            GetGiftedLives();
            SetLives(Database::TotalLives());
        }
        // Comes last, so r already sees the flags and the player id set and the follow-up requests
        // sent.
        once->Answer(true);
    });
}

void PF::GetStats() {
    if (!IsLoggedIn()) return;
    const int gen = generation;
    Services::BackEnd().GetStatistics([gen](bool ok, const std::vector<engine::BackEndStatistic>& stats) {
        if (gen != generation) return;
        if (!ok) {
            Log::Error("Back end: the statistics could not be read; the local ones stay");
            return;
        }
        for (const auto& s : stats) {
            // The local value is read when the answer arrives, not when the request was made, so
            // progress made in between counts. Names other than these three are ignored.
            if (s.name == "Attempt") Merge(s.name, s.value, Database::Attempt(), &Database::SetAttempt);
            else if (s.name == "MaxLevel") Merge(s.name, s.value, Database::MaxLevel(), &Database::SetMaxLevel);
            else if (s.name == "MaxScore") Merge(s.name, s.value, Database::MaxScore(), &Database::SetMaxScore);
        }
    });
}

void PF::GetGiftedLives() {
    if (!IsLoggedIn()) return;
    const int gen = generation;
    Services::BackEnd().ExecuteCloudScript(
        "GetGiftedLives", nlohmann::json::object(), false, [gen](bool ok, const nlohmann::json& result) {
            if (gen != generation || !ok) return;
            if (!result.is_object() || !result.contains("messageValue")) {
                Log::Error("Back end: the gifted lives answer has no messageValue; no lives added");
                return;
            }
            const nlohmann::json& v = result["messageValue"];
            std::string text;
            // Both "5" and 5 become the same text, so GiftedLives::Parse applies one set of rules.
            // A fraction such as 5.0 is not an integer in JSON and is turned down below.
            if (v.is_string()) text = v.get<std::string>();
            else if (v.is_number_integer()) text = v.dump();
            else {
                Log::Error("Back end: the gifted lives answer is not a number; no lives added");
                return;
            }
            // Zero is an ordinary answer; Parse would log it as an error.
            if (text == "0") return;  // nothing gifted
            const auto n = GiftedLives::Parse(text, "Back end");
            if (!n) return;
            Log::Error("you have gifted ", *n, " lives");
            const std::int32_t added = GiftedLives::Add(*n);
            // Kept only if the cap cut the gift: with 90 lives and 20 offered, 10 are added and
            // the notice is {20, 10}. A gift that fits leaves no notice.
            if (added < *n) PendingGiftNotice = GiftNotice{*n, added};
        });
}

void PF::SetLives(std::int32_t x) {
    if (!IsLoggedIn()) return;
    // Not waited for: the server's copy catches up at the next send.
    Services::BackEnd().ExecuteCloudScript("SetLives", {{"TotalLives", x}}, false, {});
}

void PF::SetStat(const std::string& key, std::int32_t val) {
    if (!IsLoggedIn()) return;
    // Not waited for: a lost update is sent again by the next merge or SetAllStats.
    Services::BackEnd().UpdateStatistics({{key, val}}, {});
}

void PF::SetAllStats() {
    if (!IsLoggedIn()) return;
    // Sends the local values without comparing them with the server's; only GetStats makes that
    // comparison.
    Services::BackEnd().UpdateStatistics(
        {{"Attempt", Database::Attempt()}, {"MaxLevel", Database::MaxLevel()}, {"MaxScore", Database::MaxScore()}}, {});
}

void PF::RegisterForPush(const std::string& pushToken, std::function<void()> r) {
    if (pushToken.empty() || PlayFabID().empty()) {
        Log::Error("push bos");
        if (r) r();
        return;
    }
    auto& backEnd = Services::BackEnd();
    const int gen = generation;
    // Stands apart from the token's registration: its result is only logged, and r does not wait
    // for it.
    backEnd.SetProfileLanguage(DeviceLanguage(), [gen](bool ok, const std::string& error) {
        if (gen != generation) return;
        if (ok) Log::Info("The language on the entity's profile has been updated.");
        else Log::Error(error);
    });

    auto& push = Services::Push();
    const auto channel = push.GetChannel(kChannelId);
    // An enabled channel is left as it is; one that is absent or disabled goes to CreateChannel.
    if (channel && channel->enabled) {
        Log::Error("push notification hazir zaten.");
    } else {
        Log::Info("push notification baglandı.");
        engine::NotificationChannel c;
        c.id = kChannelId;
        c.name = "Project Nembra";
        c.description = "Project Nembra Notification";
        c.importance = 4;
        c.lockScreenVisibility = 1;
        c.enableVibration = true;
        push.CreateChannel(c);
    }

    auto once = std::make_shared<Once<>>();
    once->done = std::move(r);
    once->timer = engine::Tween::DelayedCall(kPushTimeout, [once, gen] {
        if (gen != generation || once->answered) return;
        Log::Error("Back end: the push registration did not answer in ", kPushTimeout, " s");
        once->Answer();
    });
    backEnd.RegisterPushToken(pushToken, false, [once, gen](bool ok) {
        if (gen != generation) return;
        if (!ok) Log::Error("Back end: the push token was not registered");
        // Runs after a failure as well, because r only marks the end of the wait. If the timer has
        // already answered, this does nothing.
        once->Answer();
    });
}

namespace {
// The byte offset where the (count + 1)-th character of a UTF-8 text starts, or the size.
std::size_t AfterCharacters(const std::string& text, std::size_t count) {
    // Counts only bytes that begin a character. In "Éa", stored as C3 89 61, a count of 1 skips 89
    // and returns 2, the start of "a"; a count of 2 or more returns the size, 3.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // a continuation byte
        if (seen == count) return i;
        ++seen;
    }
    return text.size();
}
}  // namespace

std::string PF::DisplayNameFor(const std::string& name, std::mt19937& random) {
    // Lengths count characters, not bytes, so a name in any script is cut between letters.
    if (AfterCharacters(name, 3) == name.size())
        return name + std::to_string(std::uniform_int_distribution<int>(10, 98)(random));
    // When the text has at most 24 characters the offset equals its size, so substr returns it
    // whole: "Alex" stays "Alex", while "Ali" took the branch above and became something like
    // "Ali57". An empty name becomes the number alone.
    return name.substr(0, AfterCharacters(name, 24));
}

void PF::UpdateDisplayName(const std::string& name, std::function<void()> x) {
    // Seeded once, on the first call, and passed by reference, so later names continue the same
    // sequence.
    static std::mt19937 random{std::random_device{}()};
    // The result flag is ignored, so x also runs after a refused name and LinkPlayServices still
    // goes on to link the account.
    Services::BackEnd().UpdateDisplayName(DisplayNameFor(name, random), [x](bool) {
        if (x) x();
    });
}

void PF::LinkPlayServices(std::function<void(bool)> r) {
    // r(true) on every path: its one caller (the statistics button) only uses it to end
    // its wait, never as "linked"; the failures are logged here.
    Services::Games().Authenticate([r](bool ok, const engine::GamesUser& user) {
        if (!ok) {
            Log::Info("Games service: sign-in failed; nothing linked");
            if (r) r(true);
            return;
        }
        // The code is copied into the lambda because user is only a reference and may be gone by
        // the time the name update answers.
        UpdateDisplayName(user.userName, [r, code = user.serverAuthCode] { LinkGooglePlay(code, r); });
    });
}

void PF::LinkGooglePlay(const std::string& serverAuthCode, std::function<void(bool)> r) {
    Services::BackEnd().LinkGamesAccount(serverAuthCode, false, [r](bool ok) {
        if (!ok) Log::Error("Back end: the games-service account was not linked");
        if (r) r(true);
    });
}

void PF::Reset() {
    // Makes callbacks still under way from before recognisable as old: they compare their copy
    // with this counter and return, so their r is not called.
    ++generation;
    loginAccepted = false;
    IsOnline = false;
    FirebaseInitialized = false;
    ActiveAdManager = 0;
    android_id.clear();
    ios_id.clear();
    custom_id.clear();
    PendingGiftNotice.reset();
}

}  // namespace ProjectNembra
