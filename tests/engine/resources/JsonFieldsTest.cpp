/*
 * Checks the reader that takes typed fields out of a JSON object and reports errors with the full
 * path of the field. Read turns a small document into a Thing by asking for its fields one after
 * another, then calls Done, which refuses fields nobody asked for. One test checks the values and
 * defaults of a good document. The table holds broken ones, each with the path and a part of the
 * message its error must carry.
 */
#include "engine/resources/JsonFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::JsonFieldError;
using engine::JsonFields;
using nlohmann::json;

namespace {

// The initial values double as the defaults: Read passes the current value as the fallback for an
// optional field.
struct Thing {
    float size = 1;
    int count = 2;
    bool on = false;
    std::string name = "none";
    engine::Vec2 at;
    std::vector<engine::Vec2> outline;
    std::vector<float> travelTimes;
};

// A small document read the way the game's readers read theirs.
Thing Read(const json& root) {
    // The empty path marks the root, so top-level fields are named without a prefix. The limits
    // are 1000 for the size of a number and 4 for the length of a list.
    JsonFields o(root, "", {1000, 4});
    Thing t;
    t.size = o.Num("size", t.size);
    t.count = o.Int("count", t.count);
    t.on = o.Bool("on", t.on);
    t.name = o.Str("name", t.name);
    t.at = o.ReqPoint("at");
    t.outline = o.Points("outline");
    // The list is optional (false). The path handed to the callback already holds the index, as in
    // satellites[2], so a reader built on it names its fields in full.
    o.List("satellites", false, [&](const json& j, const std::string& path) {
        JsonFields s(j, path, o.Limits());
        t.travelTimes.push_back(s.ReqNum("travelTime"));
        // Must follow the last read of this object; a field read later would already have been
        // refused as unknown.
        s.Done();
    });
    o.Done();
    return t;
}

TEST(JsonFields, ReadsFieldsAndKeepsDefaults) {
    // "comment" is never asked for, yet Done lets it pass. The fields left out keep their
    // defaults.
    Thing t = Read(json::parse(R"({"at": [1, 2], "count": 5, "comment": "skipped",
                                   "satellites": [{"travelTime": 3}, {"travelTime": 4}]})"));
    EXPECT_EQ(t.size, 1);
    EXPECT_EQ(t.count, 5);
    EXPECT_EQ(t.name, "none");
    EXPECT_EQ(t.at, engine::Vec2(1, 2));
    EXPECT_EQ(t.travelTimes, (std::vector<float>{3, 4}));
}

// One broken document, the exact path its error must name and a part of the message.
struct Bad {
    const char* name;
    const char* text;
    const char* field;
    const char* message;
};

class JsonFieldsBad : public ::testing::TestWithParam<Bad> {};

TEST_P(JsonFieldsBad, NamesTheFullPathOfTheField) {
    try {
        Read(json::parse(GetParam().text));
        // Reached when nothing was thrown; without it a document accepted by mistake would pass
        // the test.
        FAIL() << "read without an error";
    } catch (const JsonFieldError& e) {
        EXPECT_EQ(e.field, GetParam().field);
        EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
        // rfind with position 0 tests whether the text starts with the path. For the root the path
        // is empty, so this holds for any text.
        EXPECT_EQ(std::string(e.what()).rfind(GetParam().field, 0), 0u) << e.what();
    }
}

// Each document breaks one rule and keeps "at" valid where it is not the point of the case. The
// entries in ListTooLong lack travelTime, yet the length is what gets reported: it is checked
// before the entries are read. UnknownNested has its typing error in the third entry, counted from
// 0 as satellites[2].
INSTANTIATE_TEST_SUITE_P(
    Table, JsonFieldsBad,
    ::testing::Values(Bad{"NotAnObject", "[]", "", "expected an object"},
                      Bad{"MissingRequired", "{}", "at", "required field is missing"},
                      Bad{"UnknownNested", R"({"at": [0, 0], "satellites": [{"travelTime": 1}, {"travelTime": 1},
                                 {"travelTime": 1, "travelTme": 2}]})",
                          "satellites[2].travelTme", "unknown field"},
                      Bad{"UnknownTop", R"({"at": [0, 0], "colour": 1})", "colour", "unknown field"},
                      Bad{"WrongKind", R"({"at": [0, 0], "on": 1})", "on", "expected true or false"},
                      Bad{"NotWhole", R"({"at": [0, 0], "count": 1.5})", "count", "expected a whole number"},
                      Bad{"WholeBeyondInt", R"({"at": [0, 0], "count": 3000000000})", "count", "out of range"},
                      Bad{"NumberBeyondBound", R"({"at": [0, 0], "size": 1001})", "size", "out of range"},
                      Bad{"PointBeyondBound", R"({"at": [0, 1e9]})", "at", "coordinate out of range"},
                      Bad{"ListTooLong", R"({"at": [0, 0], "satellites": [{}, {}, {}, {}, {}]})", "satellites",
                          "at most 4 entries"},
                      Bad{"PointsTooLong", R"({"at": [0, 0], "outline": [[0,0],[0,0],[0,0],[0,0],[0,0]]})", "outline",
                          "at most 4 points"}),
    [](const ::testing::TestParamInfo<Bad>& i) { return std::string(i.param.name); });

}  // namespace
