#pragma once
// The game's persistent values. Each value is a static property backed by its own file,
// <data folder>/<folder>/<Name>.ser (see SaveFile), keyed with KeyPrefix() + Name, and by a
// memory cache. Getters follow one of these policies:
//
//   P  served from the cache while it is above 0; otherwise read from the file (when there
//      is one), then fixed up (MaxScore and Attempt: -1 -> 0; MaxLevel: 0 -> 1).
//   N  served from the cache while it is 0 or above; otherwise read from the file, and a
//      cache still at -1 is replaced by the value's fallback through its setter.
//   F  read from the file at every call (when there is one); the cache otherwise.
//   E  read from the file while the cache is empty.
//   M  memory only.
//
// Setters write the file, then update the cache; the capped lives values (at most 100) are
// cached first. A write that fails is logged and leaves the cache as it was.
//
// A failed read never overwrites stored progress:
//  - No file: the value starts at its start value (a fresh install).
//  - A file that exists but cannot be read (permission, I/O error, no descriptors left, a
//    folder, FIFO or device at the path): the value is unknown. The game goes on with the
//    value in memory, but nothing is written to that file until a later read of it has
//    succeeded (getters of such a value read the file again at every call); setters change
//    the value in memory only. The file is left exactly as it is. The first failure of each
//    value is logged; IsUnreadable tells callers that derive other values from it.
//  - A file that reads but does not decode (damaged, cut short, another key): it is moved
//    aside to "<Name>.ser.damaged" (".damaged.2", ".damaged.3" ... when that name is taken:
//    an earlier copy is never replaced), so its bytes are kept. That call returns the value
//    in memory, with the fix-up or fallback applied but not written; the next call finds no
//    file and takes the path of a fresh install. A file that cannot be moved aside counts
//    as unreadable.
//  - A setter of a value whose file was not looked at yet reads it first, so these rules
//    hold for it too.
// Progress values that were unreadable or set aside are gathered for the player to be told
// once (TakeProgressNotice).
//
// The key prefix is a constant of the build, the keyHash of the shipped content/settings.json;
// no settings file of the player's can change it.
//
// Everything runs on the main thread; the caches are not locked. One game at a time uses a
// data folder (DataFolderLock, taken at start-up).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ColorMode.h"
#include "core/records/GiftedSkin.h"
#include "core/records/LevelScore.h"
#include "core/records/PlayedSkin.h"
#include "core/records/SkinEarning.h"

namespace ZelkoraAddOns {

class Database {
public:
    // M: the score of the attempt in progress; a negative value is stored as 0.
    static std::int32_t CurrentScore();
    static void SetCurrentScore(std::int32_t value);

    // E: the back-end account id.
    static std::string PlayfabID();
    static void SetPlayfabID(const std::string& value);

    // P: the total of the best scores; -1 is rewritten as 0.
    static std::int32_t MaxScore();
    static void SetMaxScore(std::int32_t value);

    // P: the launch counter.
    static std::int32_t LogInCounter();
    static void SetLogInCounter(std::int32_t value);

    // P: the highest level reached; 0 (also with no file) is rewritten as 1.
    static std::int32_t MaxLevel();
    static void SetMaxLevel(std::int32_t value);

    // P: the attempt counter; -1 is rewritten as 0.
    static std::int32_t Attempt();
    static void SetAttempt(std::int32_t value);

    // P: the lives; stored as min(value, 100), with no lower bound.
    static std::int32_t TotalLives();
    static void SetTotalLives(std::int32_t value);

    // P: stored as min(value, 100).
    static std::int32_t TotalLivesOffline();
    static void SetTotalLivesOffline(std::int32_t value);

    // F: the styles played with. The list getters return the cache itself; change a copy
    // and store it back through the setter.
    static const std::vector<PlayedSkin>& PlayedSkins();
    static void SetPlayedSkins(const std::vector<PlayedSkin>& value);

    // N: fallback 0.
    static std::int32_t GiftPercentage();
    static void SetGiftPercentage(std::int32_t value);

    // N: fallback 0.
    static std::int32_t ActiveSceneStyleID();
    static void SetActiveSceneStyleID(std::int32_t value);

    // N: fallback 8.
    static std::int32_t PlayerIndexOnActiveStyle();
    static void SetPlayerIndexOnActiveStyle(std::int32_t value);

    // F: settings, true at start.
    static bool CanVibrate();
    static void SetCanVibrate(bool value);
    static bool HasSoundEffect();
    static void SetHasSoundEffect(bool value);

    // F: false at start.
    static bool HasVoted();
    static void SetHasVoted(bool value);

    // F: the number of lessons done.
    static std::int32_t LessonsCompleted();
    static void SetLessonsCompleted(std::int32_t value);

    // F: Dark at start.
    static ProjectNembra::ColorMode ScreenColorMode();
    static void SetScreenColorMode(ProjectNembra::ColorMode value);

    // F: counters per earn value.
    static const std::vector<SkinEarning>& SkinEarningCounter();
    static void SetSkinEarningCounter(const std::vector<SkinEarning>& value);

    // F: the gift list.
    static const std::vector<GiftedSkin>& GiftedSkins();
    static void SetGiftedSkins(const std::vector<GiftedSkin>& value);

    // F: the best score of each level.
    static const std::vector<LevelScore>& ScoreOfLevel();
    static void SetScoreOfLevel(const std::vector<LevelScore>& value);

    // The consent flags of the first-run age and consent screen; all F, false at start.
    class Distribution {
    public:
        static bool IsCompleted();
        static void SetIsCompleted(bool value);
        static bool GDPR();
        static void SetGDPR(bool value);
        static bool COPPA();
        static void SetCOPPA(bool value);
        static bool CCPA();
        static void SetCCPA(bool value);
    };

    // Creates <data folder>/<name> when missing. Returns false (and logs) when it cannot.
    static bool Folder(const std::string& name);

    // The prefix of every file's key, fixed by the build (the keyHash of the shipped
    // settings). It must never change once files exist.
    static std::string KeyPrefix();

    // True while the file of the value called name (the property's name, "ScoreOfLevel")
    // exists but could not be read this run: its value in memory is a stand-in, and nothing
    // derived from it may be stored either.
    static bool IsUnreadable(std::string_view name);

    // The progress values whose file could not be read, and those whose damaged file was
    // set aside, since the notice was last taken; each value is named once a run.
    struct ProgressNotice {
        std::vector<std::string> unreadable;
        std::vector<std::string> setAside;
    };
    static bool HasProgressNotice();
    static ProgressNotice TakeProgressNotice();

    // Drops every cached value back to its start value and forgets what was known of the
    // files; the next access reads them again. For a change of data folder (and for tests).
    static void ClearCache();
};

}  // namespace ZelkoraAddOns
