// The level list: the shipped file, lookups, numbering and broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "kit/TestDataDir.h"
#include "play/flow/Levels.h"
#include "play/levels/LevelFile.h"

using ProjectNembra::Level;
using ProjectNembra::LevelFile;
using ProjectNembra::Levels;

namespace {

// Swaps the global log sink for one that stores error lines and discards the rest, and puts the
// former sink back when it goes out of scope. The sink captures this object's address, so a test
// creates it before the load it watches and keeps it in place.
class ErrorLog {
public:
    ErrorLog() {
        // SetSink returns the sink it replaces, which is the one the destructor needs.
        old_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) lines.push_back(line);
        });
    }
    ~ErrorLog() { engine::Log::SetSink(old_); }
    std::vector<std::string> lines;

private:
    engine::Log::Sink old_;
};

class ShippedLevelList : public ::testing::Test {
protected:
    // The content folder is global to the process, so TearDown must reset it or later tests would
    // read from the shipped folder.
    void SetUp() override { engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR); }
    void TearDown() override { engine::Paths::Reset(); }
};

TEST_F(ShippedLevelList, HoldsThirteenLevelsInOrderNamedLikeTheirScenes) {
    ErrorLog log;
    const Levels levels = Levels::Load();
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // This has to stop the test, because the loop below indexes the list up to element 12.
    ASSERT_EQ(levels.Count(), 13);
    const char* titles[] = {"Into The Origin", "First Steps", "Drifting",      "The Corridor", "Switchback",
                            "Slalom",          "Two Ways",    "Red Walls",     "Ticking",      "The Hungry Dark",
                            "Windmills",       "Fire Rain",   "The Last Light"};
    for (int n = 1; n <= 13; ++n) {
        // Index counts from 1 and the vector from 0, so level 13 sits at position 12.
        const Level& l = levels.LevelList[n - 1];
        EXPECT_EQ(l.Index, n);
        EXPECT_EQ(l.Id, "Level" + std::to_string(n));
        EXPECT_EQ(l.DisplayName, "Level " + std::to_string(n) + ": " + titles[n - 1]);
    }
}

// Each entry names a level file that loads, and the banner title agrees with that file's.
TEST_F(ShippedLevelList, EveryEntryMatchesItsLevelFile) {
    // Binding the loop to a data member of the temporary keeps the whole Levels object alive for
    // the loop. A function returning a reference to the list would not necessarily do that.
    for (const Level& l : Levels::Load().LevelList) {
        LevelFile::Result r = LevelFile::Load(l.Id);
        // Stops on failure because the next checks dereference r.level, which is only there after
        // a successful load.
        ASSERT_TRUE(r) << l.Id << ": " << r.error->What();
        EXPECT_EQ(r.level->Level, l.Index) << l.Id;
        EXPECT_EQ(r.level->LevelName, l.DisplayName) << l.Id;
    }
}

// The main-scene controller's lookup by number finds every shipped level and nothing past it.
TEST_F(ShippedLevelList, AlgorithmsLookupFindsLevelsOneToThirteen) {
    const Levels levels = Levels::Load();
    for (int n = 1; n <= 13; ++n) {
        ASSERT_TRUE(ZelkoraAddOns::Algorithms::Has(levels.LevelList, n)) << n;
        EXPECT_EQ(ZelkoraAddOns::Algorithms::Get(levels.LevelList, n)->Index, n);
    }
    EXPECT_FALSE(ZelkoraAddOns::Algorithms::Has(levels.LevelList, 14));
    EXPECT_FALSE(ZelkoraAddOns::Algorithms::Has(levels.LevelList, 0));
}

TEST(LevelListLookup, NeverReadsOutsideTheList) {
    const Levels levels = Levels::Numbered(3);
    // At takes a position from 0 while WithIndex takes a level number from 1, so At(2) is Level3
    // but WithIndex(2) is Level2. Both give null outside the list.
    ASSERT_NE(levels.At(0), nullptr);
    EXPECT_EQ(levels.At(2)->Id, "Level3");
    EXPECT_EQ(levels.At(3), nullptr);
    EXPECT_EQ(levels.At(-1), nullptr);

    EXPECT_EQ(levels.WithIndex(2)->Id, "Level2");
    EXPECT_EQ(levels.WithIndex(0), nullptr);
    EXPECT_EQ(levels.WithIndex(4), nullptr);
    EXPECT_EQ(levels.WithId("Level3")->Index, 3);
    // Ids match exactly: a different case or a padded number finds nothing.
    EXPECT_EQ(levels.WithId("level3"), nullptr);
    EXPECT_EQ(levels.WithId("Level03"), nullptr);
    EXPECT_EQ(levels.WithId(""), nullptr);

    const Levels empty;
    EXPECT_EQ(empty.At(0), nullptr);
    EXPECT_EQ(empty.WithIndex(1), nullptr);
    EXPECT_TRUE(empty.DisplayNames().empty());
}

// The level list view takes ten titles per stage; a stage past the end gets what is left.
TEST(LevelListLookup, DisplayNamesAreCutAtTheEndOfTheList) {
    const Levels levels = Levels::Numbered(13);
    EXPECT_EQ(levels.DisplayNames().size(), 13u);
    EXPECT_EQ(levels.DisplayNames(0, 10).size(), 10u);
    const std::vector<std::string> second = levels.DisplayNames(10, 10);
    // Positions 10, 11 and 12 are all that remain of 13, so asking for ten gives three names,
    // starting with level 11.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second.front(), "Level 11: ");
    EXPECT_TRUE(levels.DisplayNames(20, 10).empty());
    // A negative start is clipped, not moved to 0: positions -5 to 1 are asked for and only 0 and
    // 1 exist, which leaves two names.
    EXPECT_EQ(levels.DisplayNames(-5, 7).size(), 2u);
    EXPECT_TRUE(levels.DisplayNames(12, 0).empty());
    // Start plus count would overflow a 32-bit int here, so the end has to be worked out without
    // that plain sum. Only position 12 is left.
    EXPECT_EQ(levels.DisplayNames(12, 2147483647).size(), 1u);
}

// duzenle sets every Index from the position, so 9 becomes 2 and 7 becomes 3. An entry with a
// title keeps its Id and title, as Custom does at number 4. Without a title both are generated, so
// the Id "x" is replaced by Level2.
TEST(LevelListNumbering, KeepsTitledEntriesAndNamesTheOthers) {
    Levels levels;
    levels.LevelList = {
        {0, "", ""}, {9, "x", ""}, {7, "Level3", "Level 3: Drifting"}, {0, "Custom", "Mine"}, {0, "", ""}};
    levels.duzenle();
    const std::vector<Level> expected = {{1, "Level1", "Level 1: "},
                                         {2, "Level2", "Level 2: "},
                                         {3, "Level3", "Level 3: Drifting"},
                                         {4, "Custom", "Mine"},
                                         {5, "Level5", "Level 5: "}};
    EXPECT_EQ(levels.LevelList, expected);
}

// Holds plain pointers, so the texts must outlive the test run; string literals and the
// namespace-level kDeepList do.
struct BrokenList {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* text;
    const char* field;  // what the message must name
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenList. Without it a failure would print the struct's raw bytes.
void PrintTo(const BrokenList& c, std::ostream* os) { *os << c.name; }

class BrokenLevelList : public ::testing::TestWithParam<BrokenList> {};

TEST_P(BrokenLevelList, IsRejectedWithTheField) {
    std::string error;
    EXPECT_FALSE(Levels::Parse(GetParam().text, &error));
    // A substring search, so a case may give just the part of the message that matters.
    EXPECT_NE(error.find(GetParam().field), std::string::npos) << error;
}

// The outer object and 100 nested lists make 101 levels, well past the limit of 64.
const std::string kDeepList = R"({"LevelList": )" + std::string(100, '[') + std::string(100, ']') + "}";

constexpr const char* kEntry = R"({"Index": 1, "Id": "Level1", "DisplayName": "Level 1: A"})";

// Messages count entries from 0 while Index counts from 1: in Gap the second entry is LevelList[1]
// and must hold 2. UnknownTop also has an empty list, so unknown fields must be reported before
// the list's contents are judged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelList,
    ::testing::Values(
        BrokenList{"NotJson", "{\"LevelList\": [", "not valid JSON"},
        BrokenList{"NestedTooDeep", kDeepList.c_str(), "nested deeper than 64 levels"},
        BrokenList{"NotAnObject", "[1, 2]", "expected an object"},
        BrokenList{"NoList", "{}", "\"LevelList\" is required"},
        BrokenList{"ListNotArray", R"({"LevelList": {}})", "LevelList: expected a list"},
        BrokenList{"EmptyList", R"({"LevelList": []})", "LevelList: the list is empty"},
        BrokenList{"UnknownTop", R"({"LevelList": [], "Levels": 1})", "Levels: unknown field"},
        BrokenList{"EntryNotObject", R"({"LevelList": [3]})", "LevelList[0]: expected a level object"},
        BrokenList{"UnknownEntryField", R"({"LevelList": [{"Index": 1, "Id": "Level1", "DisplayName": "A", "id": 1}]})",
                   "LevelList[0].id: unknown field"},
        BrokenList{"NoIndex", R"({"LevelList": [{"Id": "Level1", "DisplayName": "A"}]})", "\"Index\" is required"},
        BrokenList{"IndexText", R"({"LevelList": [{"Index": "1", "Id": "Level1", "DisplayName": "A"}]})",
                   "LevelList[0].Index: expected a whole number"},
        BrokenList{"IndexFraction", R"({"LevelList": [{"Index": 1.5, "Id": "Level1", "DisplayName": "A"}]})",
                   "LevelList[0].Index"},
        BrokenList{"Gap", R"({"LevelList": [{"Index": 1, "Id": "Level1", "DisplayName": "A"},
                                            {"Index": 3, "Id": "Level3", "DisplayName": "C"}]})",
                   "LevelList[1].Index: expected 2"},
        BrokenList{"WrongScene", R"({"LevelList": [{"Index": 1, "Id": "level1", "DisplayName": "A"}]})",
                   "LevelList[0].Id: expected \"Level1\""},
        BrokenList{"IdNumber", R"({"LevelList": [{"Index": 1, "Id": 1, "DisplayName": "A"}]})",
                   "LevelList[0].Id: expected a scene name"},
        BrokenList{"NoTitle", R"({"LevelList": [{"Index": 1, "Id": "Level1"}]})", "\"DisplayName\" is required"},
        BrokenList{"EmptyTitle", R"({"LevelList": [{"Index": 1, "Id": "Level1", "DisplayName": ""}]})",
                   "LevelList[0].DisplayName: the title is empty"}),
    [](const ::testing::TestParamInfo<BrokenList>& i) { return std::string(i.param.name); });

// A "comment" key is exempt from the unknown-field check, both at the top and inside an entry.
TEST(LevelListFile, CommentsAreAllowedAnywhere) {
    const std::string text = std::string(R"({"comment": "top", "LevelList": [)") +
                             R"({"comment": "first", "Index": 1, "Id": "Level1", "DisplayName": "Level 1: A"}]})";
    std::optional<Levels> levels = Levels::Parse(text);
    ASSERT_TRUE(levels);
    // Comparing the whole list shows that the comments leave nothing behind in the parsed levels.
    EXPECT_EQ(levels->LevelList, (std::vector<Level>{{1, "Level1", "Level 1: A"}}));
    EXPECT_TRUE(Levels::Parse(std::string(R"({"LevelList": [)") + kEntry + "]}"));
}

class LevelListFallback : public ::testing::Test {
protected:
    void SetUp() override { dir_ = MakeTestDataDir("nembra-levels"); }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A failed ASSERT leaves only this helper and the calling test goes on, but it does guard
    // front() and back() against an empty list.
    static void ExpectFallback(const Levels& levels) {
        ASSERT_EQ(levels.Count(), Levels::kShippedCount);
        EXPECT_EQ(levels.LevelList.front(), (Level{1, "Level1", "Level 1: "}));
        EXPECT_EQ(levels.LevelList.back(), (Level{13, "Level13", "Level 13: "}));
    }
    std::filesystem::path dir_;
};

TEST_F(LevelListFallback, ABrokenFileLogsItsFieldAndFallsBackToNumberedLevels) {
    const std::filesystem::path file = dir_ / "levels.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load opens it. The first entry is valid, yet its title "A" must not survive: one bad entry
    // discards the whole list.
    std::ofstream(file) << R"({"LevelList": [{"Index": 1, "Id": "Level1", "DisplayName": "A"},
                                             {"Index": 2, "Id": "Level7", "DisplayName": "B"}]})";
    ErrorLog log;
    const Levels levels = Levels::Load(file);
    ExpectFallback(levels);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("levels.json: LevelList[1].Id: expected \"Level2\""), std::string::npos)
        << log.lines[0];
    // The same single line must also say what is used instead.
    EXPECT_NE(log.lines[0].find("13 numbered levels"), std::string::npos) << log.lines[0];
}

TEST_F(LevelListFallback, AMissingFileLogsAndFallsBack) {
    engine::Paths::SetContentDir(dir_);
    ErrorLog log;
    const Levels levels = Levels::Load();
    // Reset comes before the checks, so a failing ASSERT cannot leave the global content folder
    // pointing at the test's folder.
    engine::Paths::Reset();
    ExpectFallback(levels);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot open the level list"), std::string::npos) << log.lines[0];
}

}  // namespace
