// Reading palettes, styles, sprites and catalogue entries from JSON: defaults for missing
// fields, the accepted forms, and bad values logged with the file's name.
#include "themes/ThemeFixture.h"
#include "themes/catalogue/AssetReader.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyle.h"
#include "themes/styles/SceneStyleOrganizer.h"

using namespace ProjectNembra;
using nlohmann::json;

namespace {

// A string that fails to parse fails the calling test and is named in the message, but the helper
// still returns, so later checks in that test go on with whatever c holds.
engine::Color Hex(const char* s) {
    engine::Color c;
    EXPECT_TRUE(engine::Color::FromHex(s, c)) << s;
    return c;
}

TEST(AssetJsonTest, PaletteDefaultsForMissingFields) {
    ThemeLog log;
    AssetReader reader("p.json");
    ColorPalette p = ColorPalette::FromJson(json{{"id", "bare"}}, reader);
    EXPECT_EQ(reader.ErrorCount(), 0);
    // The expectation comes from the constructor rather than from literals, so a reader default
    // that drifts from the member's own initial value fails here even for fields not listed below.
    ColorPalette expected;
    expected.id = "bare";
    EXPECT_EQ(p, expected);
    // The defaults that are not zero.
    EXPECT_EQ(p.BloomColor, engine::Color::White());
    EXPECT_EQ(p.BloomAmount, 1.0f);
    EXPECT_EQ(p.BloomDiffuse, 1.0f);
    EXPECT_FALSE(p.IsDark);
    EXPECT_EQ(p.UIColor, engine::Color::Clear());
    EXPECT_EQ(p.obstacleColors, ObstacleColor{});
    EXPECT_TRUE(p.circleColors.empty());
    EXPECT_TRUE(p.centerColors.empty());
}

TEST(AssetJsonTest, PaletteReadsEveryFieldAndRoundTrips) {
    AssetReader reader("p.json");
    // In these brace lists nlohmann::json makes an object when every element is a pair starting
    // with a string, and an array otherwise. That is why centerColors has one more pair of braces
    // than obstacleColors: it is an array holding one object.
    json j = {{"id", "x"},
              {"IsDark", true},
              {"UIColor", "#102030"},
              {"ErrorColor", {1.0, 0.5, 0.25}},
              {"BloomAmount", 2.5},
              {"SourceLut", "luts/warm.png"},
              {"_NoiseScale", {1, 2, 3, 4}},
              {"circleColors", {"#FF0000", "#00FF0080"}},
              {"centerColors", {{{"backgroundColor", "#FFFFFF"}, {"diamondColor", "#000000"}}}},
              {"obstacleColors", {{"DarkColor", "#111111"}, {"LightColor", "#EEEEEE"}}}};
    ColorPalette p = ColorPalette::FromJson(j, reader);
    EXPECT_EQ(reader.ErrorCount(), 0);
    EXPECT_TRUE(p.IsDark);
    EXPECT_EQ(p.UIColor, Hex("#102030"));
    // Three numbers are enough for a colour; the missing alpha becomes 1.
    EXPECT_EQ(p.ErrorColor, engine::Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(p.BloomAmount, 2.5f);
    EXPECT_EQ(p.SourceLut, "luts/warm.png");
    EXPECT_EQ(p._NoiseScale, (std::array<float, 4>{1, 2, 3, 4}));
    ASSERT_EQ(p.circleColors.size(), 2u);
    // Eight hex digits carry alpha last: 80 is 128, so alpha is 128 / 255, about 0.5.
    EXPECT_EQ(p.circleColors[1].a, 128 / 255.0f);
    ASSERT_EQ(p.centerColors.size(), 1u);
    EXPECT_EQ(p.centerColors[0].diamondColor, engine::Color::Black());
    EXPECT_EQ(p.obstacleColors.DarkColor, Hex("#111111"));
    // Only two of the shades are in the JSON. The others keep their clear default, and no error is
    // counted for them.
    EXPECT_EQ(p.obstacleColors.MediumDarkColor, engine::Color::Clear());

    // The second reader has a count of its own. Since unknown fields are logged as errors, a name
    // that ToJson writes and FromJson does not know would show up here as well as in the
    // comparison.
    AssetReader again("again.json");
    EXPECT_EQ(ColorPalette::FromJson(p.ToJson(), again), p);
    EXPECT_EQ(again.ErrorCount(), 0);
}

TEST(AssetJsonTest, BadPaletteValuesAreLoggedAndKeepDefaults) {
    ThemeLog log;
    AssetReader reader("palettes/bad.json");
    // Five different mistakes: text for a bool, a hex colour with five digits, text for a number,
    // a number inside a colour list, and a field name that the palette does not have.
    json j = {{"id", "bad"},
              {"IsDark", "yes"},
              {"UIColor", "#12345"},
              {"BloomAmount", "lots"},
              {"circleColors", {"#FF0000", 7, "#00FF00"}},
              {"backgroundFromColour", "#000000"}};
    ColorPalette p = ColorPalette::FromJson(j, reader);
    EXPECT_FALSE(p.IsDark);
    EXPECT_EQ(p.UIColor, engine::Color::Clear());
    EXPECT_EQ(p.BloomAmount, 1.0f);
    // A bad list entry is dropped and the rest close up: green moves from index 1 + 1 to index 1.
    // Unlike the single fields, the list does not go back to its default.
    EXPECT_EQ(p.circleColors, (std::vector<engine::Color>{Hex("#FF0000"), Hex("#00FF00")}));
    // One error for each mistake, so the list with the bad 7 counts once.
    EXPECT_EQ(reader.ErrorCount(), 5);
    for (const char* field : {"IsDark", "UIColor", "BloomAmount", "circleColors", "backgroundFromColour"})
        EXPECT_TRUE(log.HasError(field)) << field;
    // With a start position of 0, rfind can only match at the very beginning, so this checks for a
    // prefix: the name given to the reader, a colon and a space.
    for (const auto& line : log.errors) EXPECT_EQ(line.rfind("palettes/bad.json: ", 0), 0u) << line;
}

TEST(AssetJsonTest, StyleDefaultsForMissingFields) {
    AssetReader reader("s.json");
    SceneStyle s = SceneStyle::FromJson(json{{"Id", 4}}, reader);
    EXPECT_EQ(reader.ErrorCount(), 0);
    // Same approach as for palettes: only Id differs from a freshly constructed style.
    SceneStyle expected;
    expected.Id = 4;
    EXPECT_EQ(s, expected);
    // These two values are also what unusable enum input falls back to, as the next test shows.
    EXPECT_EQ(s.toEarn, EarnType::HIGH_SCORE);
    EXPECT_EQ(s.type, OrbitType::ColorTextSprite);
    EXPECT_TRUE(s.IsAdditionalFront);
    EXPECT_EQ(s.AdditionalAlphaCutout, 1.0f);
    EXPECT_FALSE(s.spriteShadow);
    EXPECT_TRUE(s.CompatiblePalettes.empty());
}

TEST(AssetJsonTest, StyleEnumsTakeNumbersOrNames) {
    // type and earn are json so that one table can hold integers, names, a bool and a fraction.
    struct Case {
        json type, earn;
        OrbitType t;
        EarnType e;
        int errors;
    };
    // Good input is the enumerator's number or its exact name. The number 7, an unknown name, a
    // bool and 1.5 are refused; each refusal adds one error and leaves the default, so the last
    // two rows count 2.
    const Case cases[] = {
        {2, 4, OrbitType::Sprite, EarnType::WATCH_VIDEO, 0},
        {"ColorSprite", "PLAYED_SKIN", OrbitType::ColorSprite, EarnType::PLAYED_SKIN, 0},
        {7, "NEVER", OrbitType::ColorTextSprite, EarnType::HIGH_SCORE, 2},
        {true, 1.5, OrbitType::ColorTextSprite, EarnType::HIGH_SCORE, 2},
    };
    for (const auto& c : cases) {
        ThemeLog log;
        // A new reader for each row keeps the errors of one row out of the next row's count. The
        // JSON has no Id, and the rows expecting 0 errors show that its absence is not reported.
        AssetReader reader("s.json");
        SceneStyle s = SceneStyle::FromJson(json{{"type", c.type}, {"toEarn", c.earn}}, reader);
        EXPECT_EQ(s.type, c.t) << c.type;
        EXPECT_EQ(s.toEarn, c.e) << c.earn;
        EXPECT_EQ(reader.ErrorCount(), c.errors) << c.type << " " << c.earn;
    }
}

TEST(AssetJsonTest, StyleSpritesDecorationsAndParallelLists) {
    ThemeLog log;
    AssetReader reader("s.json");
    // SpriteElements mixes the accepted forms: an object with a shape, a plain path to an image,
    // and a null. A null is no error for a single sprite, but inside this list it is dropped and
    // logged.
    json j = {
        {"type", "Sprite"},
        {"SpriteElements", {{{"name", "sun"}, {"shape", "circle"}, {"color", "#FFCC00"}}, "sprites/moon.png", nullptr}},
        {"SpriteDominantColors", {"#FFCC00"}},
        {"AdditionalSprites", {{{"sprite", "ring"}, {"localPosition", {0.5, -1}}, {"linkedTo", "sun"}}}},
        {"centerDiamond", "diamond"}};
    SceneStyle s = SceneStyle::FromJson(j, reader);
    ASSERT_EQ(s.SpriteElements.size(), 2u);  // the null entry is dropped
    EXPECT_EQ(s.SpriteElements[0].name, "sun");
    EXPECT_EQ(s.SpriteElements[0].color, Hex("#FFCC00"));
    EXPECT_EQ(s.SpriteElements[1].kind, SpriteDescription::Kind::Png);
    // Without a name of its own, an image sprite is called after its file, less folder and
    // extension: "sprites/moon.png" gives "moon".
    EXPECT_EQ(s.SpriteElements[1].name, "moon");
    ASSERT_EQ(s.AdditionalSprites.size(), 1u);
    // The nested sprite goes through the same short form: the bare word "ring" selects the shape.
    EXPECT_EQ(s.AdditionalSprites[0].sprite.shape, SpriteDescription::Shape::Ring);
    EXPECT_EQ(s.AdditionalSprites[0].localPosition, engine::Vec2(0.5f, -1));
    EXPECT_EQ(s.centerDiamond, SpriteDescription::MakeShape(SpriteDescription::Shape::Diamond));
    // One sprite dropped, and two sprites against one dominant colour.
    EXPECT_TRUE(log.HasError("SpriteElements"));
    EXPECT_TRUE(log.HasError("SpriteDominantColors"));
    EXPECT_EQ(reader.ErrorCount(), 2);
}

TEST(AssetJsonTest, SpriteDescriptionForms) {
    ThemeLog log;
    struct Case {
        json j;
        SpriteDescription::Kind kind;
        const char* name;
        int errors;
    };
    // An expected kind of None comes in two sorts. A null means that no sprite is wanted and logs
    // nothing, while 42 or an object with neither shape nor glyph is a mistake and counts one
    // error. An unknown shape word still gives a shape, and it keeps the word as its name.
    const Case cases[] = {
        {"ring", SpriteDescription::Kind::Shape, "ring", 0},
        {"art/fox.png", SpriteDescription::Kind::Png, "fox", 0},
        {{{"glyph", "Q"}}, SpriteDescription::Kind::Glyph, "Q", 0},
        {{{"shape", "polygon"}, {"sides", 8}, {"name", "octo"}}, SpriteDescription::Kind::Shape, "octo", 0},
        {nullptr, SpriteDescription::Kind::None, "", 0},
        {"", SpriteDescription::Kind::None, "", 0},
        {"hexagram", SpriteDescription::Kind::Shape, "hexagram", 1},  // unknown: a circle
        {{{"shape", "polygon"}, {"sides", 2}}, SpriteDescription::Kind::Shape, "polygon", 1},
        {{{"color", "#FFFFFF"}}, SpriteDescription::Kind::None, "", 1},
        {42, SpriteDescription::Kind::None, "", 1},
    };
    for (const auto& c : cases) {
        AssetReader reader("s.json");
        SpriteDescription d = SpriteDescription::FromJson(c.j, reader, "sprite");
        EXPECT_EQ(d.kind, c.kind) << c.j;
        EXPECT_EQ(d.name, c.name) << c.j;
        EXPECT_EQ(reader.ErrorCount(), c.errors) << c.j;
        // Only shapes read without an error are written and read back, which here means the ring
        // and the eight-sided polygon.
        if (c.kind == SpriteDescription::Kind::Shape && c.errors == 0) {
            AssetReader again("again.json");
            EXPECT_EQ(SpriteDescription::FromJson(d.ToJson(), again, "sprite"), d) << c.j;
        }
    }
    AssetReader reader("s.json");
    // The table compares kind and name only, so the substitutes are checked here: an unknown word
    // is drawn as a circle, and a polygon with 2 sides gets 3.
    EXPECT_EQ(SpriteDescription::FromJson("hexagram", reader, "x").shape, SpriteDescription::Shape::Circle);
    EXPECT_EQ(SpriteDescription::FromJson(json{{"shape", "polygon"}, {"sides", 2}}, reader, "x").sides, 3);
}

TEST(AssetJsonTest, CatalogueEntriesTakeDefaultsAndDropIncompleteOnes) {
    ThemeLog log;
    AssetReader reader("catalogues/styles.json");
    // Of the three entries only the first has both id and path. The second lacks its path and the
    // third its id, so one entry is kept and two errors are counted.
    json j = {{"sceneStyles", {{{"id", 3}, {"path", "styles/a.json"}}, {{"id", 4}}, {{"path", "styles/b.json"}}}}};
    SceneStyleOrganizer o = SceneStyleOrganizer::FromJson(j, reader);
    ASSERT_EQ(o.sceneStyles.size(), 1u);
    StylePath expected;
    expected.id = 3;
    expected.path = "styles/a.json";
    EXPECT_EQ(o.sceneStyles[0], expected);
    EXPECT_EQ(o.sceneStyles[0].toEarn, EarnType::HIGH_SCORE);
    EXPECT_EQ(reader.ErrorCount(), 2);

    AssetReader palettes("catalogues/palettes.json");
    // Palette ids are strings where style ids are numbers. The absent lightPalettes list is simply
    // empty; the single error belongs to the entry without a path.
    ColorOrganizer c = ColorOrganizer::FromJson(
        json{{"darkPalettes", {{{"id", "n"}, {"path", "palettes/n.json"}}, {{"id", "no-path"}}}}}, palettes);
    EXPECT_TRUE(c.lightPalettes.empty());
    ASSERT_EQ(c.darkPalettes.size(), 1u);
    EXPECT_EQ(c.darkPalettes[0], (ColorPath{"n", "palettes/n.json"}));
    EXPECT_EQ(palettes.ErrorCount(), 1);
}

TEST(AssetJsonTest, EditorCommands) {
    ColorPalette p;
    p.backgroundFromColor = Hex("#123456");
    p.circleColors = {Hex("#FF0000")};
    p.x();
    p.zzz();
    p.ttt();
    // Checked after all three calls: ContrastColor has taken the background colour, while
    // SuccessColor and ErrorColor have both taken the only circle colour.
    EXPECT_EQ(p.ContrastColor, Hex("#123456"));
    EXPECT_EQ(p.SuccessColor, Hex("#FF0000"));
    EXPECT_EQ(p.ErrorColor, Hex("#FF0000"));
    BoolRoutine r = p.GetColor(0.3f);
    // Current is read only after MoveNext has returned true. The routine yields one value, true,
    // and then ends.
    ASSERT_TRUE(r.MoveNext());
    EXPECT_TRUE(r.Current());
    EXPECT_FALSE(r.MoveNext());

    SceneStyle s;
    s.Chars();
    ASSERT_EQ(s.StringElements.size(), 26u);
    EXPECT_EQ(s.StringElements.front(), "A");
    EXPECT_EQ(s.StringElements.back(), "Z");
    s.CompatiblePalettes = {"a"};
    s.x();
    EXPECT_TRUE(s.CompatiblePalettes.empty());

    // Dominant colours: only Sprite styles, the mean of the pixels with alpha 1.
    auto texture = [](const SpriteDescription&) {
        // Two pixels side by side, four bytes each in the order red, green, blue, alpha: an opaque
        // red and a blue with alpha 10.
        return ZelkoraAddOns::PixelBuffer{2, 1, {255, 0, 0, 255, 0, 0, 255, 10}};
    };
    s.SpriteElements = {SpriteDescription::MakeShape(SpriteDescription::Shape::Circle)};
    // The green is a marker: the style still has its default type, so Dominant must leave it
    // untouched.
    s.SpriteDominantColors = {Hex("#00FF00")};
    s.Dominant(texture);
    EXPECT_EQ(s.SpriteDominantColors, std::vector<engine::Color>{Hex("#00FF00")});
    s.type = OrbitType::Sprite;
    s.Dominant(texture);
    ASSERT_EQ(s.SpriteDominantColors.size(), 1u);
    // Both pixels count equally, the nearly clear one too: red is (255 + 0) / 2 = 127 with the
    // half dropped, blue the same, and the result is opaque. The earlier green is replaced, not
    // added to.
    EXPECT_EQ(s.SpriteDominantColors[0], engine::Color(127 / 255.0f, 0, 127 / 255.0f, 1));
}

}  // namespace

namespace {

// Stands in for an orbit look: only the fields the capture reads.
struct LookStub {
    // The order of the fields matters, because the looks in the test below are filled by position.
    // Swapping two of the floats would still compile and quietly move the values.
    engine::Color primaryColor, shadowColor;
    float bloomAlphaCutout = 0, shadowAlpha = 0, lineAlphaCutout = 0;
};

TEST(AssetJsonTest, CaptureCommands) {
    ThemeLog log;
    ColorPalette p;
    p.id = "captured";
    const engine::Color red = Hex("#FF0000"), blue = Hex("#0000FF"), grey = Hex("#808080");
    // a and c share a colour, while b and c differ from a in their alphas. Taking the values from
    // a later look instead of the first would therefore fail the checks.
    LookStub a{red, grey, 0.3f, 0.4f, 0.1f}, b{blue, Hex("#000000"), 0.9f, 0.9f, 0.9f}, c{red, grey, 0, 0, 0};
    // The null entry is skipped. Circle colours are gathered in order without repeats, so red,
    // blue, red becomes red, blue; the shadow colour and the alphas come from a.
    p.SetActiveOrbits(std::vector<const LookStub*>{&a, nullptr, &b, &c});
    EXPECT_EQ(p.circleColors, (std::vector<engine::Color>{red, blue}));
    EXPECT_EQ(p.AdaptiveShadowColor, grey);
    EXPECT_EQ(p.bloomAlphaCutout, 0.3f);
    EXPECT_EQ(p.shadowAlpha, 0.4f);
    EXPECT_EQ(p.lineAlphaCutout, 0.1f);
    EXPECT_TRUE(log.errors.empty());

    // Without looks, or with too few contrast colours, the palette stays as it is.
    const ColorPalette before = p;
    // An empty list of looks and three contrast colours where four are needed each log one error.
    // The log was empty until here, so the count of 2 belongs to these calls.
    p.SetActiveOrbits(std::vector<LookStub>{});
    p.GetObstacleColors({red, blue, grey});
    EXPECT_EQ(p, before);
    EXPECT_EQ(log.errors.size(), 2u);

    // The first four colours fill the shades in order and the fifth is ignored.
    p.GetObstacleColors({Hex("#111111"), Hex("#222222"), Hex("#333333"), Hex("#444444"), Hex("#555555")});
    EXPECT_EQ(p.obstacleColors, (ObstacleColor{Hex("#111111"), Hex("#222222"), Hex("#333333"), Hex("#444444")}));
    // Despite their names, the Get commands store what they are given in the palette.
    p.GetTargetZoneColor(blue);
    EXPECT_EQ(p.TargetZoneColor, blue);
    p.GetCenterColors({{red, blue}});
    EXPECT_EQ(p.centerColors, (std::vector<CenterColor>{{red, blue}}));
}

}  // namespace

TEST(AssetJsonTest, CommentsAreSkippedAndNumbersBeyondFloatRangeKeepDefaults) {
    ThemeLog log;
    AssetReader reader("palettes/wide.json");
    // 1e300 fits the double that JSON numbers are read into but not a float, whose largest value
    // is about 3.4e38. One such component is enough to refuse the whole colour. The two errors are
    // these, so the "comment" field is not reported, unlike other unknown names.
    ColorPalette p = ColorPalette::FromJson(
        json{{"id", "wide"}, {"comment", "a note"}, {"BloomAmount", 1e300}, {"ContrastLow", {1e300, 0, 0}}}, reader);
    EXPECT_EQ(p.BloomAmount, 1.0f);
    EXPECT_EQ(p.ContrastLow, ColorPalette().ContrastLow);
    EXPECT_EQ(reader.ErrorCount(), 2);
    EXPECT_TRUE(log.HasError("BloomAmount"));
    EXPECT_FALSE(log.HasError("comment"));
}
