// Style lookup by id, and loading assets from files: missing, broken and mismatched ones.
#include "themes/ThemeFixture.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyleOrganizer.h"

using namespace ProjectNembra;

namespace {

class SceneStyleOrganizerTest : public ThemeTest {
protected:
    // The id goes into both the file and the entry, so the two agree unless a test changes one of
    // them afterwards.
    StylePath Style(int id, const std::string& file, const std::string& name) {
        Write("styles/" + file + ".json", "{\"Id\": " + std::to_string(id) + ", \"DisplayName\": \"" + name + "\"}");
        StylePath e;
        e.id = id;
        e.DisplayName = name;
        e.path = "styles/" + file + ".json";
        return e;
    }
};

TEST_F(SceneStyleOrganizerTest, LookupTakesTheFirstMatchOrTheFirstEntry) {
    ThemeLog log;
    SceneStyleOrganizer o;
    // Two entries share id 5, and the lookup must stop at the earlier one. Ids 9 and -1 match
    // nothing and give the entry at index 0.
    o.sceneStyles = {Style(0, "zero", "Zero"), Style(5, "five", "Five"), Style(5, "five-again", "Five again")};
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{0, "Zero"}, Case{5, "Five"}, Case{9, "Zero"}, Case{-1, "Zero"}}) {
        EXPECT_EQ(o.Get(c.id)->DisplayName, c.name) << c.id;
        EXPECT_EQ(o.GetReadOnly(c.id).DisplayName, c.name) << c.id;
    }
    EXPECT_TRUE(log.errors.empty());  // an unknown id is not an error
}

TEST_F(SceneStyleOrganizerTest, GetLoadsAnewEveryTime) {
    SceneStyleOrganizer o;
    o.sceneStyles = {Style(0, "zero", "Zero")};
    auto first = o.Get(0);
    // Rewriting the file changes the next Get but not the style already handed out, so nothing is
    // cached and each result stands on its own.
    Write("styles/zero.json", R"({"Id": 0, "DisplayName": "Changed"})");
    EXPECT_EQ(first->DisplayName, "Zero");
    EXPECT_EQ(o.Get(0)->DisplayName, "Changed");
}

TEST_F(SceneStyleOrganizerTest, BrokenStylesFallBackToTheFirstEntryThenTheBuiltInStyle) {
    SceneStyleOrganizer o;
    o.sceneStyles = {Style(0, "zero", "Zero"), Style(1, "one", "One")};
    Write("styles/one.json", "[1, 2");
    StylePath missing;
    missing.id = 2;
    missing.path = "styles/nowhere.json";
    o.sceneStyles.push_back(missing);
    // Id 1 has a file that does not parse and id 2 has no file; both end on the first entry, with
    // the failing path in the log.
    for (int id : {1, 2}) {
        ThemeLog log;
        EXPECT_EQ(o.Get(id)->DisplayName, "Zero") << id;
        EXPECT_TRUE(log.HasError(id == 1 ? "styles/one.json" : "styles/nowhere.json")) << id;
    }

    ThemeLog log;
    // The fallback goes by position, not by id. With the broken entry at index 0, Get(1) fails,
    // retries that same entry and ends on the built-in style, although "Zero" would load from
    // index 1.
    std::swap(o.sceneStyles[0], o.sceneStyles[1]);  // the broken one first
    EXPECT_EQ(o.Get(1), SceneStyle::Fallback());
    EXPECT_GE(SceneStyle::Fallback()->StringElements.size(), 10u);

    SceneStyleOrganizer empty;
    EXPECT_EQ(empty.Get(0), SceneStyle::Fallback());
    EXPECT_EQ(empty.GetReadOnly(3).DisplayName, SceneStyle::Fallback()->DisplayName);
    EXPECT_TRUE(log.HasError("empty"));
}

TEST_F(SceneStyleOrganizerTest, AMismatchedIdIsLogged) {
    ThemeLog log;
    SceneStyleOrganizer o;
    o.sceneStyles = {Style(3, "three", "Three")};
    // The entry now says 4 while its file says 3. The lookup goes by the entry, and the style is
    // still returned with the file's id; the mismatch is only logged.
    o.sceneStyles[0].id = 4;
    EXPECT_EQ(o.Get(4)->Id, 3);
    EXPECT_TRUE(log.HasError("styles/three.json"));
}

TEST_F(SceneStyleOrganizerTest, BrokenFilesLogTheirNameAndGiveNothing) {
    // 60000 nested arrays far exceed the limit of 64, and a parser that recursed without a limit
    // could exhaust the stack. The string must outlive the table below, which keeps a pointer to
    // its characters.
    const std::string deep = "{\"id\": " + std::string(60000, '[') + std::string(60000, ']') + "}";
    struct Case {
        const char* file;
        const char* text;  // nullptr: no file at all
        const char* message;
    };
    const Case cases[] = {
        {"palettes/absent.json", nullptr, "not found"},
        {"palettes/cut.json", "{\"id\": \"cut\", \"IsDark\": tr", "not valid JSON"},
        {"palettes/list.json", "[\"#FFFFFF\"]", "must be a JSON object"},
        {"palettes/typo.json", "{\"id\": \"typo\", \"Id\": 3, \"backgroundFromColour\": \"#000000\"}",
         "unknown field \"backgroundFromColour\""},
        {"palettes/kind.json", "{\"id\": \"kind\", \"Id\": 3, \"IsDark\": \"yes\", \"Bloom\": 1}", "refused"},
        {"palettes/deep.json", deep.c_str(), "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.text) Write(c.file, c.text);
        ThemeLog log;
        // Both loaders read the same text into one log, so each must return null, while the
        // expected message may come from either of them.
        EXPECT_EQ(ColorPalette::Load(c.file), nullptr);
        EXPECT_EQ(SceneStyle::Load(c.file), nullptr);
        ASSERT_FALSE(log.errors.empty());
        EXPECT_TRUE(log.HasError(c.file));
        EXPECT_TRUE(log.HasError(c.message));
    }
    ThemeLog log;
    // Catalogues come back by value, so a failed load gives empty lists and not a null pointer.
    EXPECT_TRUE(ColorOrganizer::Load("catalogues/none.json").darkPalettes.empty());
    EXPECT_TRUE(SceneStyleOrganizer::Load("catalogues/none.json").sceneStyles.empty());
    EXPECT_TRUE(log.HasError("catalogues/none.json"));
    EXPECT_EQ(ColorPalette::Load(""), nullptr);
}

TEST_F(SceneStyleOrganizerTest, ResourcePathsMayOmitTheExtension) {
    Write("palettes/plain.json", R"({"id": "plain"})");
    // The path has no ".json", yet the file written above with that extension is the one loaded.
    auto p = ColorPalette::Load("palettes/plain");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, "plain");
}

}  // namespace
