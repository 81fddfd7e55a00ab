/*
 * Loads pairs of settings files and checks how the user's file is laid over the content's file.
 * Values are read back by dotted path, with a fallback where the value is missing or does not fit.
 * A broken user file costs its own values alone, while a broken content file makes Load return
 * false. The loaded settings are static, so the fixture clears them after each test.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"

namespace fs = std::filesystem;

namespace {

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTestDataDir("nembra-settings");
        // The base that the user files are laid over; tests that expect shop or 3 are reading
        // these values.
        std::ofstream(dir_ / "content.json") << R"({"links": {"store": "shop"}, "volume": 3})";
    }
    void TearDown() override { engine::Settings::Clear(); }
    fs::path dir_;
};

// {"a": {"a": ... 1 ...}}, depth objects deep.
std::string NestedObjects(int depth) {
    // A depth of 2 gives {"a": {"a": 1}}: the openings come first, then the innermost value, then
    // as many closing braces.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\": ";
    return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

struct UserFile {
    const char* name;
    std::string text;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BrokenUserSettings : public SettingsFiles, public ::testing::WithParamInterface<UserFile> {};

// A broken user file is logged and skipped; the content settings stay as they are.
TEST_P(BrokenUserSettings, AreSkippedWithANamedError) {
    std::ofstream(dir_ / "user.json") << GetParam().text;
    LogCapture log;
    // Load still succeeds, because the content file was read.
    EXPECT_TRUE(engine::Settings::Load(dir_ / "content.json", dir_ / "user.json"));
    EXPECT_EQ(engine::Settings::GetString("links.store"), "shop");
    EXPECT_EQ(engine::Settings::GetInt("volume"), 3);
    // Exactly one error is expected; the assertion also guards the index on the next line.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("user.json"), std::string::npos) << log.errors[0];
}

// A depth of 60000 is enough to exhaust the stack if reading, merging or freeing used one call per
// level. The names become part of the test names, so they are limited to letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, BrokenUserSettings,
                         ::testing::Values(UserFile{"NestedSixtyThousandDeep", NestedObjects(60000)},
                                           UserFile{
                                               "NestedSixtyThousandDeepLists",
                                               "{\"a\": " + std::string(60000, '[') + std::string(60000, ']') + "}"},
                                           UserFile{"NotJson", "{\"volume\": "}, UserFile{"NotAnObject", "[1]"}),
                         [](const ::testing::TestParamInfo<UserFile>& i) { return std::string(i.param.name); });

TEST_F(SettingsFiles, NestingUpToTheLimitIsMerged) {
    // 64 levels is the deepest nesting accepted.
    std::ofstream(dir_ / "user.json") << NestedObjects(64);
    EXPECT_TRUE(engine::Settings::Load(dir_ / "content.json", dir_ / "user.json"));
    EXPECT_NE(engine::Settings::Find("a.a.a"), nullptr);
    EXPECT_EQ(engine::Settings::GetInt("volume"), 3);
}

TEST_F(SettingsFiles, WholeNumbersBeyondIntRangeGiveTheFallback) {
    // The first number is 2^32 + 3 and the second -2^32; cut to 32 bits they would pass as 3 and
    // 0.
    std::ofstream(dir_ / "user.json") << R"({"volume": 4294967299, "low": -4294967296, "fine": -7})";
    EXPECT_TRUE(engine::Settings::Load(dir_ / "content.json", dir_ / "user.json"));
    // The result is 9 and not the content file's 3: the user's value did replace it and was then
    // refused as an int.
    EXPECT_EQ(engine::Settings::GetInt("volume", 9), 9);
    EXPECT_EQ(engine::Settings::GetInt("low", 9), 9);
    EXPECT_EQ(engine::Settings::GetInt("fine", 9), -7);
}

TEST_F(SettingsFiles, UserFileOverridesKeyByKey) {
    // The file leaves out links, which must survive from the content file.
    std::ofstream(dir_ / "user.json") << R"({"volume": 5})";
    EXPECT_TRUE(engine::Settings::Load(dir_ / "content.json", dir_ / "user.json"));
    EXPECT_EQ(engine::Settings::GetInt("volume"), 5);
    EXPECT_EQ(engine::Settings::GetString("links.store"), "shop");
}

TEST_F(SettingsFiles, TooDeepContentSettingsGiveTheBuiltInDefaults) {
    std::ofstream(dir_ / "deep.json") << std::string(60000, '[') + std::string(60000, ']');
    LogCapture log;
    // No user file exists here either, so the values read below come from the fallbacks alone.
    EXPECT_FALSE(engine::Settings::Load(dir_ / "deep.json", dir_ / "none.json"));
    EXPECT_EQ(engine::Settings::GetInt("volume", 7), 7);
    EXPECT_TRUE(log.HasError("deep.json"));
}

}  // namespace
