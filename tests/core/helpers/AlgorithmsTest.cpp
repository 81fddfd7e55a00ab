/*
 * Checks the helper templates and functions of Algorithms, and Program::Index, mostly through
 * tables of inputs and expected results. Tests that touch stored scores, scenes or links use the
 * clean world that CoreTest sets up for each of them. Where a helper reports bad input, a
 * LogCapture counts or searches the errors, so both the value returned and the logging are pinned.
 * Scene loads and object destruction are checked after Engine::Step, since that is what carries
 * them out.
 */
#include <climits>
#include <memory>
#include <set>

#include "../CoreFixture.h"
#include "core/helpers/Algorithms.h"
#include "core/helpers/Program.h"

using namespace ZelkoraAddOns;
using engine::Color;
using ProjectNembra::ColorMode;
using ProjectNembra::Level;
using ProjectNembra::ScreenMode;

namespace {

// Adds nothing to CoreTest; it gives these tests a suite name of their own.
class AlgorithmsTest : public CoreTest {};

// The fields the satellite helpers read, as the player's satellites carry them.
struct Satellite {
    bool isPulling = false;
    engine::Vec2 forceDir;
};

// A style decoration, as the helpers see it.
struct Decoration {
    int sprite = 0;
    std::string linkedTo;
};

// Lets the table of durations below give plain numbers of seconds.
std::string Seconds(std::int64_t s) { return Algorithms::ToReadableString(std::chrono::seconds(s)); }

}  // namespace

// ---- satellites ----

TEST_F(AlgorithmsTest, CountAndForceSumReadThePullingSatellitesAndSkipEmptyEntries) {
    // a and c are pulling and b is not, so the count is 2 and the forces add up to (1, 0) + (0, 2)
    // = (1, 2).
    Satellite a{true, {1, 0}}, b{false, {}}, c{true, {0, 2}};
    std::vector<Satellite*> list = {&a, nullptr, &b, &c};
    EXPECT_EQ(Algorithms::Count(list), 2);
    EXPECT_EQ(Algorithms::c, 2);
    EXPECT_EQ(Algorithms::SumOfActiveForces(list), engine::Vec2(1, 2));
    // The sum is also left in this static, equal to the value just returned.
    EXPECT_EQ(Algorithms::_SumOfActiveForces, engine::Vec2(1, 2));

    // The helpers take a list of values as well as a list of pointers, and an empty one gives
    // zero.
    std::vector<Satellite> none;
    EXPECT_EQ(Algorithms::Count(none), 0);
    EXPECT_EQ(Algorithms::SumOfActiveForces(none), engine::Vec2());
}

// ---- best scores ----

TEST_F(AlgorithmsTest, GetOnAnEmptyScoreListAddsTheLevelAndStoresExactlyThatEntry) {
    std::vector<LevelScore> l = Database::ScoreOfLevel();
    ASSERT_TRUE(l.empty());
    // A level without an entry gets one with a score of 0, and this lookup changes both the list
    // passed in and the stored one.
    EXPECT_EQ(Algorithms::Get(l, 4), (LevelScore{4, 0}));
    EXPECT_EQ(l, (std::vector<LevelScore>{{4, 0}}));
    Database::ClearCache();  // read it back from its file
    EXPECT_EQ(Database::ScoreOfLevel(), (std::vector<LevelScore>{{4, 0}}));
}

TEST_F(AlgorithmsTest, GetOfAKnownLevelReturnsItsEntryAndStoresNothing) {
    // Level 2 appears twice and the first entry wins, so the score is 50 and not 99.
    std::vector<LevelScore> l = {{2, 50}, {3, 70}, {2, 99}};
    EXPECT_EQ(Algorithms::Get(l, 2), (LevelScore{2, 50}));
    EXPECT_EQ(l.size(), 3u);
    // Nothing is written when the entry exists: the database stays empty although the list in
    // memory has three entries.
    EXPECT_TRUE(Database::ScoreOfLevel().empty());
}

TEST_F(AlgorithmsTest, SetChangesEveryEntryOfTheLevelOnlyAndStoresTheList) {
    // Both entries of level 1 change, unlike Get, which stops at the first.
    std::vector<LevelScore> l = {{1, 10}, {2, 20}, {1, 30}};
    Algorithms::Set(l, 1, 55);
    const std::vector<LevelScore> expected = {{1, 55}, {2, 20}, {1, 55}};
    EXPECT_EQ(l, expected);
    EXPECT_EQ(Database::ScoreOfLevel(), expected);

    Algorithms::Set(l, 9, 5);  // no entry for level 9: none is made
    EXPECT_EQ(l, expected);
}

// The limit is exclusive: with 3, levels 1 and 2 give 10 + 20 = 30 and level 3's own 40 is left
// out. Without a limit the sum is 10 + 20 + 40 + 80 = 150.
TEST_F(AlgorithmsTest, SumAddsAllBestScoresOrThoseOfTheLevelsBelowALimit) {
    const std::vector<LevelScore> l = {{1, 10}, {2, 20}, {3, 40}, {5, 80}};
    EXPECT_EQ(Algorithms::Sum(l), 150);
    EXPECT_EQ(Algorithms::Sum(l, 3), 30);
    EXPECT_EQ(Algorithms::Sum(l, 1), 0);
    EXPECT_EQ(Algorithms::Sum({}), 0);
}

// ---- levels and scenes ----

TEST_F(AlgorithmsTest, LevelLookupComparesTheSceneNameExactly) {
    struct Row {
        std::string id;
        bool matches7;
    };
    for (const Row& row : std::vector<Row>{{"Level7", true},
                                           {"level7", false},
                                           {"LEVEL7", false},
                                           {"Level07", false},
                                           {"Level 7", false},
                                           {"Level70", false},
                                           {"Level7 ", false}}) {
        SCOPED_TRACE(row.id);
        // Level 7 is found by the scene name "Level7", not by the first field, which is 6 here. A
        // different case, a leading zero, a space or a further digit is enough to miss it.
        const std::vector<Level> l = {{0, "Level1", "One"}, {6, row.id, "Seven"}};
        EXPECT_EQ(Algorithms::Has(l, 7), row.matches7);
        // The result points into the list itself, or is null when no name matches, so the list
        // must outlive it.
        EXPECT_EQ(Algorithms::Get(l, 7), row.matches7 ? &l[1] : nullptr);
    }
    // With two entries of the same scene name the first one is returned.
    const std::vector<Level> twice = {{1, "Level2", "first"}, {2, "Level2", "second"}};
    EXPECT_EQ(Algorithms::Get(twice, 2)->DisplayName, "first");
}

TEST_F(AlgorithmsTest, LevelScenesLoadAdditivelyAndUnloadWithTheirCallbacks) {
    engine::SceneManager::CreateScene("MainMenu");
    // Registers a build function, so the scene can be loaded by name without a file.
    engine::SceneManager::Register("Level3", [](engine::Scene& s) { engine::Object::Create("board", &s); });
    const Level level{2, "Level3", "Three"};
    std::vector<std::string> done;
    Algorithms::Load(level,
                     [&](engine::AsyncOperation& op) { done.push_back("load " + std::to_string(op.Succeeded())); });
    // Load starts the operation and returns; the scene counts as loaded only after the next step,
    // which also runs the callback.
    EXPECT_FALSE(Algorithms::IsLoaded("Level3"));
    engine::Engine::Step();
    EXPECT_EQ(done, (std::vector<std::string>{"load 1"}));
    EXPECT_TRUE(Algorithms::IsLoaded("Level3"));
    EXPECT_TRUE(Algorithms::IsLoaded("MainMenu"));  // additive: the menu stays
    // The name has to match exactly here too, in case and without an extension.
    EXPECT_FALSE(Algorithms::IsLoaded("level3"));
    EXPECT_FALSE(Algorithms::IsLoaded("Level3.scene"));

    // Unloading is deferred to the next step in the same way and has a callback of its own.
    Algorithms::Unload(level,
                       [&](engine::AsyncOperation& op) { done.push_back("unload " + std::to_string(op.Succeeded())); });
    engine::Engine::Step();
    EXPECT_EQ(done.back(), "unload 1");
    EXPECT_FALSE(Algorithms::IsLoaded("Level3"));

    Algorithms::LoadAsyncScene("Level3", {});  // no callback is fine
    engine::Engine::Step();
    EXPECT_TRUE(Algorithms::IsLoaded("Level3"));
}

// ---- per-style counters ----

TEST_F(AlgorithmsTest, IncreaseAppendsANewKeyThenCountsUp) {
    std::vector<SkinEarning> l = {{1, 5}};
    // Key 3 has no entry, so one is appended with a count of 1 and key 1 keeps its 5.
    EXPECT_EQ(Algorithms::Increase(l, 3), (std::vector<SkinEarning>{{1, 5}, {3, 1}}));
    // The helper returns the list it was given, not a copy. This call also counts, which is why
    // key 3 stands at 2 below.
    EXPECT_EQ(&Algorithms::Increase(l, 3), &l);
    EXPECT_EQ(l, (std::vector<SkinEarning>{{1, 5}, {3, 2}}));
    EXPECT_EQ(Algorithms::Get(l, 3), 2);
    // An unknown key reads as 0 and, unlike Increase, the lookup adds no entry.
    EXPECT_EQ(Algorithms::Get(l, 4), 0);
    EXPECT_TRUE(Algorithms::Has(l, 1));
    EXPECT_FALSE(Algorithms::Has(l, 4));

    // Each entry with the key goes up by one: 1 becomes 2 and 7 becomes 8.
    std::vector<SkinEarning> twice = {{2, 1}, {2, 7}};
    Algorithms::Increase(twice, 2);
    EXPECT_EQ(twice, (std::vector<SkinEarning>{{2, 2}, {2, 8}}));
    EXPECT_EQ(Algorithms::Get(twice, 2), 2);  // the first entry's value
}

// ---- random picks ----

TEST_F(AlgorithmsTest, RandOfAnEmptyListLogsAndGivesADefault) {
    LogCapture log;
    EXPECT_EQ(Algorithms::Rand(std::vector<int>{}), 0);
    EXPECT_EQ(Algorithms::Rand(std::vector<std::string>{}), "");
    EXPECT_EQ(Algorithms::Rand(std::vector<std::string>{}, std::vector<std::string>{"a"}), "");
    // One error for each of the three calls, the one with exclusions included.
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(AlgorithmsTest, RandReachesEveryElement) {
    const std::vector<int> l = {1, 2, 3, 4};
    std::set<int> seen;
    // With four equally likely values, the chance that a given one stays unseen in 200 draws is
    // 0.75 to the power of 200, far too small to matter.
    for (int i = 0; i < 200; ++i) seen.insert(Algorithms::Rand(l));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// Empty strings are passed over like excluded ones. With A and C excluded, B and D are left.
TEST_F(AlgorithmsTest, RandWithExclusionsNeverPicksAnExcludedOrEmptyElement) {
    const std::vector<std::string> letters = {"A", "", "B", "C", "", "D"};
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) seen.insert(Algorithms::Rand(letters, std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(seen, (std::set<std::string>{"B", "D"}));

    seen.clear();
    // A single value can be given in place of a list of exclusions.
    for (int i = 0; i < 300; ++i) seen.insert(Algorithms::Rand(letters, std::string("B")));
    EXPECT_EQ(seen, (std::set<std::string>{"A", "C", "D"}));

    // Colours are compared by value.
    const std::vector<Color> colours = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Algorithms::Rand(colours, std::vector<Color>{Color(1, 0, 0), Color(0, 0, 1)}), Color(0, 1, 0));

    // Empty sprite references are redrawn.
    auto sprite = std::make_shared<int>(7);
    // One real reference stands between two null ones, so each draw has to end at that one.
    const std::vector<std::shared_ptr<int>> sprites = {nullptr, sprite, nullptr};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Algorithms::Rand(sprites, std::vector<std::shared_ptr<int>>{nullptr}), sprite);
}

// An empty list of exclusions turns off the skipping of empty elements as well: the empty string
// is a valid pick here and logs nothing.
TEST_F(AlgorithmsTest, RandWithoutExclusionsIsAPlainPickThatMayBeEmpty) {
    const std::vector<std::string> l = {"", ""};
    LogCapture log;
    EXPECT_EQ(Algorithms::Rand(l, std::vector<std::string>{}), "");
    EXPECT_TRUE(log.errors.empty());
}

// The rows leave nothing to pick in three ways: all excluded, all empty, and a mixture of both.
// The helper must still return instead of drawing for ever.
TEST_F(AlgorithmsTest, RandWithNothingLeftToPickEndsWithAPlainPickAndLogs) {
    struct Row {
        std::vector<std::string> l;
        std::vector<std::string> excluded;
    };
    for (const Row& row : std::vector<Row>{{{"A", "B"}, {"A", "B"}}, {{"", ""}, {"X"}}, {{"A", "", "A"}, {"A"}}}) {
        LogCapture log;
        const std::string picked = Algorithms::Rand(row.l, row.excluded);
        // The fallback ignores the exclusions but still takes an element of the list.
        EXPECT_NE(std::find(row.l.begin(), row.l.end(), picked), row.l.end());
        EXPECT_TRUE(log.HasError("empty or excluded"));
    }
    LogCapture log;
    // The excluded 5 comes back because the list holds nothing else, and the call logs a single
    // error.
    EXPECT_EQ(Algorithms::Rand(std::vector<int>{5, 5}, 5), 5);
    EXPECT_EQ(log.errors.size(), 1u);
}

// ---- arrays ----

TEST_F(AlgorithmsTest, GetWrapsAnIndexOnceAndGivesADefaultBeyondThat) {
    // With five elements the accepted indexes run from -5 to 9: 5 wraps to 0, 9 to 4 and -1 to 4.
    // Outside that range, as with 10 or -6, the result is a default value and one logged error.
    // The two extremes of int check that the range test itself holds there.
    const std::vector<int> five = {10, 11, 12, 13, 14};
    struct Row {
        int index;
        int expected;
        bool error;
    };
    for (const Row& row : std::vector<Row>{{0, 10, false},
                                           {4, 14, false},
                                           {5, 10, false},
                                           {9, 14, false},
                                           {-1, 14, false},
                                           {-5, 10, false},
                                           {10, 0, true},
                                           {-6, 0, true},
                                           {INT_MAX, 0, true},
                                           {INT_MIN, 0, true}}) {
        SCOPED_TRACE(row.index);
        LogCapture log;
        EXPECT_EQ(Algorithms::Get(five, row.index), row.expected);
        EXPECT_EQ(log.errors.size(), row.error ? 1u : 0u);
    }
    // An empty array has no valid index, not even 0.
    LogCapture log;
    EXPECT_EQ(Algorithms::Get(std::vector<std::string>{}, 0), "");
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(AlgorithmsTest, AddMakesANewArrayOneLonger) {
    const std::vector<int> a = {1, 2};
    EXPECT_EQ(Algorithms::Add(a, 3), (std::vector<int>{1, 2, 3}));
    // The source keeps its two elements; the longer array is a separate one.
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(Algorithms::Add(std::vector<int>{}, 9), (std::vector<int>{9}));
}

TEST_F(AlgorithmsTest, RotateMovesElementsTowardTheEndForPositiveCounts) {
    struct Row {
        int count;
        std::vector<int> expected;
    };
    // Counts are taken modulo the length: 7 acts as 2, and -7 as -2. INT_MIN is -2147483648, whose
    // remainder by 5 is -3, the same turn as 2. It is in the table because its positive
    // counterpart does not fit in an int, so negating it would overflow.
    for (const Row& row : std::vector<Row>{{0, {1, 2, 3, 4, 5}},
                                           {1, {5, 1, 2, 3, 4}},
                                           {2, {4, 5, 1, 2, 3}},
                                           {-1, {2, 3, 4, 5, 1}},
                                           {5, {1, 2, 3, 4, 5}},
                                           {7, {4, 5, 1, 2, 3}},
                                           {-7, {3, 4, 5, 1, 2}},
                                           {INT_MIN, {4, 5, 1, 2, 3}}}) {
        SCOPED_TRACE(row.count);
        std::vector<int> a = {1, 2, 3, 4, 5};
        Algorithms::Rotate(a, row.count);
        EXPECT_EQ(a, row.expected);
    }
    // A single element stays where it is, and an empty array must not reach a division by its
    // length of 0.
    std::vector<int> one = {1}, none;
    Algorithms::Rotate(one, 3);
    Algorithms::Rotate(none, 3);
    EXPECT_EQ(one, std::vector<int>{1});
    EXPECT_TRUE(none.empty());
}

TEST_F(AlgorithmsTest, NextStepsThroughDeclaredValuesInAscendingOrderAndWraps) {
    struct Row {
        int from;
        ColorMode to;
    };
    // Steps 1 to 3 lead to the next mode and 4 wraps round to Dark. The inputs 0 and 9, which no
    // step leads to by value, go to Dark as well.
    for (const Row& row : std::vector<Row>{{1, ColorMode::Light},
                                           {2, ColorMode::Random},
                                           {3, ColorMode::Auto},
                                           {4, ColorMode::Dark},
                                           {0, ColorMode::Dark},
                                           {9, ColorMode::Dark}}) {
        SCOPED_TRACE(row.from);
        EXPECT_EQ(Algorithms::Next(static_cast<ColorMode>(row.from)), row.to);
    }
    // Declared Dark, Light, Undefined: the walk is by value, so Undefined (0) comes first.
    EXPECT_EQ(Algorithms::Next(ScreenMode::Light), ScreenMode::Undefined);
    // From 0 the next higher value is Dark, which closes the circle with the line above.
    EXPECT_EQ(Algorithms::Next(ScreenMode::Undefined), ScreenMode::Dark);
}

TEST_F(AlgorithmsTest, SetValueUpdatesEveryElementInOrder) {
    std::vector<int> items = {1, 2, 3};
    std::vector<int> order;
    // The callback takes each element by reference, so its change lands in the list. The values
    // are recorded before they are multiplied, which shows the order of the visits.
    auto& same = Algorithms::SetValue(items, [&](int& v) {
        order.push_back(v);
        v *= 10;
    });
    // The returned reference is the same list, so calls can be chained.
    EXPECT_EQ(&same, &items);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(items, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Algorithms::GetAllInstances(items), items);
}

TEST_F(AlgorithmsTest, GetByKeyFindsTheFirstDecorationLinkedToTheKey) {
    const std::vector<Decoration> list = {{1, "hat"}, {2, "eye"}, {3, "hat"}};
    // Entries 0 and 2 are both linked to "hat"; the first is returned, as a pointer into the list.
    EXPECT_EQ(Algorithms::GetByKey(list, std::string("hat")), &list[0]);
    EXPECT_EQ(Algorithms::GetByKey(list, std::string("tail")), nullptr);

    Decoration eye{4, "eye"};
    // A list of pointers works too: the null entry is skipped and the stored pointer comes back as
    // it is.
    const std::vector<const Decoration*> pointers = {nullptr, &eye};
    EXPECT_EQ(Algorithms::GetByKey(pointers, std::string("eye")), &eye);
}

// ---- components ----

TEST_F(AlgorithmsTest, IsValidIsFalseOnceTheComponentsObjectIsDestroyed) {
    engine::SceneManager::CreateScene("Main");
    engine::Object* o = engine::Object::Create("orbit");
    engine::Handle<engine::Component> comp(o->AddComponent<engine::Component>());
    EXPECT_TRUE(Algorithms::IsValid(comp));
    engine::Object::Destroy(o);
    // The step lets the destruction take effect before the handle is asked again.
    engine::Engine::Step();
    EXPECT_FALSE(Algorithms::IsValid(comp));
    // A handle that was never given a component is not valid either.
    EXPECT_FALSE(Algorithms::IsValid(engine::Handle<engine::Component>()));
}

// ---- colours and images ----

TEST_F(AlgorithmsTest, AlphaReplacesTheAlphaAndIsDarkReadsTheLuma) {
    EXPECT_EQ(Algorithms::Alpha(Color(0.2f, 0.4f, 0.6f, 0.5f), 0.25f), Color(0.2f, 0.4f, 0.6f, 0.25f));
    // The alpha is replaced and not multiplied: starting from 0, a product would stay 0.
    EXPECT_EQ(Algorithms::Alpha(Color(0.2f, 0.4f, 0.6f, 0.0f), 1.0f).a, 1.0f);
    EXPECT_TRUE(Algorithms::IsDark(Color::Black()));
    // Pure red counts as dark and pure green does not, so the limit lies between their lumas.
    EXPECT_TRUE(Algorithms::IsDark(Color(1, 0, 0)));   // 0.299
    EXPECT_FALSE(Algorithms::IsDark(Color(0, 1, 0)));  // 0.587
    EXPECT_FALSE(Algorithms::IsDark(Color::White()));
}

TEST_F(AlgorithmsTest, AverageColourTruncatesTheChannelMeansAndHasNoAlpha) {
    // Two pixels: red is (10 + 11) / 2 = 10.5 and becomes 10, green 20.5 becomes 20, and blue is
    // exactly 31. The alpha of the result is 0 although both pixels have 255.
    const PixelBuffer tex{2, 1, {10, 20, 30, 255, 11, 21, 32, 255}};
    EXPECT_EQ(Algorithms::AverageColorFromTexture(tex), (Color32{10, 20, 31, 0}));

    LogCapture log;
    EXPECT_EQ(Algorithms::AverageColorFromTexture(PixelBuffer{}), Color32{});
    // A 2 x 2 image needs 16 bytes and this one has 9. The two whole pixels are averaged, (100 +
    // 50) / 2 = 75, and the odd byte at the end is ignored.
    const PixelBuffer shortOfBytes{2, 2, {100, 100, 100, 255, 50, 50, 50, 255, 1}};
    EXPECT_EQ(Algorithms::AverageColorFromTexture(shortOfBytes), (Color32{75, 75, 75, 0}));
    EXPECT_EQ(log.errors.size(), 1u);  // the empty image is simply empty; the short one is damaged
}

// ---- text and links ----

TEST_F(AlgorithmsTest, MyEscapeURLPercentEscapesUtf8AndWritesSpacesAsPercent20) {
    struct Row {
        std::string in, out;
    };
    // Letters, digits and the four marks - _ . ~ stay as they are. Everything else is escaped byte
    // by byte, so the two UTF-8 bytes of the accented letter become %C3%A9. A plus sign must
    // become %2B, since some readers take a bare one for a space.
    for (const Row& row : std::vector<Row>{{"", ""},
                                           {"Stage Update", "Stage%20Update"},
                                           {"a+b", "a%2Bb"},
                                           {"AZaz09-_.~", "AZaz09-_.~"},
                                           {"x&y=z?#", "x%26y%3Dz%3F%23"},
                                           {"100%", "100%25"},
                                           {"caf\xC3\xA9", "caf%C3%A9"},
                                           {"line\nnext", "line%0Anext"},
                                           {"a@b.c/d", "a%40b.c%2Fd"}}) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(Algorithms::MyEscapeURL(row.in), row.out);
    }
}

TEST_F(AlgorithmsTest, SendEmailOpensAMailLinkWithEscapedSubjectAndBody) {
    Algorithms::SendEmail("makers@nembra.example", "Stage Update", "Level 21 & up?");
    ASSERT_EQ(urls->opened.size(), 1u);
    // The address keeps its @, while subject and body are escaped. An unescaped & in the body
    // would end it and begin another field.
    EXPECT_EQ(urls->opened[0], "mailto:makers@nembra.example?subject=Stage%20Update&body=Level%2021%20%26%20up%3F");
}

// ---- numbers and time ----

TEST_F(AlgorithmsTest, ToReadableStringNamesTheNonZeroParts) {
    struct Row {
        std::int64_t seconds;
        std::string text;
    };
    // Parts that are zero are left out, as the minutes are in "2 days, 2 hours, 5 seconds". 90061
    // is 86400 + 3600 + 60 + 1, one of each unit. The singular is used for 1 alone: -1 takes the
    // plural, and a negative duration carries the sign on each part.
    for (const Row& row : std::vector<Row>{{0, "0 seconds"},
                                           {1, "1 second"},
                                           {2, "2 seconds"},
                                           {60, "1 minute"},
                                           {61, "1 minute, 1 second"},
                                           {3600, "1 hour"},
                                           {3660, "1 hour, 1 minute"},
                                           {86400, "1 day"},
                                           {90061, "1 day, 1 hour, 1 minute, 1 second"},
                                           {2 * 86400 + 7200 + 5, "2 days, 2 hours, 5 seconds"},
                                           {-1, "-1 seconds"},
                                           {-90061, "-1 days, -1 hours, -1 minutes, -1 seconds"}}) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(Seconds(row.seconds), row.text);
    }
    // Fractions of a second are cut off and not rounded: 999 ms gives 0 and 1500 ms gives 1.
    EXPECT_EQ(Algorithms::ToReadableString(std::chrono::milliseconds(999)), "0 seconds");
    EXPECT_EQ(Algorithms::ToReadableString(std::chrono::milliseconds(1500)), "1 second");
    // Days are the largest unit, so 400 of them are not turned into months or years.
    EXPECT_EQ(Algorithms::ToReadableString(Algorithms::ToTimeSpan(3600 * 24 * 400)), "400 days");
}

TEST_F(AlgorithmsTest, TimeHelpersCountFromTheUnixEpoch) {
    EXPECT_EQ(Algorithms::ToTimeSpan(90), std::chrono::seconds(90));
    using namespace std::chrono;
    // The clock is read before and after the call, so the result can be checked against both
    // without a fixed time.
    const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const auto now = Algorithms::GetCurrentUnixTimestampMillis();
    const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    // A count in seconds instead of milliseconds would be about a thousand times too small and end
    // up below this bound.
    EXPECT_GT(now, 1'600'000'000'000LL);  // after September 2020
}

TEST_F(AlgorithmsTest, AbsOfTheMostNegativeIntSaturatesAndLogs) {
    EXPECT_EQ(Algorithms::Abs(-3), 3);
    EXPECT_EQ(Algorithms::Abs(-2.5), 2.5);
    EXPECT_EQ(Algorithms::Abs(-0.5f), 0.5f);
    LogCapture log;
    // The positive counterpart of INT_MIN is one more than INT_MAX and does not fit, so the result
    // stops at INT_MAX and the case is logged.
    EXPECT_EQ(Algorithms::Abs(INT_MIN), INT_MAX);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(AlgorithmsTest, ProgramIndexParsesTheTextFormOrLogsAndGivesZero) {
    using ProjectNembra::Program;
    // A number passes through unchanged; the text form accepts one sign and spaces around the
    // digits.
    EXPECT_EQ(Program::Index(42), 42);
    EXPECT_EQ(Program::Index(std::string("-3")), -3);
    EXPECT_EQ(Program::Index(std::string(" 8 ")), 8);
    EXPECT_EQ(Program::Index(std::string("+5")), 5);
    // The whole text has to be a number that fits: a fraction, a second sign, a trailing letter or
    // a value beyond int gives 0. Since "0" would also parse to 0, the logged error is what tells
    // the two apart.
    for (const char* bad : {"", "abc", "3.5", "+-5", "99999999999", "7x"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        EXPECT_EQ(Program::Index(std::string(bad)), 0);
        EXPECT_EQ(log.errors.size(), 1u);
    }
}
