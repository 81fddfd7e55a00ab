/*
 * Keeps the player's values in one file each, with a copy in a single process-wide Cache. Getters
 * weigh the copy against the file in a few different ways and read through ReadInto, which also
 * records whether the file may be written. Setters pass MayWrite before WriteFrom, so a file known
 * to exist but not be readable is not written over; its value then changes in memory only. Files
 * that do not decode are moved aside, and trouble with progress values gathers in a notice until
 * TakeProgressNotice hands it out.
 */
#include "core/store/Database.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/store/SaveFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace ZelkoraAddOns {
namespace fs = std::filesystem;
using engine::Log;
using ProjectNembra::ColorMode;

namespace {

#ifndef NEMBRA_KEY_PREFIX
#error "NEMBRA_KEY_PREFIX (the keyHash of content/settings.json) must be defined by the build"
#endif
// Part of every value's key: a build with another prefix reads the existing files with different
// keys.
constexpr const char* kKeyPrefix = NEMBRA_KEY_PREFIX;
constexpr std::int32_t kMaxLives = 100;
// Set-aside copies of one value: "<Name>.ser.damaged", then ".damaged.2" and on.
constexpr int kMaxSetAsideCopies = 1000;

// Where a value lives: <data folder>/<folder>/<name>.ser, keyed with the prefix + name.
// Progress is what the player earned; losing sight of it is said on screen as well.
struct ValueFile {
    const char* folder;
    // Serves as file name, as second half of the key and as index into Cache::files. Renaming a
    // value therefore cuts it off from what is already stored, and two entries with one name would
    // share a status.
    const char* name;
    // Decides whether trouble with the file also goes into the progress notice; the log is written
    // without regard to it.
    bool progress;
};

constexpr ValueFile kPlayfabID{"djsdf", "PlayfabID", true};
constexpr ValueFile kMaxScore{"fhdrh", "MaxScore", true};
constexpr ValueFile kLogInCounter{"vbfhn", "LogInCounter", false};
constexpr ValueFile kMaxLevel{"gyhnml", "MaxLevel", true};
constexpr ValueFile kAttempt{"reu5f", "Attempt", true};
constexpr ValueFile kTotalLives{"fgbn67", "TotalLives", true};
constexpr ValueFile kTotalLivesOffline{"34jgnv", "TotalLivesOffline", true};
constexpr ValueFile kPlayedSkins{"hut4v", "PlayedSkins", true};
constexpr ValueFile kGiftPercentage{"jfbt5", "GiftPercentage", false};
constexpr ValueFile kActiveSceneStyleID{"cxvb45", "ActiveSceneStyleID", false};
constexpr ValueFile kPlayerIndexOnActiveStyle{"xzbvrt4", "PlayerIndexOnActiveStyle", false};
constexpr ValueFile kCanVibrate{"bnmvct", "CanVibrate", false};
constexpr ValueFile kHasSoundEffect{"vbngty", "HasSoundEffect", false};
constexpr ValueFile kHasVoted{"trbnhg", "HasVoted", false};
constexpr ValueFile kLessonsCompleted{"opnmvb", "LessonsCompleted", true};
constexpr ValueFile kScreenColorMode{"tyur56c", "ScreenColorMode", false};
constexpr ValueFile kSkinEarningCounter{"gbnm76", "SkinEarningCounter", true};
constexpr ValueFile kGiftedSkins{"vbgmc", "GiftedSkins", true};
constexpr ValueFile kScoreOfLevel{"frgbv", "ScoreOfLevel", true};
constexpr ValueFile kIsCompleted{"fdvb", "IsCompleted", false};
constexpr ValueFile kGDPR{"gjn67", "GDPR", false};
constexpr ValueFile kCOPPA{"gbvht", "COPPA", false};
constexpr ValueFile kCCPA{"gbvdht", "CCPA", false};

// What this run knows of a value's file.
enum class FileState {
    Unchecked,   // not looked at yet
    Known,       // read, or there is none: it may be written
    Unreadable,  // it exists but could not be read: the value in memory is a stand-in
};

struct FileStatus {
    // Starting as Unchecked makes a setter that runs before any getter look at the file first.
    FileState state = FileState::Unchecked;
    // The two flags limit each message to one per value until ClearCache.
    bool toldUnreadable = false;
    bool toldNotStored = false;
};

// The caches with their start values.
struct Cache {
    std::string playfabID;
    std::int32_t logInCounter = 0;
    std::int32_t maxScore = 0;
    std::int32_t maxLevel = 0;
    std::int32_t attempt = 0;
    std::int32_t totalLives = 0;
    std::int32_t totalLivesOffline = 0;
    std::vector<PlayedSkin> playedSkins;
    // -1 marks a value that is not cached yet. 0 is a real value for these three, so it cannot be
    // the mark as it is for the counts above.
    std::int32_t giftPercentage = -1;
    std::int32_t activeSceneStyleID = -1;
    std::int32_t playerIndexOnActiveStyle = -1;
    bool canVibrate = true;
    bool hasSoundEffect = true;
    bool hasVoted = false;
    std::int32_t lessonsCompleted = 0;
    ColorMode screenColorMode = ColorMode::Dark;
    std::vector<SkinEarning> skinEarningCounter;
    std::vector<GiftedSkin> giftedSkins;
    std::vector<LevelScore> scoreOfLevel;
    std::int32_t currentScore = 0;
    bool isCompleted = false;
    bool gdpr = false;
    bool coppa = false;
    bool ccpa = false;

    // The keys are views of the names in the constants above, which are string literals and
    // outlive the map.
    std::map<std::string_view, FileStatus> files;
    Database::ProgressNotice notice;
};

Cache& Cached() {
    // Built on first use and later only assigned to, so a reference to a member stays bound to it
    // across ClearCache, while its contents change.
    static Cache cache;
    return cache;
}

fs::path FileOf(const ValueFile& value) {
    return engine::Paths::PersistentDataPath() / value.folder / (std::string(value.name) + ".ser");
}

std::string KeyOf(const ValueFile& value) { return Database::KeyPrefix() + value.name; }

// The first request adds an Unchecked entry. References into a std::map survive later insertions,
// so callers may hold one while other values are looked up.
FileStatus& StatusOf(const ValueFile& value) { return Cached().files[value.name]; }
bool Unreadable(const ValueFile& value) { return StatusOf(value).state == FileState::Unreadable; }

enum class ReadOutcome {
    NoFile,  // nothing stored yet: the caller may write its fallback
    Read,    // the cache holds the file's value
    Failed,  // a file exists (or existed until set aside) but did not read: the cache is
             // unchanged and nothing is written in this call
};

void MarkUnreadable(const ValueFile& value, const fs::path& file, const std::string& reason) {
    FileStatus& status = StatusOf(value);
    // Set before the early return: the state must follow each failure, although the message and
    // the notice come only once.
    status.state = FileState::Unreadable;
    if (status.toldUnreadable) return;
    status.toldUnreadable = true;
    Log::Error("Database: cannot read ", file.string(), " (", reason,
               "); it is left as it is and nothing is stored over it until it can be read");
    if (value.progress) Cached().notice.unreadable.push_back(value.name);
}

// Moves the bytes of a file that does not decode out of the way of the next write, under a
// name that no earlier copy holds. False when it could not be moved: it stays in place.
bool SetAside(const ValueFile& value, const fs::path& file, const std::string& reason) {
    int error = 0;
    // With "MaxScore.ser.damaged" already there, the first try fails with EEXIST and the second
    // takes "MaxScore.ser.damaged.2".
    for (int copy = 1; copy <= kMaxSetAsideCopies; ++copy) {
        fs::path aside = file;
        aside += copy == 1 ? std::string(".damaged") : ".damaged." + std::to_string(copy);
        // Never over an existing name: renameat2 refuses one; where the file system does
        // not support that, a hard link does the same.
        int rc = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
            // link also fails with EEXIST when the name is taken, so the loop goes on to the next
            // number just as after a refused rename.
            rc = ::link(file.c_str(), aside.c_str());
            if (rc == 0 && ::unlink(file.c_str()) != 0) {
                // The original could not be removed, so the new link is taken back and the file
                // stays under its one name. The error is saved before the second unlink can change
                // errno.
                error = errno;
                ::unlink(aside.c_str());
                break;
            }
        }
        if (rc == 0) {
            Log::Error("Database: ", file.string(), " is damaged (", reason, "); kept as ", aside.string(),
                       ", and the value starts afresh");
            if (value.progress) Cached().notice.setAside.push_back(value.name);
            return true;
        }
        error = errno;
        // Only a taken name is worth another try; another error would most likely meet the next
        // number as well.
        if (error != EEXIST) break;
    }
    MarkUnreadable(value, file, Log::Join("damaged: ", reason, "; it could not be set aside: ", std::strerror(error)));
    return false;
}

template <class T>
ReadOutcome ReadInto(const ValueFile& value, T& cache) {
    // The folder is made even for a read, and the result is not looked at: a failure is logged
    // there, and the read then reports its own fault.
    Database::Folder(value.folder);
    const fs::path file = FileOf(value);
    FileStatus& status = StatusOf(value);
    try {
        // Read into a local first, so an exception halfway leaves the cache as it was.
        T read = SaveFile::Read<T>(file, KeyOf(value));
        cache = std::move(read);
        if (status.state == FileState::Unreadable) Log::Info("Database: ", file.string(), " can be read again");
        status.state = FileState::Known;
        return ReadOutcome::Read;
    } catch (const SaveFileError& e) {
        switch (e.Fault()) {
            // A missing file counts as Known: there is nothing to lose by writing one.
            case SaveFileFault::Missing: status.state = FileState::Known; return ReadOutcome::NoFile;
            case SaveFileFault::Damaged:
                // Once the damaged bytes are moved the path is free, hence Known. The outcome is
                // still Failed, so a getter stores no fallback in this call; the next one finds no
                // file and may do so.
                if (SetAside(value, file, e.what())) status.state = FileState::Known;
                return ReadOutcome::Failed;
            // Every other fault may pass, so the file is left alone and a later getter tries it
            // again.
            default: MarkUnreadable(value, file, e.what()); return ReadOutcome::Failed;
        }
    }
}

template <class T>
bool WriteFrom(const ValueFile& value, const T& stored) {
    Database::Folder(value.folder);
    const fs::path file = FileOf(value);
    try {
        // Only SaveFileError becomes a false result; another exception reaches the setter's
        // caller.
        SaveFile::Write(file, stored, KeyOf(value));
        return true;
    } catch (const SaveFileError& e) {
        Log::Error("Database: cannot store ", value.name, " in ", file.string(), " (", e.what(),
                   "); it keeps its earlier value");
        return false;
    }
}

// Whether a setter may write the value's file: not while the file exists unread. A file
// not looked at yet is read first (a damaged one is set aside then).
template <class T>
bool MayWrite(const ValueFile& value) {
    FileStatus& status = StatusOf(value);
    if (status.state == FileState::Unchecked) {
        // The value read is thrown away, because the caller is about to replace it; only the state
        // that ReadInto records matters.
        T scratch{};
        ReadInto(value, scratch);
    }
    // An Unreadable file is not tried again here. Only a getter's read can turn it back to Known.
    if (status.state != FileState::Unreadable) return true;
    if (!status.toldNotStored) {
        status.toldNotStored = true;
        Log::Error("Database: ", value.name, " is kept in memory only: its file could not be read");
    }
    return false;
}

// A value whose file could not be read changes in memory only.
template <class T>
void Store(const ValueFile& value, T& cache, const T& stored) {
    if (!MayWrite<T>(value)) {
        // This value lasts only while the file stays unreadable: when a getter manages to read it
        // again, the file's value replaces it.
        cache = stored;
        return;
    }
    // Disk first, then memory, so a failed write leaves both at the earlier value.
    if (WriteFrom(value, stored)) cache = stored;
}

void StoreCapped(const ValueFile& value, std::int32_t& cache, std::int32_t stored) {
    // Unlike Store, memory takes the value even if the write fails. Only the top is capped: 130
    // becomes 100, a negative number passes.
    cache = std::min(stored, kMaxLives);
    if (MayWrite<std::int32_t>(value)) WriteFrom(value, cache);
}

// Policy P. fixUp maps a read value to the value to store instead, if any.
std::int32_t GetPositive(const ValueFile& value, std::int32_t& cache,
                         std::optional<std::int32_t> (*fixUp)(std::int32_t), void (*setter)(std::int32_t)) {
    // Only a positive cached value spares the read; at 0 or below, the file is asked on each call.
    if (cache > 0 && !Unreadable(value)) return cache;
    const ReadOutcome outcome = ReadInto(value, cache);
    if (fixUp) {
        if (const std::optional<std::int32_t> fixed = fixUp(cache)) {
            // ReadInto has just left the state Known, so the setter writes without reading again.
            // After Failed nothing is written, and the corrected value goes to the caller alone.
            if (outcome != ReadOutcome::Failed) setter(*fixed);
            // Returns the corrected value and not the cache, which keeps the old one when the
            // write was skipped or failed.
            return *fixed;
        }
    }
    return cache;
}

// Policy N.
std::int32_t GetNonNegative(const ValueFile& value, std::int32_t& cache, std::int32_t fallback,
                            void (*setter)(std::int32_t)) {
    // Here a cached 0 is good enough to skip the read. An unreadable file is tried on each call,
    // whatever memory holds.
    if (cache >= 0 && !Unreadable(value)) return cache;
    const ReadOutcome outcome = ReadInto(value, cache);
    // Only -1 brings in the fallback; another negative number read from the file is returned as it
    // is.
    if (cache == -1) {
        if (outcome != ReadOutcome::Failed) setter(fallback);
        return fallback;
    }
    return cache;
}

// Policy F.
template <class T>
const T& GetFileFirst(const ValueFile& value, T& cache) {
    // Reads on each call and ignores the outcome: without a readable file the cache keeps its last
    // or start value. The reference points into the cache, so a later getter call for the same
    // value can change the contents under a caller who kept it.
    ReadInto(value, cache);
    return cache;
}

std::optional<std::int32_t> MinusOneToZero(std::int32_t v) { return v == -1 ? std::optional(0) : std::nullopt; }
std::optional<std::int32_t> ZeroToOne(std::int32_t v) { return v == 0 ? std::optional(1) : std::nullopt; }

}  // namespace

std::int32_t Database::CurrentScore() { return Cached().currentScore; }
// Held in memory only, with no file behind it; -5 becomes 0.
void Database::SetCurrentScore(std::int32_t value) { Cached().currentScore = std::max(value, 0); }

std::string Database::PlayfabID() {
    std::string& cache = Cached().playfabID;
    // While the cached text is empty each call goes to the disk, and with no file the empty text
    // is returned and nothing is stored.
    if (cache.empty() || Unreadable(kPlayfabID)) ReadInto(kPlayfabID, cache);
    return cache;
}
void Database::SetPlayfabID(const std::string& value) { Store(kPlayfabID, Cached().playfabID, value); }

std::int32_t Database::MaxScore() { return GetPositive(kMaxScore, Cached().maxScore, MinusOneToZero, SetMaxScore); }
void Database::SetMaxScore(std::int32_t value) { Store(kMaxScore, Cached().maxScore, value); }

std::int32_t Database::LogInCounter() { return GetPositive(kLogInCounter, Cached().logInCounter, nullptr, nullptr); }
void Database::SetLogInCounter(std::int32_t value) { Store(kLogInCounter, Cached().logInCounter, value); }

// On a first run there is no file and the cache is 0, so ZeroToOne gives 1, which is stored and
// returned. With a damaged file the first call returns 1 without storing it.
std::int32_t Database::MaxLevel() { return GetPositive(kMaxLevel, Cached().maxLevel, ZeroToOne, SetMaxLevel); }
void Database::SetMaxLevel(std::int32_t value) { Store(kMaxLevel, Cached().maxLevel, value); }

std::int32_t Database::Attempt() { return GetPositive(kAttempt, Cached().attempt, MinusOneToZero, SetAttempt); }
void Database::SetAttempt(std::int32_t value) { Store(kAttempt, Cached().attempt, value); }

std::int32_t Database::TotalLives() { return GetPositive(kTotalLives, Cached().totalLives, nullptr, nullptr); }
void Database::SetTotalLives(std::int32_t value) { StoreCapped(kTotalLives, Cached().totalLives, value); }

std::int32_t Database::TotalLivesOffline() {
    return GetPositive(kTotalLivesOffline, Cached().totalLivesOffline, nullptr, nullptr);
}
void Database::SetTotalLivesOffline(std::int32_t value) {
    StoreCapped(kTotalLivesOffline, Cached().totalLivesOffline, value);
}

const std::vector<PlayedSkin>& Database::PlayedSkins() { return GetFileFirst(kPlayedSkins, Cached().playedSkins); }
void Database::SetPlayedSkins(const std::vector<PlayedSkin>& value) {
    Store(kPlayedSkins, Cached().playedSkins, value);
}

std::int32_t Database::GiftPercentage() {
    return GetNonNegative(kGiftPercentage, Cached().giftPercentage, 0, SetGiftPercentage);
}
void Database::SetGiftPercentage(std::int32_t value) { Store(kGiftPercentage, Cached().giftPercentage, value); }

std::int32_t Database::ActiveSceneStyleID() {
    return GetNonNegative(kActiveSceneStyleID, Cached().activeSceneStyleID, 0, SetActiveSceneStyleID);
}
void Database::SetActiveSceneStyleID(std::int32_t value) {
    Store(kActiveSceneStyleID, Cached().activeSceneStyleID, value);
}

std::int32_t Database::PlayerIndexOnActiveStyle() {
    // With nothing stored, the first call writes 8 and returns it; the two getters above do the
    // same with 0.
    return GetNonNegative(kPlayerIndexOnActiveStyle, Cached().playerIndexOnActiveStyle, 8, SetPlayerIndexOnActiveStyle);
}
void Database::SetPlayerIndexOnActiveStyle(std::int32_t value) {
    Store(kPlayerIndexOnActiveStyle, Cached().playerIndexOnActiveStyle, value);
}

bool Database::CanVibrate() { return GetFileFirst(kCanVibrate, Cached().canVibrate); }
void Database::SetCanVibrate(bool value) { Store(kCanVibrate, Cached().canVibrate, value); }

bool Database::HasSoundEffect() { return GetFileFirst(kHasSoundEffect, Cached().hasSoundEffect); }
void Database::SetHasSoundEffect(bool value) { Store(kHasSoundEffect, Cached().hasSoundEffect, value); }

bool Database::HasVoted() { return GetFileFirst(kHasVoted, Cached().hasVoted); }
void Database::SetHasVoted(bool value) { Store(kHasVoted, Cached().hasVoted, value); }

// Read from the file on each call, unlike the other progress numbers, so 0 needs no special
// meaning.
std::int32_t Database::LessonsCompleted() { return GetFileFirst(kLessonsCompleted, Cached().lessonsCompleted); }
void Database::SetLessonsCompleted(std::int32_t value) { Store(kLessonsCompleted, Cached().lessonsCompleted, value); }

ColorMode Database::ScreenColorMode() { return GetFileFirst(kScreenColorMode, Cached().screenColorMode); }
void Database::SetScreenColorMode(ColorMode value) { Store(kScreenColorMode, Cached().screenColorMode, value); }

const std::vector<SkinEarning>& Database::SkinEarningCounter() {
    return GetFileFirst(kSkinEarningCounter, Cached().skinEarningCounter);
}
void Database::SetSkinEarningCounter(const std::vector<SkinEarning>& value) {
    Store(kSkinEarningCounter, Cached().skinEarningCounter, value);
}

const std::vector<GiftedSkin>& Database::GiftedSkins() { return GetFileFirst(kGiftedSkins, Cached().giftedSkins); }
void Database::SetGiftedSkins(const std::vector<GiftedSkin>& value) {
    Store(kGiftedSkins, Cached().giftedSkins, value);
}

const std::vector<LevelScore>& Database::ScoreOfLevel() { return GetFileFirst(kScoreOfLevel, Cached().scoreOfLevel); }
void Database::SetScoreOfLevel(const std::vector<LevelScore>& value) {
    Store(kScoreOfLevel, Cached().scoreOfLevel, value);
}

bool Database::Distribution::IsCompleted() { return GetFileFirst(kIsCompleted, Cached().isCompleted); }
void Database::Distribution::SetIsCompleted(bool value) { Store(kIsCompleted, Cached().isCompleted, value); }
bool Database::Distribution::GDPR() { return GetFileFirst(kGDPR, Cached().gdpr); }
void Database::Distribution::SetGDPR(bool value) { Store(kGDPR, Cached().gdpr, value); }
bool Database::Distribution::COPPA() { return GetFileFirst(kCOPPA, Cached().coppa); }
void Database::Distribution::SetCOPPA(bool value) { Store(kCOPPA, Cached().coppa, value); }
bool Database::Distribution::CCPA() { return GetFileFirst(kCCPA, Cached().ccpa); }
void Database::Distribution::SetCCPA(bool value) { Store(kCCPA, Cached().ccpa, value); }

bool Database::Folder(const std::string& name) {
    const fs::path folder = engine::Paths::PersistentDataPath() / name;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    // The error code is tested and not the return value, since create_directories also returns
    // false when the folder is already there.
    if (ec) {
        Log::Error("Database: cannot create the folder ", folder.string(), ": ", ec.message());
        return false;
    }
    return true;
}

std::string Database::KeyPrefix() { return kKeyPrefix; }

bool Database::IsUnreadable(std::string_view name) {
    const auto& files = Cached().files;
    // find, not operator[]: asking must not add an entry, whose key would be a view of the
    // caller's text. A value not looked at yet answers false, and no file is read.
    const auto it = files.find(name);
    return it != files.end() && it->second.state == FileState::Unreadable;
}

bool Database::HasProgressNotice() {
    const ProgressNotice& notice = Cached().notice;
    return !notice.unreadable.empty() || !notice.setAside.empty();
}

// The exchange leaves an empty notice behind, so each entry is handed out once.
Database::ProgressNotice Database::TakeProgressNotice() { return std::exchange(Cached().notice, {}); }

// Forgets the file states, the told flags, the current score and a notice not yet taken, along
// with the values. The files stay, and the next getter or setter looks at them anew.
void Database::ClearCache() { Cached() = Cache{}; }

}  // namespace ZelkoraAddOns
