#include "core/store/Database.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/store/SaveFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"

namespace ZelkoraAddOns {
namespace fs = std::filesystem;
using engine::Log;
using ProjectNembra::ColorMode;

namespace {

constexpr const char* kDefaultKeyPrefix = "TmVtYnJhS2V5";
constexpr std::int32_t kMaxLives = 100;

// Where a value lives: <data folder>/<folder>/<name>.ser, keyed with the prefix + name.
struct ValueFile {
    const char* folder;
    const char* name;
};

constexpr ValueFile kPlayfabID{"djsdf", "PlayfabID"};
constexpr ValueFile kMaxScore{"fhdrh", "MaxScore"};
constexpr ValueFile kLogInCounter{"vbfhn", "LogInCounter"};
constexpr ValueFile kMaxLevel{"gyhnml", "MaxLevel"};
constexpr ValueFile kAttempt{"reu5f", "Attempt"};
constexpr ValueFile kTotalLives{"fgbn67", "TotalLives"};
constexpr ValueFile kTotalLivesOffline{"34jgnv", "TotalLivesOffline"};
constexpr ValueFile kPlayedSkins{"hut4v", "PlayedSkins"};
constexpr ValueFile kGiftPercentage{"jfbt5", "GiftPercentage"};
constexpr ValueFile kActiveSceneStyleID{"cxvb45", "ActiveSceneStyleID"};
constexpr ValueFile kPlayerIndexOnActiveStyle{"xzbvrt4", "PlayerIndexOnActiveStyle"};
constexpr ValueFile kCanVibrate{"bnmvct", "CanVibrate"};
constexpr ValueFile kHasSoundEffect{"vbngty", "HasSoundEffect"};
constexpr ValueFile kHasVoted{"trbnhg", "HasVoted"};
constexpr ValueFile kLessonsCompleted{"opnmvb", "LessonsCompleted"};
constexpr ValueFile kScreenColorMode{"tyur56c", "ScreenColorMode"};
constexpr ValueFile kSkinEarningCounter{"gbnm76", "SkinEarningCounter"};
constexpr ValueFile kGiftedSkins{"vbgmc", "GiftedSkins"};
constexpr ValueFile kScoreOfLevel{"frgbv", "ScoreOfLevel"};
constexpr ValueFile kIsCompleted{"fdvb", "IsCompleted"};
constexpr ValueFile kGDPR{"gjn67", "GDPR"};
constexpr ValueFile kCOPPA{"gbvht", "COPPA"};
constexpr ValueFile kCCPA{"gbvdht", "CCPA"};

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
};

Cache& Cached() {
    static Cache cache;
    return cache;
}

fs::path FileOf(const ValueFile& value) {
    return engine::Paths::PersistentDataPath() / value.folder / (std::string(value.name) + ".ser");
}

std::string KeyOf(const ValueFile& value) { return Database::KeyPrefix() + value.name; }

enum class ReadOutcome {
    NoFile,  // nothing stored yet: the caller may write its fallback
    Read,    // the cache holds the file's value
    Failed,  // a file exists but did not read: the cache is unchanged and nothing may be written
};

// Keeps the bytes of a file that does not decode, out of the way of the next write.
void SetAside(const fs::path& file, const std::string& reason) {
    fs::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("Database: ", file.string(), " is damaged (", reason, ") and could not be moved aside (",
                   ec.message(), "); the value in memory is used");
    } else {
        Log::Error("Database: ", file.string(), " is damaged (", reason, "); kept as ", aside.string(),
                   ", the value in memory is used");
    }
}

template <class T>
ReadOutcome ReadInto(const ValueFile& value, T& cache) {
    Database::Folder(value.folder);
    const fs::path file = FileOf(value);
    std::error_code ec;
    if (!fs::exists(file, ec)) return ReadOutcome::NoFile;
    try {
        cache = SaveFile::Read<T>(file, KeyOf(value));
        return ReadOutcome::Read;
    } catch (const SaveFileError& e) {
        if (e.Fault() == SaveFileFault::Damaged) {
            SetAside(file, e.what());
        } else {
            Log::Error("Database: cannot read ", file.string(), " (", e.what(), "); the value in memory is used");
        }
        return ReadOutcome::Failed;
    }
}

template <class T>
bool WriteFrom(const ValueFile& value, const T& stored) {
    Database::Folder(value.folder);
    const fs::path file = FileOf(value);
    try {
        SaveFile::Write(file, stored, KeyOf(value));
        return true;
    } catch (const SaveFileError& e) {
        Log::Error("Database: cannot store ", value.name, " in ", file.string(), " (", e.what(),
                   "); it keeps its earlier value");
        return false;
    }
}

template <class T>
void Store(const ValueFile& value, T& cache, const T& stored) {
    if (WriteFrom(value, stored)) cache = stored;
}

void StoreCapped(const ValueFile& value, std::int32_t& cache, std::int32_t stored) {
    cache = std::min(stored, kMaxLives);
    WriteFrom(value, cache);
}

// Policy P. fixUp maps a read value to the value to store instead, if any.
std::int32_t GetPositive(const ValueFile& value, std::int32_t& cache,
                         std::optional<std::int32_t> (*fixUp)(std::int32_t), void (*setter)(std::int32_t)) {
    if (cache > 0) return cache;
    const ReadOutcome outcome = ReadInto(value, cache);
    if (fixUp) {
        if (const std::optional<std::int32_t> fixed = fixUp(cache)) {
            if (outcome != ReadOutcome::Failed) setter(*fixed);
            return *fixed;
        }
    }
    return cache;
}

// Policy N.
std::int32_t GetNonNegative(const ValueFile& value, std::int32_t& cache, std::int32_t fallback,
                            void (*setter)(std::int32_t)) {
    if (cache >= 0) return cache;
    const ReadOutcome outcome = ReadInto(value, cache);
    if (cache == -1) {
        if (outcome != ReadOutcome::Failed) setter(fallback);
        return fallback;
    }
    return cache;
}

// Policy F.
template <class T>
const T& GetFileFirst(const ValueFile& value, T& cache) {
    ReadInto(value, cache);
    return cache;
}

std::optional<std::int32_t> MinusOneToZero(std::int32_t v) { return v == -1 ? std::optional(0) : std::nullopt; }
std::optional<std::int32_t> ZeroToOne(std::int32_t v) { return v == 0 ? std::optional(1) : std::nullopt; }

}  // namespace

std::int32_t Database::CurrentScore() { return Cached().currentScore; }
void Database::SetCurrentScore(std::int32_t value) { Cached().currentScore = std::max(value, 0); }

std::string Database::PlayfabID() {
    std::string& cache = Cached().playfabID;
    if (cache.empty()) ReadInto(kPlayfabID, cache);
    return cache;
}
void Database::SetPlayfabID(const std::string& value) { Store(kPlayfabID, Cached().playfabID, value); }

std::int32_t Database::MaxScore() { return GetPositive(kMaxScore, Cached().maxScore, MinusOneToZero, SetMaxScore); }
void Database::SetMaxScore(std::int32_t value) { Store(kMaxScore, Cached().maxScore, value); }

std::int32_t Database::LogInCounter() { return GetPositive(kLogInCounter, Cached().logInCounter, nullptr, nullptr); }
void Database::SetLogInCounter(std::int32_t value) { Store(kLogInCounter, Cached().logInCounter, value); }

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
    if (ec) {
        Log::Error("Database: cannot create the folder ", folder.string(), ": ", ec.message());
        return false;
    }
    return true;
}

std::string Database::KeyPrefix() {
    std::string prefix = engine::Settings::GetString("keyHash");
    return prefix.empty() ? std::string(kDefaultKeyPrefix) : prefix;
}

void Database::ClearCache() { Cached() = Cache{}; }

}  // namespace ZelkoraAddOns
