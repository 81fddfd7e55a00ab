/*
 * Exercises the static getters and setters of Database against real files in a temporary folder. A
 * value goes from its setter through an encoded, keyed file and comes back through its getter,
 * with a memory cache between; the tests look at both ends by reading files directly or by
 * changing them behind the cache. That cache and the notes on unreadable files are static, so the
 * fixture clears them around each test, and ClearCache inside a test plays the part of a new run.
 * The last part runs one table of stored values against several kinds of file fault.
 */
#include "core/store/Database.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/store/Payload.h"
#include "core/store/SaveFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "kit/ReadFaults.h"
#include "kit/TestDataDir.h"

namespace {
namespace fs = std::filesystem;
using namespace ZelkoraAddOns;
using Bytes = std::vector<std::uint8_t>;
using ProjectNembra::ColorMode;

// Each test gets its own data folder, empty caches and no settings (the built-in key prefix).
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTestDataDir("nembra-database");
        engine::Paths::SetDataDir(dir_);
        engine::Settings::Clear();
        Database::ClearCache();
        // Only lines of level Error are collected, so an empty errors_ says nothing about
        // warnings. The lambda holds this, which is why TearDown must put the old sink back before
        // the fixture is gone.
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(oldSink_);
        Database::ClearCache();
        engine::Settings::Clear();
        engine::Paths::Reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Gives for example dir_/gyhnml/MaxLevel.ser. It builds on dir_ even after a test has pointed
    // Paths at another folder, so such tests must form their own paths.
    fs::path FileOf(const std::string& folder, const std::string& name) const {
        return dir_ / folder / (name + ".ser");
    }
    // Goes past the cache to the file. The key is the prefix followed by the value's name, so a
    // file written under another value's key does not pass for this one.
    template <class T>
    T ReadStored(const std::string& folder, const std::string& name) const {
        return SaveFile::Read<T>(FileOf(folder, name), Database::KeyPrefix() + name);
    }
    // Writes a file behind the Database's back, as another writer would.
    template <class T>
    void PutStored(const std::string& folder, const std::string& name, const T& value) const {
        fs::create_directories(dir_ / folder);
        SaveFile::Write(FileOf(folder, name), value, Database::KeyPrefix() + name);
    }
    // Stores the bytes exactly as given, which suits damaged content as well as payloads the
    // caller has already packed. Truncation matters when a shorter content replaces a longer one:
    // no old tail is left.
    void PutRaw(const std::string& folder, const std::string& name, const Bytes& bytes) const {
        fs::create_directories(dir_ / folder);
        std::ofstream out(FileOf(folder, name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that does not exist gives empty bytes, just like an empty file. Comparing with
    // non-empty content therefore also proves that the file is there.
    static Bytes Raw(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    bool ErrorMentions(const std::string& text) const {
        for (const auto& line : errors_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Counts regular files at any depth. Folders left behind by mere reads do not count, but
    // copies that were set aside do.
    std::size_t StoredFileCount() const {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    fs::path dir_;
    std::vector<std::string> errors_;
    engine::Log::Sink oldSink_;
};

// Lets boolean getters share the int column of the tables below.
int Int(bool b) { return b ? 1 : 0; }

// ---- A fresh install ---------------------------------------------------------------------

TEST_F(DatabaseTest, FreshFolderGivesStartValuesAndWritesOnlyTheFallbacks) {
    // createsFile marks the getters that store their fallback when they find no file. The others
    // return a start value and leave the disk alone, so a value that was never set stays
    // recognisable by its absent file.
    const struct {
        const char* folder;
        const char* name;
        std::function<int()> get;
        int expected;
        bool createsFile;
    } cases[] = {
        {"gyhnml", "MaxLevel", Database::MaxLevel, 1, true},
        {"cxvb45", "ActiveSceneStyleID", Database::ActiveSceneStyleID, 0, true},
        {"jfbt5", "GiftPercentage", Database::GiftPercentage, 0, true},
        {"xzbvrt4", "PlayerIndexOnActiveStyle", Database::PlayerIndexOnActiveStyle, 8, true},
        {"fhdrh", "MaxScore", Database::MaxScore, 0, false},
        {"reu5f", "Attempt", Database::Attempt, 0, false},
        {"vbfhn", "LogInCounter", Database::LogInCounter, 0, false},
        {"fgbn67", "TotalLives", Database::TotalLives, 0, false},
        {"34jgnv", "TotalLivesOffline", Database::TotalLivesOffline, 0, false},
        {"bnmvct", "CanVibrate", [] { return Int(Database::CanVibrate()); }, 1, false},
        {"vbngty", "HasSoundEffect", [] { return Int(Database::HasSoundEffect()); }, 1, false},
        {"trbnhg", "HasVoted", [] { return Int(Database::HasVoted()); }, 0, false},
        {"opnmvb", "LessonsCompleted", Database::LessonsCompleted, 0, false},
        {"tyur56c", "ScreenColorMode", [] { return static_cast<int>(Database::ScreenColorMode()); }, 1, false},
        {"fdvb", "IsCompleted", [] { return Int(Database::Distribution::IsCompleted()); }, 0, false},
        {"gjn67", "GDPR", [] { return Int(Database::Distribution::GDPR()); }, 0, false},
        {"gbvht", "COPPA", [] { return Int(Database::Distribution::COPPA()); }, 0, false},
        {"gbvdht", "CCPA", [] { return Int(Database::Distribution::CCPA()); }, 0, false},
        {"hut4v", "PlayedSkins", [] { return static_cast<int>(Database::PlayedSkins().size()); }, 0, false},
        {"gbnm76", "SkinEarningCounter", [] { return static_cast<int>(Database::SkinEarningCounter().size()); }, 0,
         false},
        {"vbgmc", "GiftedSkins", [] { return static_cast<int>(Database::GiftedSkins().size()); }, 0, false},
        {"frgbv", "ScoreOfLevel", [] { return static_cast<int>(Database::ScoreOfLevel().size()); }, 0, false},
        {"djsdf", "PlayfabID", [] { return static_cast<int>(Database::PlayfabID().size()); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(), c.expected);
        // The first call takes the path for an absent file; the second meets whatever that call
        // left in memory or on disk and must give the same answer.
        EXPECT_EQ(c.get(), c.expected);
        // Even a getter that writes no file creates the folder of its value.
        EXPECT_TRUE(fs::is_directory(dir_ / c.folder));
        EXPECT_EQ(fs::exists(FileOf(c.folder, c.name)), c.createsFile);
        if (c.createsFile) {
            EXPECT_EQ(ReadStored<std::int32_t>(c.folder, c.name), c.expected);
        }
    }
    // The four rows with createsFile set account for all files. A larger count would mean that a
    // getter stored more than it should or left a working file behind.
    EXPECT_EQ(StoredFileCount(), 4u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DatabaseTest, FirstLaunchValueIsKeptOverTheFallback) {
    Database::SetPlayerIndexOnActiveStyle(7);
    // Drops the 7 from memory, so the getter has to take it from the file. If the setter had not
    // stored it, the fallback 8 would come back.
    Database::ClearCache();
    EXPECT_EQ(Database::PlayerIndexOnActiveStyle(), 7);
}

// ---- Where each value is stored ----------------------------------------------------------

struct PersistCase {
    const char* name;
    // The type of the value is hidden inside these closures, which is what lets numbers, strings,
    // flags and lists stand in one table.
    std::function<void()> set;
    std::function<bool()> fileHoldsIt;
    std::function<bool()> getterGivesIt;
};

class DatabaseStorageTest : public DatabaseTest {
protected:
    // T is the type stored in the file, and the getter's answer is converted to it before the
    // comparison. It is named explicitly for strings because a literal would otherwise be deduced
    // as a char pointer. The closures copy their arguments, so they stay valid after this call;
    // the file check also needs the fixture for its folder.
    template <class T, class Set, class Get>
    PersistCase Persist(const char* folder, const char* name, Set set, Get get, T value) {
        return {name, [=] { set(value); }, [=, this] { return ReadStored<T>(folder, name) == value; },
                [=] { return static_cast<T>(get()) == value; }};
    }
};

TEST_F(DatabaseStorageTest, EveryValueLivesInItsOwnFolderAndKey) {
    using D = Database;
    using Dist = Database::Distribution;
    // The values are chosen to differ from what a fresh folder gives: flags that start true are
    // set to false and the other way round. A setter that did nothing would therefore be noticed.
    // The second skin has no name, which covers the optional field.
    const std::vector<PersistCase> cases = {
        Persist<std::string>("djsdf", "PlayfabID", D::SetPlayfabID, D::PlayfabID, "A1B2C3"),
        Persist<std::int32_t>("fhdrh", "MaxScore", D::SetMaxScore, D::MaxScore, 4321),
        Persist<std::int32_t>("vbfhn", "LogInCounter", D::SetLogInCounter, D::LogInCounter, 12),
        Persist<std::int32_t>("gyhnml", "MaxLevel", D::SetMaxLevel, D::MaxLevel, 9),
        Persist<std::int32_t>("reu5f", "Attempt", D::SetAttempt, D::Attempt, 77),
        Persist<std::int32_t>("fgbn67", "TotalLives", D::SetTotalLives, D::TotalLives, 33),
        Persist<std::int32_t>("34jgnv", "TotalLivesOffline", D::SetTotalLivesOffline, D::TotalLivesOffline, 44),
        Persist("hut4v", "PlayedSkins", D::SetPlayedSkins, D::PlayedSkins,
                std::vector<PlayedSkin>{{3, "Moon"}, {4, std::nullopt}}),
        Persist<std::int32_t>("jfbt5", "GiftPercentage", D::SetGiftPercentage, D::GiftPercentage, 75),
        Persist<std::int32_t>("cxvb45", "ActiveSceneStyleID", D::SetActiveSceneStyleID, D::ActiveSceneStyleID, 6),
        Persist<std::int32_t>("xzbvrt4", "PlayerIndexOnActiveStyle", D::SetPlayerIndexOnActiveStyle,
                              D::PlayerIndexOnActiveStyle, 3),
        Persist("bnmvct", "CanVibrate", D::SetCanVibrate, D::CanVibrate, false),
        Persist("vbngty", "HasSoundEffect", D::SetHasSoundEffect, D::HasSoundEffect, false),
        Persist("trbnhg", "HasVoted", D::SetHasVoted, D::HasVoted, true),
        Persist<std::int32_t>("opnmvb", "LessonsCompleted", D::SetLessonsCompleted, D::LessonsCompleted, 3),
        Persist("tyur56c", "ScreenColorMode", D::SetScreenColorMode, D::ScreenColorMode, ColorMode::Random),
        Persist("gbnm76", "SkinEarningCounter", D::SetSkinEarningCounter, D::SkinEarningCounter,
                std::vector<SkinEarning>{{1, 10}, {2, 20}}),
        Persist("vbgmc", "GiftedSkins", D::SetGiftedSkins, D::GiftedSkins, std::vector<GiftedSkin>{{8, "Star"}}),
        Persist("frgbv", "ScoreOfLevel", D::SetScoreOfLevel, D::ScoreOfLevel,
                std::vector<LevelScore>{{1, 100}, {2, 250}}),
        Persist("fdvb", "IsCompleted", Dist::SetIsCompleted, Dist::IsCompleted, true),
        Persist("gjn67", "GDPR", Dist::SetGDPR, Dist::GDPR, true),
        Persist("gbvht", "COPPA", Dist::SetCOPPA, Dist::COPPA, true),
        Persist("gbvdht", "CCPA", Dist::SetCCPA, Dist::CCPA, true),
    };
    for (const PersistCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_TRUE(c.fileHoldsIt());
        // This answer may come from memory. Only the same question after the cache has been
        // cleared proves that the getter finds the file under the folder and key used by the
        // setter.
        EXPECT_TRUE(c.getterGivesIt());
        Database::ClearCache();  // a new run
        EXPECT_TRUE(c.getterGivesIt());
    }
    // One file for each value: two values sharing a path would make the count smaller, and
    // leftover working files would make it larger.
    EXPECT_EQ(StoredFileCount(), cases.size());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(DatabaseTest, KeyPrefixIsTheShippedKeyHashAndNoSettingChangesIt) {
    EXPECT_EQ(Database::KeyPrefix(), "TmVtYnJhS2V5");
    std::ifstream shipped(fs::path(NEMBRA_CONTENT_DIR) / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(shipped).at("keyHash").get<std::string>(), Database::KeyPrefix());

    // A settings file in the data folder that names another key changes nothing.
    std::ofstream(dir_ / "settings.json") << R"({"keyHash": "QUJDREVGR0hJSktM"})";
    // The other key must really have been loaded, which the next line confirms. Otherwise the
    // unchanged prefix would only show that the settings file was ignored.
    ASSERT_TRUE(engine::Settings::Load(fs::path(NEMBRA_CONTENT_DIR) / "settings.json", dir_ / "settings.json"));
    ASSERT_EQ(engine::Settings::GetString("keyHash"), "QUJDREVGR0hJSktM");
    EXPECT_EQ(Database::KeyPrefix(), "TmVtYnJhS2V5");
    // The getter must read this file with the built-in prefix while the settings name another.
    // With the wrong key the score would come back as 0 and the file would be set aside.
    PutStored<std::int32_t>("fhdrh", "MaxScore", 13320);
    EXPECT_EQ(Database::MaxScore(), 13320);
    EXPECT_FALSE(fs::exists(FileOf("fhdrh", "MaxScore").string() + ".damaged"));
    Database::SetMaxScore(13400);
    // The full key is spelled out, so the check does not lean on KeyPrefix(). It also pins the
    // layout: prefix and name are joined without a separator.
    EXPECT_EQ(SaveFile::Read<std::int32_t>(FileOf("fhdrh", "MaxScore"), "TmVtYnJhS2V5MaxScore"), 13400);
}

// ---- Setter rules and fix-ups ----------------------------------------------------------

TEST_F(DatabaseTest, LivesAreCappedAtOneHundredWithNoLowerBound) {
    const struct {
        const char* folder;
        const char* name;
        void (*set)(std::int32_t);
        std::int32_t (*get)();
    } cases[] = {
        {"fgbn67", "TotalLives", Database::SetTotalLives, Database::TotalLives},
        {"34jgnv", "TotalLivesOffline", Database::SetTotalLivesOffline, Database::TotalLivesOffline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cap works like min(value, 100) and holds for memory and file alike: 150 is stored as
        // 100, 100 stays as it is and -1 passes through unchanged.
        c.set(150);
        EXPECT_EQ(c.get(), 100);
        EXPECT_EQ(ReadStored<std::int32_t>(c.folder, c.name), 100);
        c.set(100);
        EXPECT_EQ(ReadStored<std::int32_t>(c.folder, c.name), 100);
        c.set(-1);
        EXPECT_EQ(ReadStored<std::int32_t>(c.folder, c.name), -1);
        EXPECT_EQ(c.get(), -1);
        // At -1 every read goes to the file.
        PutStored<std::int32_t>(c.folder, c.name, 7);
        EXPECT_EQ(c.get(), 7);
    }
}

TEST_F(DatabaseTest, CurrentScoreIsMemoryOnlyAndNeverNegative) {
    // A negative score becomes 0 and is not rejected, so whatever score was there before is
    // replaced. The count at the end shows that no setter call reached the disk.
    Database::SetCurrentScore(-5);
    EXPECT_EQ(Database::CurrentScore(), 0);
    Database::SetCurrentScore(12);
    EXPECT_EQ(Database::CurrentScore(), 12);
    EXPECT_EQ(StoredFileCount(), 0u);
}

TEST_F(DatabaseTest, PositiveValuesAreFixedUpAndTheFileRewritten) {
    // The repair matches one exact number for each getter and is not a lower bound. A MaxScore of
    // -1 becomes 0 but -2 stays -2, and a MaxLevel of 0 becomes 1 while -1 stays -1.
    const struct {
        const char* folder;
        const char* name;
        std::int32_t (*get)();
        std::int32_t stored;
        std::int32_t fixed;
    } cases[] = {
        {"fhdrh", "MaxScore", Database::MaxScore, -1, 0},
        {"reu5f", "Attempt", Database::Attempt, -1, 0},
        {"gyhnml", "MaxLevel", Database::MaxLevel, 0, 1},
        // Other values are left alone.
        {"fhdrh", "MaxScore", Database::MaxScore, -2, -2},
        {"gyhnml", "MaxLevel", Database::MaxLevel, -1, -1},
        {"fgbn67", "TotalLives", Database::TotalLives, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.stored);
        // Some values appear in more than one row. Without clearing, the repaired MaxLevel of 1
        // would be served from memory and the later row's file would not be read at all.
        Database::ClearCache();
        PutStored(c.folder, c.name, c.stored);
        EXPECT_EQ(c.get(), c.fixed);
        // The repaired number must also be on disk, so that the next run does not meet the old one
        // again.
        EXPECT_EQ(ReadStored<std::int32_t>(c.folder, c.name), c.fixed);
    }
}

TEST_F(DatabaseTest, PositivePolicyRereadsTheFileUntilAboveZero) {
    const struct {
        const char* folder;
        const char* name;
        std::int32_t (*get)();
    } cases[] = {
        {"fhdrh", "MaxScore", Database::MaxScore},
        {"vbfhn", "LogInCounter", Database::LogInCounter},
        {"reu5f", "Attempt", Database::Attempt},
        {"fgbn67", "TotalLives", Database::TotalLives},
        {"34jgnv", "TotalLivesOffline", Database::TotalLivesOffline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A cached 0 does not count as loaded, so the 42 written next is picked up. Since 42 is
        // above zero, memory answers from then on and the 7 goes unseen until the cache is
        // cleared.
        PutStored<std::int32_t>(c.folder, c.name, 0);
        EXPECT_EQ(c.get(), 0);
        PutStored<std::int32_t>(c.folder, c.name, 42);
        EXPECT_EQ(c.get(), 42);
        PutStored<std::int32_t>(c.folder, c.name, 7);
        EXPECT_EQ(c.get(), 42);  // served from memory now
    }
}

TEST_F(DatabaseTest, GiftPercentageOfMinusOneIsRewrittenAndOtherNegativesKept) {
    PutStored<std::int32_t>("jfbt5", "GiftPercentage", -1);
    EXPECT_EQ(Database::GiftPercentage(), 0);
    EXPECT_EQ(ReadStored<std::int32_t>("jfbt5", "GiftPercentage"), 0);

    // The first read left 0 in memory, and for this value 0 already counts as loaded. Without
    // clearing, the -3 would not be read.
    Database::ClearCache();
    PutStored<std::int32_t>("jfbt5", "GiftPercentage", -3);
    EXPECT_EQ(Database::GiftPercentage(), -3);
    EXPECT_EQ(ReadStored<std::int32_t>("jfbt5", "GiftPercentage"), -3);
    // Below 0 it is read again at every call; from 0 on it is served from memory.
    PutStored<std::int32_t>("jfbt5", "GiftPercentage", 5);
    EXPECT_EQ(Database::GiftPercentage(), 5);
    PutStored<std::int32_t>("jfbt5", "GiftPercentage", 9);
    EXPECT_EQ(Database::GiftPercentage(), 5);
}

TEST_F(DatabaseTest, FileFirstValuesSeeAChangeWrittenToTheFile) {
    // These getters ask the file first even when memory holds a value. In each row the two are
    // made to disagree, and the answer must be the one from the file; no row clears the cache in
    // between.
    const struct {
        const char* name;
        std::function<void()> setThroughDatabase;
        std::function<void()> changeFile;
        std::function<bool()> seesChange;
    } cases[] = {
        {"HasSoundEffect", [] { Database::SetHasSoundEffect(false); },
         [this] { PutStored("vbngty", "HasSoundEffect", true); }, [] { return Database::HasSoundEffect(); }},
        {"CanVibrate", [] { Database::SetCanVibrate(false); }, [this] { PutStored("bnmvct", "CanVibrate", true); },
         [] { return Database::CanVibrate(); }},
        {"LessonsCompleted", [] { Database::SetLessonsCompleted(1); },
         [this] { PutStored<std::int32_t>("opnmvb", "LessonsCompleted", 3); },
         [] { return Database::LessonsCompleted() == 3; }},
        {"ScreenColorMode", [] { Database::SetScreenColorMode(ColorMode::Light); },
         [this] { PutStored("tyur56c", "ScreenColorMode", ColorMode::Auto); },
         [] { return Database::ScreenColorMode() == ColorMode::Auto; }},
        {"COPPA", [] { Database::Distribution::SetCOPPA(false); }, [this] { PutStored("gbvht", "COPPA", true); },
         [] { return Database::Distribution::COPPA(); }},
        {"ScoreOfLevel",
         [] {
             Database::SetScoreOfLevel({{1, 10}});
         },
         [this] {
             PutStored("frgbv", "ScoreOfLevel", std::vector<LevelScore>{{1, 10}, {2, 20}});
         },
         [] {
             return Database::ScoreOfLevel() == std::vector<LevelScore>{{1, 10}, {2, 20}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the setter writes the file too, so calling it second would wipe out
        // the change the getter is supposed to see.
        c.setThroughDatabase();
        c.changeFile();
        EXPECT_TRUE(c.seesChange());
    }
}

TEST_F(DatabaseTest, NonNegativeAndEmptyPoliciesServeMemoryOnceSet) {
    // The cached 3 is not negative, so it is taken as loaded and the 5 in the file is not looked
    // at.
    Database::SetActiveSceneStyleID(3);
    PutStored<std::int32_t>("cxvb45", "ActiveSceneStyleID", 5);
    EXPECT_EQ(Database::ActiveSceneStyleID(), 3);

    // An empty string does not count as loaded, so the getter goes back to the file until it finds
    // text. Once it has "first", a later change on disk has no effect in this run.
    EXPECT_EQ(Database::PlayfabID(), "");
    PutStored<std::string>("djsdf", "PlayfabID", "first");
    EXPECT_EQ(Database::PlayfabID(), "first");
    PutStored<std::string>("djsdf", "PlayfabID", "second");
    EXPECT_EQ(Database::PlayfabID(), "first");
}

TEST_F(DatabaseTest, StoredNullsReadAsEmpty) {
    // The payload bytes are made by hand but packed with the right key, so the file opens normally
    // and just its content says null. Such a file is neither logged as an error nor treated as
    // damaged.
    PutRaw("djsdf", "PlayfabID", SaveFile::Pack(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Database::KeyPrefix() + "PlayfabID"));
    EXPECT_EQ(Database::PlayfabID(), "");
    PutRaw("frgbv", "ScoreOfLevel", SaveFile::Pack(Bytes{0x01}, Database::KeyPrefix() + "ScoreOfLevel"));
    EXPECT_TRUE(Database::ScoreOfLevel().empty());
    EXPECT_TRUE(errors_.empty());
}

// ---- Damaged files and failed writes -----------------------------------------------------

TEST_F(DatabaseTest, DamagedFileIsSetAsideAndNothingIsWrittenOverIt) {
    // These bytes do not decode as a stored value, so the getters below have to take the path for
    // damaged files.
    const Bytes garbage = {0x1F, 0x8B, 0x08, 0x00, 0x13, 0x37};
    const struct {
        const char* folder;
        const char* name;
        std::function<int()> get;
        int inMemory;  // what the failed read returns
        // True for getters that store their fallback when there is no file; it describes the
        // second call, since the first one must not write.
        bool freshPathWrites;
    } cases[] = {
        {"gyhnml", "MaxLevel", Database::MaxLevel, 1, true},
        {"fhdrh", "MaxScore", Database::MaxScore, 0, false},
        {"jfbt5", "GiftPercentage", Database::GiftPercentage, 0, true},
        {"xzbvrt4", "PlayerIndexOnActiveStyle", Database::PlayerIndexOnActiveStyle, 8, true},
        {"vbngty", "HasSoundEffect", [] { return Int(Database::HasSoundEffect()); }, 1, false},
        {"frgbv", "ScoreOfLevel", [] { return static_cast<int>(Database::ScoreOfLevel().size()); }, 0, false},
        {"djsdf", "PlayfabID", [] { return static_cast<int>(Database::PlayfabID().size()); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = FileOf(c.folder, c.name);
        const fs::path aside = file.string() + ".damaged";
        PutRaw(c.folder, c.name, garbage);
        // Starts the row with no errors, so that the check below can only be met by a line logged
        // for this row.
        errors_.clear();
        // The failed read answers with the start value but must not go on like a fresh install.
        // That path would store the fallback at once, before anyone could tell the damaged file
        // from one that was never there.
        EXPECT_EQ(c.get(), c.inMemory);
        EXPECT_FALSE(fs::exists(file)) << "written over the damaged file";
        EXPECT_EQ(Raw(aside), garbage);
        EXPECT_TRUE(ErrorMentions(file.string()));
        // The next call finds no file: a fresh install.
        EXPECT_EQ(c.get(), c.inMemory);
        // With the damaged file moved away, storing the fallback loses nothing. MaxLevel writes
        // its 1 now, while MaxScore still writes no file.
        EXPECT_EQ(fs::exists(file), c.freshPathWrites);
    }
}

TEST_F(DatabaseTest, EverySetAsideCopyOfAValueIsKept) {
    const fs::path file = FileOf("vbngty", "HasSoundEffect");
    // Three different contents are set aside one after the other, so the checks at the end can
    // tell which copy is which. The names go on from .damaged to .damaged.2 and .damaged.3, and
    // clearing the cache before the third must not restart the numbering over an older copy.
    PutRaw("vbngty", "HasSoundEffect", Bytes{1, 2, 3});
    Database::HasSoundEffect();
    PutRaw("vbngty", "HasSoundEffect", Bytes{4, 5});
    Database::HasSoundEffect();
    Database::ClearCache();  // a later run
    PutRaw("vbngty", "HasSoundEffect", Bytes{6});
    Database::HasSoundEffect();
    EXPECT_EQ(Raw(file.string() + ".damaged"), (Bytes{1, 2, 3}));
    EXPECT_EQ(Raw(file.string() + ".damaged.2"), (Bytes{4, 5}));
    EXPECT_EQ(Raw(file.string() + ".damaged.3"), (Bytes{6}));
    // Three copies and no live file, because HasSoundEffect does not store its fallback.
    EXPECT_EQ(StoredFileCount(), 3u);
}

TEST_F(DatabaseTest, DamagedFileKeepsTheValueReadEarlierThisRun) {
    // Fills memory with answers that differ from the start values: sound is on and the score list
    // is empty in a fresh folder. If the damaged file made the getter fall back to those, the
    // checks would notice.
    Database::SetHasSoundEffect(false);
    Database::SetScoreOfLevel({{1, 500}});
    // An empty file counts as damaged too, not as an absent one.
    PutRaw("vbngty", "HasSoundEffect", Bytes{});
    PutRaw("frgbv", "ScoreOfLevel", Bytes(30, 0xAB));
    EXPECT_FALSE(Database::HasSoundEffect());
    EXPECT_EQ(Database::ScoreOfLevel(), (std::vector<LevelScore>{{1, 500}}));
}

TEST_F(DatabaseTest, ProgressCutShortIsKeptAside) {
    Database::SetMaxLevel(7);
    Bytes stored = Raw(FileOf("gyhnml", "MaxLevel"));
    // Cuts four bytes off a file that was written properly, as an interrupted write might leave
    // it. The level falls back to 1, but the shortened bytes are kept and the 1 is not stored by
    // this call.
    stored.resize(stored.size() - 4);
    PutRaw("gyhnml", "MaxLevel", stored);
    Database::ClearCache();  // a new run
    EXPECT_EQ(Database::MaxLevel(), 1);
    EXPECT_EQ(Raw(FileOf("gyhnml", "MaxLevel").string() + ".damaged"), stored);
    EXPECT_FALSE(fs::exists(FileOf("gyhnml", "MaxLevel")));
}

TEST_F(DatabaseTest, UnreadableFileIsLeftInPlaceAndNotWrittenOver) {
    // Something exists under the file's name but cannot be read as a file. Unlike undecodable
    // content, it is neither renamed nor replaced, and the getter answers with its start value.
    fs::create_directories(FileOf("gyhnml", "MaxLevel"));  // a folder where the file should be
    EXPECT_EQ(Database::MaxLevel(), 1);
    EXPECT_TRUE(fs::is_directory(FileOf("gyhnml", "MaxLevel")));
    EXPECT_TRUE(ErrorMentions(FileOf("gyhnml", "MaxLevel").string()));
}

TEST_F(DatabaseTest, FailedWritesAreLoggedAndKeepTheCache) {
    std::ofstream(dir_ / "blocker") << "x";
    engine::Paths::SetDataDir(dir_ / "blocker" / "data");  // no folder can be made here

    // These setters change memory only after the write has succeeded, so the getters still give
    // the start values: sound on, no scores, level 1 and gift 0. A value that could not be stored
    // is not shown as if it had been.
    Database::SetHasSoundEffect(false);
    EXPECT_TRUE(Database::HasSoundEffect());
    Database::SetScoreOfLevel({{1, 10}});
    EXPECT_TRUE(Database::ScoreOfLevel().empty());
    Database::SetMaxLevel(5);
    EXPECT_EQ(Database::MaxLevel(), 1);
    Database::SetGiftPercentage(50);
    EXPECT_EQ(Database::GiftPercentage(), 0);
    // The capped lives are cached before the write.
    Database::SetTotalLives(150);
    EXPECT_EQ(Database::TotalLives(), 100);
    // The cached 100 hides the failure from the caller of the getter, so the log line is the only
    // sign that nothing was stored.
    EXPECT_TRUE(ErrorMentions("cannot store TotalLives"));
}

TEST_F(DatabaseTest, ClearCacheReturnsToStartValues) {
    Database::SetMaxLevel(5);
    Database::SetActiveSceneStyleID(4);
    const fs::path other = dir_ / "other";
    // Moving the data folder does not touch the cache. Code that switches folders has to call
    // ClearCache, or values from the old folder go on being served.
    engine::Paths::SetDataDir(other);
    EXPECT_EQ(Database::MaxLevel(), 5);  // still served from memory
    Database::ClearCache();
    EXPECT_EQ(Database::MaxLevel(), 1);
    EXPECT_EQ(Database::ActiveSceneStyleID(), 0);
    // The MaxLevel getter stores its fallback of 1, so this file shows that reads and writes now
    // go to the new folder.
    EXPECT_TRUE(fs::exists(other / "gyhnml" / "MaxLevel.ser"));
}

TEST_F(DatabaseTest, FolderCreatesItsFolderOnce) {
    EXPECT_TRUE(Database::Folder("abc"));
    EXPECT_TRUE(fs::is_directory(dir_ / "abc"));
    // A folder that already exists is a success, so callers need not check for it first. A regular
    // file of that name is a failure, which is logged and returned as false.
    EXPECT_TRUE(Database::Folder("abc"));
    std::ofstream(dir_ / "file") << "x";
    EXPECT_FALSE(Database::Folder("file"));
    EXPECT_TRUE(ErrorMentions("file"));
}

// ---- Files that cannot be read or decoded: a table over every value -------------------

using readfaults::Fault;

// One stored value with two values of its type: one held in its file, one set in the run.
struct ValueCase {
    const char* folder;
    const char* name;
    // True for values whose loss is reported through the progress notice. Settings and consent
    // flags have false: their files are handled alike, but they do not appear in the notice.
    bool progress;
    Bytes goodFile;              // the file holding the first value
    Bytes otherKeyFile;          // the same value scrambled with another key
    // Working in payload bytes lets one table compare numbers, strings and lists with plain
    // equality.
    std::function<Bytes()> get;  // the getter's answer, as payload bytes
    std::function<void()> set;   // stores the second value
    Bytes setValue;              // the second value as payload bytes
    Bytes goodValue;
};

// The two values must differ, and the first must also differ from what a fresh folder gives: the
// test for undecodable files takes any answer other than the first value as proof that the file's
// content was not used. Both files are packed up front, so no setter has to run and leave
// something in the cache.
template <class T, class Get, class Set>
ValueCase Value(const char* folder, const char* name, bool progress, Get get, Set set, T good, T other) {
    const std::string key = Database::KeyPrefix() + name;
    return {folder,
            name,
            progress,
            SaveFile::Pack(Payload::Encode(good), key),
            SaveFile::Pack(Payload::Encode(good), std::string("QUJDREVGR0hJSktM") + name),
            [get] { return Payload::Encode(static_cast<T>(get())); },
            [set, other] { set(other); },
            Payload::Encode(other),
            Payload::Encode(good)};
}

// Each call builds the whole table anew. The order of the rows carries meaning, because the tests
// visit the values in this order and the notice is expected to list names in it. A new stored
// value needs a row here to be covered by the fault tests.
std::vector<ValueCase> EveryValue() {
    using D = Database;
    using Dist = Database::Distribution;
    using Int = std::int32_t;
    using Scores = std::vector<LevelScore>;
    return {
        Value<std::string>("djsdf", "PlayfabID", true, D::PlayfabID, D::SetPlayfabID, "A1B2C3", "Z9"),
        Value<Int>("fhdrh", "MaxScore", true, D::MaxScore, D::SetMaxScore, 13320, 509),
        Value<Int>("vbfhn", "LogInCounter", false, D::LogInCounter, D::SetLogInCounter, 12, 1),
        Value<Int>("gyhnml", "MaxLevel", true, D::MaxLevel, D::SetMaxLevel, 9, 2),
        Value<Int>("reu5f", "Attempt", true, D::Attempt, D::SetAttempt, 21, 1),
        Value<Int>("fgbn67", "TotalLives", true, D::TotalLives, D::SetTotalLives, 33, 9),
        Value<Int>("34jgnv", "TotalLivesOffline", true, D::TotalLivesOffline, D::SetTotalLivesOffline, 44, 9),
        Value("hut4v", "PlayedSkins", true, D::PlayedSkins, D::SetPlayedSkins, std::vector<PlayedSkin>{{3, "Moon"}},
              std::vector<PlayedSkin>{}),
        Value<Int>("jfbt5", "GiftPercentage", false, D::GiftPercentage, D::SetGiftPercentage, 75, 25),
        Value<Int>("cxvb45", "ActiveSceneStyleID", false, D::ActiveSceneStyleID, D::SetActiveSceneStyleID, 6, 0),
        Value<Int>("xzbvrt4", "PlayerIndexOnActiveStyle", false, D::PlayerIndexOnActiveStyle,
                   D::SetPlayerIndexOnActiveStyle, 3, 7),
        Value("bnmvct", "CanVibrate", false, D::CanVibrate, D::SetCanVibrate, false, true),
        Value("vbngty", "HasSoundEffect", false, D::HasSoundEffect, D::SetHasSoundEffect, false, true),
        Value("trbnhg", "HasVoted", false, D::HasVoted, D::SetHasVoted, true, false),
        Value<Int>("opnmvb", "LessonsCompleted", true, D::LessonsCompleted, D::SetLessonsCompleted, 3, 0),
        Value("tyur56c", "ScreenColorMode", false, D::ScreenColorMode, D::SetScreenColorMode, ColorMode::Light,
              ColorMode::Dark),
        Value("gbnm76", "SkinEarningCounter", true, D::SkinEarningCounter, D::SetSkinEarningCounter,
              std::vector<SkinEarning>{{1, 10}}, std::vector<SkinEarning>{}),
        Value("vbgmc", "GiftedSkins", true, D::GiftedSkins, D::SetGiftedSkins, std::vector<GiftedSkin>{{8, "Star"}},
              std::vector<GiftedSkin>{}),
        Value("frgbv", "ScoreOfLevel", true, D::ScoreOfLevel, D::SetScoreOfLevel,
              Scores{{1, 1200},
                     {2, 1300},
                     {3, 1100},
                     {4, 1500},
                     {5, 1220},
                     {6, 1000},
                     {7, 1400},
                     {8, 1300},
                     {9, 1200},
                     {10, 1100},
                     {11, 1000}},
              Scores{{1, 509}}),
        Value("fdvb", "IsCompleted", false, Dist::IsCompleted, Dist::SetIsCompleted, true, false),
        Value("gjn67", "GDPR", false, Dist::GDPR, Dist::SetGDPR, true, false),
        Value("gbvht", "COPPA", false, Dist::COPPA, Dist::SetCOPPA, true, false),
        Value("gbvdht", "CCPA", false, Dist::CCPA, Dist::SetCCPA, true, false),
    };
}

// Derives the expected notice from the table itself, so that moving a row or changing its progress
// flag also changes the expectation.
std::vector<std::string> ProgressNames() {
    std::vector<std::string> names;
    for (const ValueCase& v : EveryValue())
        if (v.progress) names.push_back(v.name);
    return names;
}

class DatabaseFaultTest : public DatabaseTest, public ::testing::WithParamInterface<Fault> {
protected:
    // The base part runs before the skip is decided because TearDown runs even after a skip, and
    // it needs the folder and the old log sink that the base part has stored.
    void SetUp() override {
        DatabaseTest::SetUp();
        if (const std::string why = readfaults::SkipReason(GetParam()); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override {
        // The faults are undone before the base class removes the folder, since one left in place
        // could hinder the removal. The loop covers all values, also after a skipped or broken-off
        // test, so Undo has to accept files that were never made.
        for (const ValueCase& v : EveryValue()) readfaults::Undo(GetParam(), FileOf(v.folder, v.name));
        DatabaseTest::TearDown();
    }
    // Counts lines, not occurrences, so a line that names the path twice still counts once.
    int ErrorsMentioning(const std::string& text) const {
        return static_cast<int>(std::count_if(errors_.begin(), errors_.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

// GoogleTest accepts only letters, digits and underscores in parameter names, so "cut short" would
// become "cut_short". The cast is needed because isalnum is undefined for negative char values.
std::string FaultName(const ::testing::TestParamInfo<Fault>& info) {
    std::string name = readfaults::Name(info.param);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

using UnreadableFile = DatabaseFaultTest;

TEST_P(UnreadableFile, IsLeftAsItIsAndTheValueChangesInMemoryOnly) {
    const Fault fault = GetParam();
    for (const ValueCase& v : EveryValue()) {
        SCOPED_TRACE(v.name);
        const fs::path file = FileOf(v.folder, v.name);
        readfaults::Make(fault, file, v.goodFile, v.otherKeyFile);
        // Taken after the fault is in place and before Database sees the file, so any later
        // difference comes from the three calls below.
        const readfaults::Snapshot before = readfaults::Snapshot::Of(file);
        Bytes shown;
        {
            // For NoDescriptors it is the process that cannot open files, so the failure lasts as
            // long as this object. The scope ends before the checks, because anything they open
            // would fail as well.
            std::optional<readfaults::DescriptorLimit> limit;
            if (fault == Fault::NoDescriptors) limit.emplace();
            // The read comes first and marks the value as unreadable. The setter must then leave
            // the file alone and change memory, and the second read must return that new value
            // instead of trying its luck with the start value.
            v.get();
            v.set();
            shown = v.get();
        }
        EXPECT_EQ(shown, v.setValue) << "the run goes on with the value it set";
        EXPECT_TRUE(Database::IsUnreadable(v.name));
        EXPECT_EQ(readfaults::Snapshot::Of(file), before) << "the file was touched";
        EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
        // Three calls met the same unreadable file, but the log must not repeat the message for
        // each of them.
        EXPECT_EQ(ErrorsMentioning(file.string()), 1) << "said once";
    }
    // All values were unreadable, yet only those marked as progress are named. Taking the notice
    // also clears it, so the player is told once.
    EXPECT_EQ(Database::TakeProgressNotice().unreadable, ProgressNames());
    EXPECT_FALSE(Database::HasProgressNotice());
}

// The test suites share one fixture class under two alias names. The alias gives this suite a name
// of its own, so these faults are not applied to the tests for undecodable files.
INSTANTIATE_TEST_SUITE_P(Faults, UnreadableFile,
                         ::testing::Values(Fault::PermissionDenied, Fault::Directory, Fault::Fifo,
                                           Fault::NoDescriptors),
                         FaultName);

using UndecodableFile = DatabaseFaultTest;

TEST_P(UndecodableFile, IsSetAsideWholeAndTheValueStartsAfresh) {
    const Fault fault = GetParam();
    for (const ValueCase& v : EveryValue()) {
        SCOPED_TRACE(v.name);
        const fs::path file = FileOf(v.folder, v.name);
        readfaults::Make(fault, file, v.goodFile, v.otherKeyFile);
        // Must be read before the first getter call, because that call moves the file away.
        const Bytes damaged = Raw(file);
        EXPECT_NE(v.get(), v.goodValue);
        EXPECT_EQ(Raw(file.string() + ".damaged"), damaged);
        EXPECT_FALSE(Database::IsUnreadable(v.name));
        // The path is free once the damaged file has been moved, so the setter writes to disk
        // again, unlike for an unreadable file. Reading the value after the cache is cleared
        // confirms it.
        v.set();
        EXPECT_EQ(v.get(), v.setValue);
        Database::ClearCache();  // the next run reads what was stored
        EXPECT_EQ(v.get(), v.setValue);
        // Checked a second time because storing a new value and starting a new run must not alter
        // or replace the copy.
        EXPECT_EQ(Raw(file.string() + ".damaged"), damaged);
    }
    Database::ClearCache();
}

// In contrast to the unreadable faults, the bytes can be fetched here but do not decode. WrongKey
// belongs to this group because a file scrambled with another key is indistinguishable from a
// damaged one.
INSTANTIATE_TEST_SUITE_P(Faults, UndecodableFile,
                         ::testing::Values(Fault::DamagedBytes, Fault::CutShort, Fault::WrongKey), FaultName);

TEST_F(DatabaseTest, ProgressSetAsideIsNoticedOnceAndSettingsAreNot) {
    for (const ValueCase& v : EveryValue()) readfaults::Make(Fault::DamagedBytes, FileOf(v.folder, v.name), {}, {});
    for (const ValueCase& v : EveryValue()) v.get();
    // By the second round the damaged files have been moved away. Reading again must not add a
    // name to the notice twice.
    for (const ValueCase& v : EveryValue()) v.get();
    ASSERT_TRUE(Database::HasProgressNotice());
    const Database::ProgressNotice notice = Database::TakeProgressNotice();
    // The settings were set aside as well, but the notice leaves them out.
    EXPECT_EQ(notice.setAside, ProgressNames());
    EXPECT_TRUE(notice.unreadable.empty());
    EXPECT_FALSE(Database::HasProgressNotice());
}

TEST_F(DatabaseTest, ASetterChecksAFileNotReadYetBeforeWritingOverIt) {
    // A FIFO where the lives are: never read this run, still not written over.
    fs::create_directories(dir_ / "fgbn67");
    // Opening a FIFO for reading normally waits until a writer appears, so a setter that opened it
    // without looking first would hang this test.
    ASSERT_EQ(::mkfifo(FileOf("fgbn67", "TotalLives").c_str(), 0644), 0);
    // No getter has run before, so the setter itself has to find out that the file cannot be used.
    // It keeps the 10 in memory and leaves the FIFO in place.
    Database::SetTotalLives(10);
    EXPECT_TRUE(fs::is_fifo(FileOf("fgbn67", "TotalLives")));
    EXPECT_EQ(Database::TotalLives(), 10);

    // A damaged level file is set aside before the new value goes in.
    PutRaw("gyhnml", "MaxLevel", Bytes{9, 9, 9});
    Database::SetMaxLevel(3);
    EXPECT_EQ(Raw(FileOf("gyhnml", "MaxLevel").string() + ".damaged"), (Bytes{9, 9, 9}));
    EXPECT_EQ(ReadStored<std::int32_t>("gyhnml", "MaxLevel"), 3);
}

TEST_F(DatabaseTest, AValueIsStoredAgainOnceItsFileCanBeRead) {
    if (const std::string why = readfaults::NoDescriptorsSkipReason(); !why.empty()) GTEST_SKIP() << why;
    PutStored<std::int32_t>("reu5f", "Attempt", 21);
    {
        readfaults::DescriptorLimit limit;
        // The file holds 21, but with no descriptor left the read fails and gives the start value
        // 0. The 1 set next stays in memory, because writing it would replace progress that is
        // still intact on disk.
        EXPECT_EQ(Database::Attempt(), 0);
        Database::SetAttempt(1);
    }
    EXPECT_EQ(ReadStored<std::int32_t>("reu5f", "Attempt"), 21);
    // The next read succeeds: the stored value comes back and may be written again.
    EXPECT_EQ(Database::Attempt(), 21);
    EXPECT_FALSE(Database::IsUnreadable("Attempt"));
    // The successful read has lifted the mark, so this setter reaches the disk again.
    Database::SetAttempt(22);
    EXPECT_EQ(ReadStored<std::int32_t>("reu5f", "Attempt"), 22);
}

}  // namespace
