/*
 * Plays the cloud back end from one JSON account held in memory and written out whole after
 * changes. Login loads the account, matches or creates it, takes in waiting gifts and stores it;
 * only then do the other account calls work. Those calls do their work at once and post just the
 * outcome through Answer. The mode decides whether a call is refused, served or left unanswered.
 */
#include "engine/services/BackEndService.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/OutsideJson.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
std::string AccountPath() { return (Paths::PersistentDataPath() / LocalBackEnd::kAccountFile).string(); }
std::string GiftsPath() { return (Paths::PersistentDataPath() / LocalBackEnd::kGiftsFile).string(); }

// Sixteen uppercase hex digits, each from the low four bits of its own random draw.
std::string NewPlayerId() {
    std::random_device rd;
    std::ostringstream out;
    out << std::hex << std::uppercase;
    for (int i = 0; i < 4; ++i) out << (rd() & 0xF);
    for (int i = 0; i < 12; ++i) out << (rd() & 0xF);
    return out.str();
}

// A stored statistic or lives value: an integer in int32 range, else absent.
bool AsInt32(const json& v, std::int32_t& out) {
    // A float such as 5.0 is refused as well. On failure out keeps its old value, so callers set
    // their default first.
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(n);
    return true;
}
}  // namespace

LocalBackEnd::LocalBackEnd(Mode mode) : mode_(mode) {}

LocalBackEnd::Mode LocalBackEnd::ModeFromSettings() {
    const std::string name = Settings::GetString("backEnd.mode", "online");
    if (name == "online") return Mode::Online;
    if (name == "offline") return Mode::Offline;
    if (name == "newAccount") return Mode::NewAccount;
    if (name == "loginError") return Mode::LoginError;
    if (name == "noAnswer") return Mode::NoAnswer;
    Log::Error("Back end: unknown mode \"", name.substr(0, 40), "\"; using online");
    return Mode::Online;
}

// The one way out for callbacks, so NoAnswer needs handling only here. The posted functions carry
// copies of their results and do not use the service object.
template <class F>
void LocalBackEnd::Answer(F&& f) {
    if (mode_ == Mode::NoAnswer) return;
    MainThread::Post(std::forward<F>(f));
}

void LocalBackEnd::LoadAccount() {
    if (loaded_) return;
    // Set before reading, so the file is read at most once per object; from then on the copy in
    // memory is the one that counts. Each early return below leaves an empty account.
    loaded_ = true;
    account_ = json::object();
    const std::string path = AccountPath();
    const auto text = OutsideJson::ReadFile(path);
    if (!text) return;
    auto parsed = OutsideJson::Parse(*text, "Back end account " + path);
    if (!parsed || !parsed->is_object()) {
        // Kept beside, never overwritten: a damaged account is set aside, not lost.
        std::error_code ec;
        const std::string aside = path + ".damaged";
        fs::rename(path, aside, ec);
        Log::Error("Back end: the account file is damaged; set aside as ", aside, " and a new account starts");
        return;
    }
    account_ = std::move(*parsed);
}

bool LocalBackEnd::SaveAccount() { return OutsideJson::WriteFileAtomically(AccountPath(), account_.dump(2) + "\n"); }

// The text is not checked here; TakeGiftsFile judges it at the next login.
bool LocalBackEnd::QueueGiftInFile(const std::string& lives) {
    std::ofstream out(GiftsPath(), std::ios::app);
    out << lives << '\n';
    return static_cast<bool>(out);
}

// Moves the file's gifts into the account's queue. Lines "3", "" and "-2" queue 3, skip the blank
// and log the last.
void LocalBackEnd::TakeGiftsFile() {
    const std::string path = GiftsPath();
    const auto text = OutsideJson::ReadFile(path, 64 * 1024);
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const auto n = OutsideJson::WholeNumber(line);
        if (!n || *n <= 0) {
            Log::Error("Back end: gift \"", line.substr(0, 40), "\" in ", kGiftsFile,
                       " ignored (not a whole number above 0)");
            continue;
        }
        // A missing queue reads as null, which push_back turns into an array.
        account_["giftedLives"].push_back(*n);
    }
    // The file goes only after the account holding its gifts is stored; a failed save leaves it in
    // place.
    if (SaveAccount()) {
        std::error_code ec;
        fs::remove(path, ec);
    }
}

void LocalBackEnd::QueueGift(std::int32_t lives) {
    // Needed because a gift can come before any login: saving without loading first would replace
    // the stored account with one holding only this gift.
    LoadAccount();
    account_["giftedLives"].push_back(lives);
    SaveAccount();
}

// Checks run from the mode to the id to the account, and the first failure sets the error.
// NoAnswer is not refused here: the login does its work and Answer drops the reply.
void LocalBackEnd::Login(const BackEndLogin& login, LoginDone done) {
    BackEndLoginResult result;
    if (mode_ == Mode::Offline) result.error = "ServiceUnavailable: the back end cannot be reached";
    else if (mode_ == Mode::LoginError) result.error = "InvalidCredentials: the login was refused";
    else if (login.id.empty()) result.error = "InvalidParams: no device id";
    else {
        LoadAccount();
        const json& storedId = account_["loginId"];
        // The account is known only if the stored id matches and a player id is present. The type
        // tests come first because get throws on a value that is not a string.
        const bool known = storedId.is_string() && storedId.get<std::string>() == login.id &&
                           account_["playerId"].is_string() && !account_["playerId"].get<std::string>().empty();
        if (!known && !login.createAccount) {
            result.error = "AccountNotFound";
        } else {
            if (!known) {
                // The file holds a single account, so a different login id starts from an empty
                // object with a new player id.
                account_ = json::object();
                account_["loginId"] = login.id;
                account_["playerId"] = NewPlayerId();
                account_["statistics"] = json::object();
            }
            account_["lastTitleId"] = titleId_;
            // A login without tags keeps the ones stored earlier.
            if (!login.customTags.empty()) account_["customTags"] = login.customTags;
            // Runs after the account may have been replaced, so gifts from the file land in the
            // account being logged in.
            TakeGiftsFile();
            if (SaveAccount()) {
                result.ok = true;
                result.playerId = account_["playerId"].get<std::string>();
                // NewAccount mode changes only this flag; a known account keeps its player id and
                // data.
                result.newlyCreated = !known || mode_ == Mode::NewAccount;
                // Set only after a successful save. The other calls rely on it as proof that the
                // account is loaded, so they do not load it themselves.
                loggedIn_ = true;
            } else {
                result.error = "the account could not be stored";
            }
        }
    }
    Answer([done, result] {
        if (done) done(result);
    });
}

// Reads the copy in memory. A bad entry is logged and left out, and the call still succeeds with
// the rest.
void LocalBackEnd::GetStatistics(StatisticsDone done) {
    std::vector<BackEndStatistic> stats;
    const bool ok = Reachable() && loggedIn_;
    if (ok && account_["statistics"].is_object())
        for (auto& [name, v] : account_["statistics"].items()) {
            std::int32_t n = 0;
            if (AsInt32(v, n)) stats.push_back({name, n});
            else
                Log::Error("Back end: statistic ", name.substr(0, 40),
                           " in the account is not a whole number; skipped");
        }
    Answer([done, ok, stats] {
        if (done) done(ok, stats);
    });
}

void LocalBackEnd::UpdateStatistics(const std::vector<BackEndStatistic>& statistics, Done done) {
    bool ok = Reachable() && loggedIn_;
    if (ok) {
        if (!account_["statistics"].is_object()) account_["statistics"] = json::object();
        // Merges by name: listed statistics are overwritten and the others stay. If a name is
        // repeated, the last value wins.
        for (const auto& s : statistics) account_["statistics"][s.name] = s.value;
        ok = SaveAccount();
    }
    Answer([done, ok] {
        if (done) done(ok);
    });
}

// Imitates three scripts by name. Lives travel back as text in messageValue; an unknown name fails
// with an empty result.
void LocalBackEnd::ExecuteCloudScript(const std::string& name, const json& parameter, bool /*generateEvent*/,
                                      ScriptDone done) {
    bool ok = Reachable() && loggedIn_;
    json result = json::object();
    if (ok) {
        if (name == "GetGiftedLives") {
            // Wider than one gift, because a sum can pass the int32 range: two gifts of 2000000000
            // make 4000000000.
            std::int64_t total = 0;
            json& queue = account_["giftedLives"];
            if (queue.is_array())
                for (const json& g : queue) {
                    std::int32_t n = 0;
                    // Entries that are not positive int32 values add nothing, so a queue of 3, 5
                    // and -1 gives "8".
                    if (AsInt32(g, n) && n > 0) total += n;
                }
            result["messageValue"] = std::to_string(total);
            // Emptied and stored before the answer is posted, so the next call starts from zero.
            account_["giftedLives"] = json::array();
            ok = SaveAccount();
        } else if (name == "SetLives") {
            std::int32_t lives = 0;
            // The contains test must come before the lookup: indexing a const json object needs
            // the key to exist.
            if (parameter.is_object() && parameter.contains("TotalLives") && AsInt32(parameter["TotalLives"], lives)) {
                account_["lives"] = lives;
                ok = SaveAccount();
            } else {
                ok = false;
            }
        } else if (name == "GetLives") {
            std::int32_t lives = 0;
            // Lives that were never set, or are not an int32, read as "0".
            result["messageValue"] = std::to_string(AsInt32(account_["lives"], lives) ? lives : 0);
        } else {
            Log::Error("Back end: no cloud script named ", name.substr(0, 40));
            ok = false;
        }
    }
    Answer([done, ok, result] {
        if (done) done(ok, result);
    });
}

void LocalBackEnd::SetProfileLanguage(const std::string& language, ErrorDone done) {
    bool ok = Reachable() && loggedIn_;
    if (ok) {
        account_["language"] = language;
        ok = SaveAccount();
    }
    Answer([done, ok] {
        if (done) done(ok, ok ? "" : "NotLoggedIn");
    });
}

void LocalBackEnd::UpdateDisplayName(const std::string& name, Done done) {
    bool ok = Reachable() && loggedIn_;
    if (ok) {
        account_["displayName"] = name;
        ok = SaveAccount();
    }
    Answer([done, ok] {
        if (done) done(ok);
    });
}

// The confirmation flag has no effect here; the token is just stored with the account.
void LocalBackEnd::RegisterPushToken(const std::string& token, bool /*sendConfirmation*/, Done done) {
    bool ok = Reachable() && loggedIn_;
    if (ok) {
        account_["pushToken"] = token;
        ok = SaveAccount();
    }
    Answer([done, ok] {
        if (done) done(ok);
    });
}

// Fails in every mode that answers, whether or not a login is held, and leaves the account
// untouched.
void LocalBackEnd::LinkGamesAccount(const std::string& /*serverAuthCode*/, bool /*forceLink*/, Done done) {
    Answer([done] {
        if (done) done(false);  // no games service on this machine to link
    });
}

}  // namespace engine
