// The palette choice: which list, which entries are acceptable, and what happens when the
// catalogue cannot satisfy the request.
#include <map>
#include <set>

#include "engine/platform/Random.h"
#include "themes/ThemeFixture.h"
#include "themes/palettes/ColorOrganizer.h"

using namespace ProjectNembra;

namespace {

// Each palette exists twice here, as a file and as a catalogue entry with the same id.
// RandomPalette chooses among the entries, and the palette it returns is loaded from the file.
class ColorOrganizerTest : public ThemeTest {
protected:
    // Writes a palette asset per id (dark ones for the dark list) and returns the catalogue.
    ColorOrganizer Catalogue(const std::vector<std::string>& light, const std::vector<std::string>& dark) {
        ColorOrganizer o;
        for (const auto& id : light) o.lightPalettes.push_back(Palette(id, false));
        for (const auto& id : dark) o.darkPalettes.push_back(Palette(id, true));
        return o;
    }
    ColorPath Palette(const std::string& id, bool isDark) {
        Write("palettes/" + id + ".json",
              std::string(R"({"id": ")") + id + R"(", "IsDark": )" + (isDark ? "true" : "false") + "}");
        return {id, "palettes/" + id + ".json"};
    }
    // Only the id is set, and no file is needed: the active palette is recognised by its id.
    static ColorPalette Active(const std::string& id) {
        ColorPalette p;
        p.id = id;
        return p;
    }
    // The ids drawn by many choices.
    std::multiset<std::string> Draws(ColorOrganizer& o, bool isDark, const ColorPalette* active,
                                     const std::vector<std::string>& ids, int n = 200) {
        std::multiset<std::string> seen;
        // The first argument is false, so isDark alone picks the list and the coin plays no part.
        for (int i = 0; i < n; ++i) seen.insert(o.RandomPalette(false, isDark, active, ids)->id);
        return seen;
    }
};

TEST_F(ColorOrganizerTest, NeverReturnsTheActivePaletteAndOnlyCompatibleOnes) {
    struct Case {
        const char* name;
        const char* active;  // nullptr = no active palette
        std::vector<std::string> acceptable;
        std::set<std::string> expected;
    };
    // "zz" is acceptable but not in the catalogue and must be ignored. "x" is active but not
    // listed, so it rules nothing out.
    const std::vector<Case> cases = {
        {"no constraint", nullptr, {}, {"a", "b", "c", "d"}},
        {"avoid active", "b", {}, {"a", "c", "d"}},
        {"compatible only", nullptr, {"c", "d", "zz"}, {"c", "d"}},
        {"compatible and not active", "c", {"c", "d"}, {"d"}},
        {"active not in the list", "x", {"a", "b"}, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case keeps one case's errors out of the next.
        ThemeLog log;
        ColorOrganizer o = Catalogue({}, {"a", "b", "c", "d"});
        ColorPalette active = Active(c.active ? c.active : "");
        auto seen = Draws(o, true, c.active ? &active : nullptr, c.acceptable);
        // Equality also requires each expected id to be drawn at least once. With four equally
        // likely ids, the chance that 200 draws miss a given one is 0.75 to the power of 200,
        // which is negligible.
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), c.expected);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

TEST_F(ColorOrganizerTest, FirstDrawIsAcceptedWithoutConstraints) {
    ColorOrganizer o = Catalogue({"l0", "l1", "l2", "l3", "l4"}, {"d0"});
    for (int seed = 1; seed <= 20; ++seed) {
        // Seeds twice with the same number: first to predict the draw, then to let the choice
        // repeat it. A further random call before the pick would break the match.
        engine::Random::InitState(seed);
        const int expected = engine::Random::Range(0, 5);
        engine::Random::InitState(seed);
        auto p = o.RandomPalette(false, false, nullptr, {});
        EXPECT_EQ(p->id, "l" + std::to_string(expected));
        // The chosen entry and the list it came from stay readable on the organizer after the
        // call.
        EXPECT_EQ(o.returnGCSafe.id, p->id);
        EXPECT_EQ(o.cursorPalettes, o.lightPalettes);
    }
}

TEST_F(ColorOrganizerTest, ListFollowsIsDarkOrTheCoin) {
    ColorOrganizer o = Catalogue({"light"}, {"dark"});
    EXPECT_EQ(o.RandomPalette(false, true, nullptr, {})->id, "dark");
    EXPECT_EQ(o.RandomPalette(false, false, nullptr, {})->id, "light");
    EXPECT_EQ(o.GetRandomPalette(true, "", {})->id, "dark");

    // The coin: above 0.5 takes the dark list.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const bool dark = engine::Random::Value() > 0.5f;
        engine::Random::InitState(seed);
        // isDark is passed as the opposite of the coin, so a result that followed the flag would
        // fail.
        EXPECT_EQ(o.RandomPalette(true, !dark, nullptr, {})->id, dark ? "dark" : "light");
    }
}

TEST_F(ColorOrganizerTest, GetRandomPaletteTreatsAnEmptyIdAsNoActivePalette) {
    ColorOrganizer o = Catalogue({}, {"a", "b"});
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(o.GetRandomPalette(true, "", {})->id);
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
    // With "a" active only "b" is left, so each draw must give it.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(o.GetRandomPalette(true, "a", {})->id, "b");
}

TEST_F(ColorOrganizerTest, SingleEntryListsEnd) {
    ColorOrganizer o = Catalogue({}, {"only"});
    {
        ThemeLog log;
        EXPECT_EQ(o.RandomPalette(false, true, nullptr, {})->id, "only");
        EXPECT_TRUE(log.errors.empty());
    }
    // The only entry is the active palette: the choice still ends, keeps it and says so.
    ThemeLog log;
    ColorPalette active = Active("only");
    EXPECT_EQ(o.RandomPalette(false, true, &active, {})->id, "only");
    // Naming the only entry as compatible must not change the outcome: it is still the active one
    // and is still returned.
    EXPECT_EQ(o.RandomPalette(false, true, &active, {"only"})->id, "only");
    EXPECT_TRUE(log.HasError("darkPalettes"));
}

// The wish to avoid the active palette is given up before the compatible list is. With "a" active
// and only "a" compatible, "a" is returned; if no compatible id is listed, that list is dropped
// and "a" is still avoided.
TEST_F(ColorOrganizerTest, UnsatisfiableRequestsRelaxInOrder) {
    ColorOrganizer o = Catalogue({}, {"a", "b", "c"});
    ColorPalette active = Active("a");
    {
        // The style's only compatible palette is the active one: it is kept.
        ThemeLog log;
        EXPECT_EQ(o.RandomPalette(false, true, &active, {"a"})->id, "a");
        EXPECT_FALSE(log.errors.empty());
    }
    {
        // None of the compatible ids is in the list: any other palette.
        ThemeLog log;
        auto seen = Draws(o, true, &active, {"x", "y"}, 60);
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), (std::set<std::string>{"b", "c"}));
        EXPECT_TRUE(log.HasError("compatible"));
    }
}

TEST_F(ColorOrganizerTest, EmptyListsFallBack) {
    {
        ThemeLog log;
        ColorOrganizer o = Catalogue({"day"}, {});
        // The light list stands in for the empty dark one, and the error names the list that was
        // empty.
        EXPECT_EQ(o.RandomPalette(false, true, nullptr, {})->id, "day");
        EXPECT_TRUE(log.HasError("darkPalettes"));
    }
    ThemeLog log;
    ColorOrganizer none;
    auto p = none.RandomPalette(true, false, nullptr, {});
    // Stops the test on null, because p is dereferenced below.
    ASSERT_NE(p, nullptr);
    // Compares pointers, so Fallback has to hand out the same shared object on each call.
    EXPECT_EQ(p, ColorPalette::Fallback());
    EXPECT_FALSE(p->circleColors.empty());
    EXPECT_TRUE(log.HasError("empty"));
}

TEST_F(ColorOrganizerTest, AnUnloadablePaletteFallsBackToTheFirstEntry) {
    ColorOrganizer o = Catalogue({}, {"first", "second"});
    o.darkPalettes.push_back({"missing", "palettes/missing.json"});
    // This file exists but breaks off inside the object, so it fails in parsing, whereas the
    // missing one fails in opening.
    Write("palettes/broken.json", "{ \"id\": \"broken\", ");
    o.darkPalettes.push_back({"broken", "palettes/broken.json"});
    ColorPalette second = Active("second");
    for (const char* bad : {"missing", "broken"}) {
        SCOPED_TRACE(bad);
        ThemeLog log;
        // Only the bad entry is acceptable.
        auto p = o.RandomPalette(false, true, &second, {bad});
        EXPECT_EQ(p->id, "first");
        EXPECT_TRUE(log.HasError(std::string(bad) + ".json"));
        // The organizer still holds the entry that was drawn, although the palette returned is
        // "first"; the two ids differ after a failed load.
        EXPECT_EQ(o.returnGCSafe.id, bad);
    }
    // The first entry is the bad one too: the built-in palette.
    ThemeLog log;
    ColorOrganizer bad;
    bad.lightPalettes.push_back({"missing", "palettes/missing.json"});
    EXPECT_EQ(bad.RandomPalette(false, false, nullptr, {}), ColorPalette::Fallback());
    EXPECT_TRUE(log.HasError("missing.json"));
}

TEST_F(ColorOrganizerTest, DrawsAreRoughlyUniformOverAcceptableEntries) {
    ColorOrganizer o = Catalogue({}, {"a", "b", "c", "d"});
    ColorPalette active = Active("d");
    std::map<std::string, int> count;
    // Three acceptable ids share 3000 draws, about 1000 each with a standard deviation near 26, so
    // 150 leaves ample room for chance. Passing a rejected "d" on to a neighbour would give that
    // one about 1500 and fail.
    for (int i = 0; i < 3000; ++i) ++count[o.RandomPalette(false, true, &active, {})->id];
    // count() looks without inserting, whereas count["d"] would add the key.
    EXPECT_EQ(count.count("d"), 0u);
    for (const char* id : {"a", "b", "c"}) EXPECT_NEAR(count[id], 1000, 150) << id;
}

}  // namespace
