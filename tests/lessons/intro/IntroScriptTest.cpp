/*
 * Checks how an intro script is read from JSON, first as text through Parse and then as a file
 * through Load. Parse refuses a bad script and names the offending field in its error, while Load
 * logs that error and hands back the built-in script. Comparisons with IntroScript::Default tie
 * the shipped file to the script in the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"
#include "lessons/intro/IntroScript.h"

using ProjectNembra::IntroScript;

namespace {

TEST(IntroScript, TheShippedScriptReadsCleanlyAndIsTheBuiltInOne) {
    LogCapture log;
    const IntroScript shipped = IntroScript::Load(std::filesystem::path(NEMBRA_CONTENT_DIR) / "lessons" / "intro.json");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    const IntroScript builtIn = IntroScript::Default();
    EXPECT_EQ(shipped.captions, builtIn.captions);
    EXPECT_EQ(shipped.steps, builtIn.steps);
    // The comparisons above would still pass if file and code both lost a step; the fixed count
    // would not.
    ASSERT_EQ(shipped.steps.size(), 8u);
}

TEST(IntroScript, CaptionsLeftOutKeepTheirLineAndAStepWithoutTextHasNoCaption) {
    std::string error;
    const auto script = IntroScript::Parse(R"({"captions": {"text2": "Round and round"},
        "steps": [{"delay": 1, "text": "text2", "textFadeDelay": 2}, {"delay": 0, "text": ""}, {}]})",
                                           &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->captions[1], "Round and round");
    EXPECT_EQ(script->captions[0], IntroScript::Default().captions[0]);
    ASSERT_EQ(script->steps.size(), 3u);
    // The fields are delay, caption index and fade delay. Captions count from 0, so "text2"
    // becomes 1; an empty or absent text becomes -1, as the next two steps show.
    EXPECT_EQ(script->steps[0], (IntroScript::Step{1, 1, 2}));
    EXPECT_EQ(script->steps[1], (IntroScript::Step{0, -1, 0}));
    EXPECT_EQ(script->steps[2], (IntroScript::Step{0, -1, 0}));
}

struct Broken {
    std::string text;
    std::string error;  // a part of the message
};

class BrokenIntroScript : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenIntroScript, IsRefusedWithTheFieldNamed) {
    std::string error;
    EXPECT_FALSE(IntroScript::Parse(GetParam().text, &error));
    // Only a part of the message is looked for, so a table row can pin a whole phrase or just the
    // field's name.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

std::string ManySteps(std::size_t n) {
    std::string steps;
    // The comma goes before every entry but the first: 3 gives {"steps": [{},{},{}]}. Empty steps
    // are valid, so only their number can get the script refused.
    for (std::size_t i = 0; i < n; ++i) steps += i ? ",{}" : "{}";
    return R"({"steps": [)" + steps + "]}";
}

// Each row pairs a script with a part of its error. The last one has a single step more than
// kMaxSteps, the smallest number over the limit.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenIntroScript,
    ::testing::Values(Broken{"{", "parse"}, Broken{"[]", "object"}, Broken{"{}", "steps"},
                      Broken{R"({"steps": [], "music": 1})", "music"},
                      Broken{R"({"steps": [{"delay": -1}]})", "steps[0].delay: must be 0 or more"},
                      Broken{R"({"steps": [{}, {"textFadeDelay": -0.5}]})", "steps[1].textFadeDelay"},
                      Broken{R"({"steps": [{"delay": "soon"}]})", "steps[0].delay"},
                      Broken{R"({"steps": [{"delay": 1e9}]})", "more than a day"},
                      Broken{R"({"steps": [{"text": "text6"}]})", "steps[0].text: names no caption: \"text6\""},
                      Broken{R"({"steps": [{"caption": "text1"}]})", "steps[0].caption"},
                      Broken{R"({"steps": [7]})", "steps[0]"},
                      Broken{R"({"captions": {"text1": 3}, "steps": []})", "captions.text1"},
                      Broken{R"({"captions": {"title": "Hi"}, "steps": []})", "captions.title"},
                      Broken{ManySteps(IntroScript::kMaxSteps + 1), "steps"}));

class IntroScriptFile : public ::testing::Test {
protected:
    void SetUp() override { dir_ = MakeTestDataDir("nembra-intro-script"); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir_ / "intro.json";
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before the path is handed to Load.
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path dir_;
};

TEST_F(IntroScriptFile, AMissingOrBrokenFileIsLoggedWithItsNameAndTheBuiltInScriptPlays) {
    const IntroScript builtIn = IntroScript::Default();
    {
        LogCapture log;
        const IntroScript s = IntroScript::Load(dir_ / "nowhere.json");
        EXPECT_EQ(s.steps, builtIn.steps);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("nowhere.json"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("the built-in script plays"), std::string::npos) << log.errors[0];
    }
    {
        LogCapture log;
        // The first step is valid, yet it must not survive: one bad field makes the whole script
        // fall back, captions included.
        const IntroScript s = IntroScript::Load(Write(R"({"steps": [{"delay": 1}, {"delay": -2}]})"));
        EXPECT_EQ(s.steps, builtIn.steps);
        EXPECT_EQ(s.captions, builtIn.captions);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("intro.json: steps[1].delay"), std::string::npos) << log.errors[0];
    }
}

TEST_F(IntroScriptFile, AGoodFileIsTakenWhole) {
    LogCapture log;
    const IntroScript s = IntroScript::Load(Write(R"({"steps": [{"delay": 2, "text": "text5"}]})"));
    EXPECT_TRUE(log.errors.empty());
    ASSERT_EQ(s.steps.size(), 1u);
    // "text5" is the last caption, index 4, and the fade delay left out becomes 0.
    EXPECT_EQ(s.steps[0], (IntroScript::Step{2, 4, 0}));
}

}  // namespace
