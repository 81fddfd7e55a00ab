/*
 * Checks the front door for JSON text: its limits on depth and size, its optional comments and its
 * error messages. Parse and ReadFile give an empty result on failure and write the reason to the
 * string passed in. The limits are tried on both sides, with a text that just fits and one that is
 * a single step too large.
 */
#include "engine/resources/JsonInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kit/TestDataDir.h"

using engine::JsonInput;

namespace {

// A depth of 2 gives [[]].
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

struct Text {
    const char* name;
    std::string text;
    const char* error;  // a part of the expected message; empty when the text parses
};

class JsonInputText : public ::testing::TestWithParam<Text> {};

TEST_P(JsonInputText, ParsesOrSaysWhyNot) {
    std::string error;
    auto parsed = JsonInput::Parse(GetParam().text, &error);
    // An empty error in the table marks a text that has to parse.
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(parsed) << error;
    } else {
        EXPECT_FALSE(parsed);
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    }
}

// DeepObjects is not valid JSON, since its braces hold no keys, yet the depth is what gets
// reported: it is checked ahead of the syntax. In the text with 100 brackets an escaped quote
// comes before the closing one, so the depth count must follow escapes to know where the text
// ends.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonInputText,
    ::testing::Values(Text{"PlainValue", "3", ""}, Text{"AtTheDepthLimit", Nested(64), ""},
                      Text{"OneBeyondTheLimit", Nested(65), "nested deeper than 64 levels"},
                      Text{"SixtyThousandDeep", Nested(60000), "nested deeper than 64 levels"},
                      Text{"DeepObjects", std::string(100, '{') + std::string(100, '}'), "nested deeper"},
                      Text{"BracketsInsideTextsDoNotCount", "[\"" + std::string(100, '[') + "\\\"\"]", ""},
                      Text{"Broken", "{\"a\": ", "not valid JSON"}),
    [](const ::testing::TestParamInfo<Text>& i) { return std::string(i.param.name); });

TEST(JsonInput, CommentsOnlyWhenAsked) {
    // The line break ends the comment; without it the closing brace would be part of the comment.
    const std::string text = "{\"a\": 1 // one\n}";
    // Also shows that the error string may be left out.
    EXPECT_FALSE(JsonInput::Parse(text));
    auto parsed = JsonInput::Parse(text, nullptr, /*comments=*/true);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["a"], 1);
}

TEST(JsonInput, ReadFileSaysWhenTheFileIsMissingOrTooDeep) {
    const auto dir = MakeTestDataDir("nembra-json");
    std::string error;
    EXPECT_FALSE(JsonInput::ReadFile(dir / "none.json", &error));
    // Tells a missing file apart from one whose content is refused.
    EXPECT_EQ(error, "cannot open the file");
    std::ofstream(dir / "deep.json") << Nested(60000);
    EXPECT_FALSE(JsonInput::ReadFile(dir / "deep.json", &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
}

}  // namespace

namespace {

TEST(JsonInput, RefusesTextLargerThanTheLimitBeforeParsing) {
    // Spaces are allowed before a value, so this text is valid JSON and one byte over the limit:
    // its size is the sole reason to refuse it.
    std::string text(JsonInput::kMaxBytes, ' ');
    text += "1";
    std::string error;
    EXPECT_FALSE(JsonInput::Parse(text, &error));
    EXPECT_NE(error.find("larger than 64 MB"), std::string::npos) << error;
    // Dropping the 1 and turning the last space into a 1 makes a text of exactly kMaxBytes, the
    // largest one accepted.
    text.pop_back();
    text.back() = '1';
    EXPECT_TRUE(JsonInput::Parse(text));
}

}  // namespace
