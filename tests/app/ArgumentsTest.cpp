// The command line read in-process: what is accepted, and what is refused with which message.
#include <gtest/gtest.h>

#include "app/Arguments.h"

using namespace nembra_app;

namespace {

// One command line sets seven options at once, so an option that took too many or too few
// arguments for its value would upset the ones after it. --help is not passed and has to stay
// false.
TEST(ArgumentsTest, ReadsEveryOption) {
    const ParsedArguments p = ParseArguments({"--headless", "--frames", "12", "--screenshot", "out.png", "--data-dir",
                                              "/tmp/d", "--content", "/tmp/c", "--verbose", "--scene", "Intro"});
    // Stops at a refusal and prints its message, since the field checks below would then say
    // nothing useful.
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.arguments.headless);
    EXPECT_EQ(p.arguments.frames, 12);
    EXPECT_EQ(p.arguments.screenshot, "out.png");
    EXPECT_EQ(p.arguments.dataDir, "/tmp/d");
    EXPECT_EQ(p.arguments.contentDir, "/tmp/c");
    EXPECT_TRUE(p.arguments.verbose);
    EXPECT_EQ(p.arguments.scene, "Intro");
    EXPECT_FALSE(p.arguments.help);
}

TEST(ArgumentsTest, NoArgumentsMeanAWindowUntilItCloses) {
    const ParsedArguments p = ParseArguments({});
    ASSERT_TRUE(p.ok());
    EXPECT_FALSE(p.arguments.headless);
    // -1 stands for no frame limit, which keeps it apart from 0, a limit that can be asked for.
    EXPECT_EQ(p.arguments.frames, -1);
}

// Zero is the lowest count accepted; the table below has -5 refused.
TEST(ArgumentsTest, ZeroFramesIsAllowed) {
    const ParsedArguments p = ParseArguments({"--frames", "0"});
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.arguments.frames, 0);
}

// One row of the table: a command line, and the text its error has to contain.
struct Refused {
    std::vector<std::string> args;
    std::string message;  // a part of the error
};

class RefusedArgumentsTest : public ::testing::TestWithParam<Refused> {};

// Besides the text of its row, each error must point the user to --help.
TEST_P(RefusedArgumentsTest, AreRefusedWithAMessageThatNamesTheProblem) {
    const ParsedArguments p = ParseArguments(GetParam().args);
    ASSERT_FALSE(p.ok());
    EXPECT_NE(p.error.find(GetParam().message), std::string::npos) << p.error;
    EXPECT_NE(p.error.find("--help"), std::string::npos) << p.error;
}

// The --frames rows cover text, a negative number, trailing letters, an empty value and a number
// too large for a 32-bit int. A value left out altogether has a message of its own there, whereas
// an empty --content is reported as a folder that is needed. The last two rows show that an
// unknown option and a stray word get the same message.
INSTANTIATE_TEST_SUITE_P(Table, RefusedArgumentsTest,
                         ::testing::Values(Refused{{"--frames", "abc"}, "whole number, 0 or more, not \"abc\""},
                                           Refused{{"--frames", "-5"}, "not \"-5\""},
                                           Refused{{"--frames", "12x"}, "not \"12x\""},
                                           Refused{{"--frames", ""}, "not \"\""},
                                           Refused{{"--frames", "99999999999999"}, "not \"99999999999999\""},
                                           Refused{{"--frames"}, "--frames needs a number"},
                                           Refused{{"--screenshot"}, "--screenshot needs a file name"},
                                           Refused{{"--data-dir"}, "--data-dir needs a folder"},
                                           Refused{{"--content", ""}, "--content needs a folder"},
                                           Refused{{"--scene"}, "--scene needs a scene name"},
                                           Refused{{"--fullscreen"}, "unknown argument \"--fullscreen\""},
                                           Refused{{"--headless", "extra"}, "unknown argument \"extra\""}));

TEST(ArgumentsTest, HelpListsEveryOptionAndTheExitCodes) {
    const std::string usage = UsageText();
    for (const char* option : {"--headless", "--frames", "--screenshot", "--data-dir", "--content", "--verbose",
                               "--scene", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Scripts rely on the exit codes, so the help text has to explain the refusal code too.
    EXPECT_NE(usage.find("2 the command line was refused"), std::string::npos);
}

// rfind with a start position of 0 can match at the very beginning and nowhere else, which makes
// this a prefix test.
TEST(ArgumentsTest, VersionNamesTheProgram) { EXPECT_EQ(VersionText().rfind("nembra ", 0), 0u); }

}  // namespace
