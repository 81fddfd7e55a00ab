/*
 * Checks how the level painter turns a palette and a style into the looks of satellites, centre,
 * obstacles, target zone, background, camera bloom and HUD. Most tests build a small level, run
 * one frame, register a palette, hand palette and style to the painter's Reload and then read the
 * painted objects back. The content comes either from shipped files or from small builders whose
 * values can be worked out by hand. Two tests set LevelId to 0 instead, and there the first frame
 * does the painting. Picks are partly random, so the tests assert membership and uniqueness, and
 * exact values where the painter has no choice. Painted passes are counted through the StyleSetted
 * event, and logged errors through a temporary log sink.
 */
#include "../PlayFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PaintedLevel.h"
#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIText.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "themes/looks/WorldText.h"

using namespace ProjectNembra;
using engine::Color;
using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

// Collects error lines for as long as it lives. It takes the place of the current log sink and
// does not forward to it, so create it before the step whose errors matter. The sink captures
// this, so the object has to stay where it was built.
class ErrorLog {
public:
    ErrorLog() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) lines.push_back(line);
        });
    }
    // Puts the former sink back, which also drops the lambda that points at this object.
    ~ErrorLog() { engine::Log::SetSink(std::move(previous_)); }
    // Counts lines that contain the text, not occurrences: a line that holds it twice counts once.
    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// Compares all four channels, alpha included, with a tolerance that absorbs float rounding from
// computed colours.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}
// Going through EXPECT_PRED2 makes a failure print both colours, which a plain EXPECT_TRUE on Near
// would not.
#define EXPECT_COLOR(X, Y) EXPECT_PRED2(Near, X, Y)

// Uses the element type's own equality with no tolerance, so it suits values copied unchanged out
// of a list, not computed ones.
template <class T>
bool Contains(const std::vector<T>& l, const T& v) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

// A dark palette of `colours` satellite colours, every other value distinct.
std::shared_ptr<ColorPalette> SmallPalette(int colours, float shade = 0) {
    // The shade argument moves the satellite reds, the bloom threshold and the UI blue, so two
    // palettes of one size can be told apart. With shade 0.05 the threshold is 0.65 instead of
    // 0.6.
    auto p = std::make_shared<ColorPalette>();
    p->id = "small";
    p->IsDark = true;
    p->UIColor = {0.9f, 0.9f, 0.8f - shade, 1};
    p->WarningColor = {1, 0.8f, 0.2f, 1};
    p->ErrorColor = {1, 0.2f, 0.3f, 1};
    p->ContrastColor = {0.3f, 0.3f, 0.5f, 1};
    p->Bloom = true;
    p->BloomColor = {1, 0.9f, 0.8f, 1};
    p->BloomAmount = 1.5f;
    p->BloomDiffuse = 2;
    p->BloomThreshold = 0.6f + shade;
    p->BloomSoftness = 0.3f;
    p->backgroundToColor = {0.05f, 0.05f, 0.1f, 1};
    p->ContrastLow = {0.1f, 0.1f, 0.2f, 1};
    p->ContrastMid = {0.2f, 0.2f, 0.3f, 1};
    p->ContrastHigh = {0.3f, 0.3f, 0.4f, 1};
    // Red rises and blue falls by 0.1 per entry, so entries differ from each other: with shade 0,
    // entry 2 is {0.2, 0.5, 0.8, 1} and entry 3 is {0.3, 0.5, 0.7, 1}.
    for (int k = 0; k < colours; ++k) p->circleColors.push_back({0.1f * k + shade, 0.5f, 1 - 0.1f * k, 1});
    p->AdaptiveShadowColor = {0, 0, 0.1f, 1};
    p->bloomAlphaCutout = 0.4f;
    p->shadowAlpha = 0.3f;
    p->lineAlphaCutout = 0.2f;
    p->centerColors = {{{1, 1, 1, 1}, {0.5f, 0, 0, 1}}, {{0.8f, 0.8f, 0.2f, 1}, {0, 0.5f, 0, 1}}};
    p->TargetZoneColor = {0.2f, 0.9f, 0.4f, 1};
    p->obstacleColors = {{0.1f, 0.1f, 0.1f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    return p;
}

// Adds the glow, shadow and centre sprites. A style that skips this step makes the painter log
// that its centre sprites are empty, which the bare style further down relies on.
SceneStyle WithCentre(SceneStyle s) {
    s.spriteBloom = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc, "glow");
    s.spriteShadow = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle, "shadow");
    s.centerBaseCircle = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle, "base");
    s.centerDiamond = SpriteDescription::MakeShape(SpriteDescription::Shape::Diamond, "diamond");
    s.centerShadow = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring, "centreShadow");
    return s;
}

// A letter style has a single orb sprite, so its satellites differ by letter and colour and not by
// shape.
std::shared_ptr<SceneStyle> LetterStyle(std::vector<std::string> letters) {
    SceneStyle s;
    s.DisplayName = "small letters";
    s.type = OrbitType::ColorTextSprite;
    s.StringElements = std::move(letters);
    s.SpriteElements = {SpriteDescription::MakeShape(SpriteDescription::Shape::Circle, "orb")};
    return std::make_shared<SceneStyle>(WithCentre(std::move(s)));
}

// A Sprite style of `count` polygons, each with its own dominant colour and offset.
std::shared_ptr<SceneStyle> ArtStyle(int count) {
    SceneStyle s;
    s.DisplayName = "small art";
    s.type = OrbitType::Sprite;
    // The three lists are parallel: entry k of the colours and offsets belongs to sprite k. For k
    // = 2 that is a five-sided "art2" with colour {0.1, 0.2, 0.3, 0.5} and offset {0.02, -0.02}.
    // The names matter too, because decorations are linked by sprite name.
    for (int k = 0; k < count; ++k) {
        auto d = SpriteDescription::MakeShape(SpriteDescription::Shape::Polygon, "art" + std::to_string(k));
        d.sides = 3 + k;
        s.SpriteElements.push_back(d);
        s.SpriteDominantColors.push_back({0.05f * k, 0.2f, 0.3f, 0.5f});
        s.ElementOffsets.push_back({0.01f * k, -0.01f * k});
    }
    return std::make_shared<SceneStyle>(WithCentre(std::move(s)));
}

// Common fixture: a level to paint, a fixed random seed, player index 1 and a counter of finished
// paintings.
class LevelDesignerTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // A fixed seed makes the random picks repeat from run to run, so a failure can be
        // reproduced.
        engine::Random::InitState(20261226u);
        // Index 1 means the own satellite wears the second letter or sprite of a style. Many
        // expectations below depend on it, and a test that needs another index sets it before
        // painting.
        Database::SetPlayerIndexOnActiveStyle(1);
        styleSetted_ = Gaming::StyleSetted.Add([this] { ++styleSetted; });
    }
    void TearDown() override {
        // The subscribed lambda captures this, so it is disconnected before the base class tears
        // the rest down.
        styleSetted_ = {};
        PlayTest::TearDown();
    }

    // Builds a level of `satellites`, runs one frame and paints it with the palette and style.
    void Paint(int satellites, std::shared_ptr<const ColorPalette> palette, std::shared_ptr<const SceneStyle> style,
               play_test::PaintedLevel::Parts parts = {}) {
        level.Build(satellites, parts);
        engine::Engine::RunFrames(1);
        // The palette is registered before Reload, and the copy made here has to come before the
        // move in the next statement, which leaves the argument empty.
        Gaming::colorPalette = palette;
        level.painter->Reload(std::move(palette), std::move(style));
    }
    // Loads by bare name, so "night" becomes "palettes/night.json" below the content folder. The
    // check inside does not stop the test, so a failed load returns null and the caller has to
    // assert on it.
    static std::shared_ptr<const ColorPalette> ShippedPalette(const std::string& name) {
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
        auto p = ColorPalette::Load("palettes/" + name + ".json");
        EXPECT_TRUE(p) << name;
        return p;
    }
    static std::shared_ptr<const SceneStyle> ShippedStyle(const std::string& name) {
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
        auto s = SceneStyle::Load("styles/" + name + ".json");
        EXPECT_TRUE(s) << name;
        return s;
    }

    play_test::PaintedLevel level;
    int styleSetted = 0;

private:
    // Ends the subscription when assigned over or destroyed, so the counter is not called after
    // the fixture is gone.
    engine::ScopedConnection styleSetted_;
};

// ---- every orbit's values, with shipped content ----

struct ShippedCase {
    const char* style;
    const char* palette;
    int satellites;
};

class ShippedPaintingTest : public LevelDesignerTest, public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedPaintingTest, EachOrbitTakesItsLookFromThePaletteAndStyleInOrder) {
    const ShippedCase c = GetParam();
    // Created before the content is loaded, so errors from loading are caught along with those
    // from painting.
    ErrorLog errors;
    auto palette = ShippedPalette(c.palette);
    auto style = ShippedStyle(c.style);
    ASSERT_TRUE(palette && style);
    Paint(c.satellites, palette, style);

    EXPECT_EQ(styleSetted, 1);
    EXPECT_EQ(errors.Count("LevelDesigner"), 0) << (errors.lines.empty() ? "" : errors.lines.front());
    ASSERT_EQ(level.painter->Orbits.size(), static_cast<size_t>(c.satellites));

    // A set needs an ordering, so a colour is stored as the vector of its channels, which compares
    // element by element. The final set sizes reveal whether two satellites share a look.
    std::set<std::vector<float>> colours;
    std::set<std::string> letters;
    std::set<std::string> sprites;
    for (int k = 0; k < c.satellites; ++k) {
        SCOPED_TRACE("orbit " + std::to_string(k));
        OrbitStyle* o = level.orbits[k];
        EXPECT_EQ(level.painter->Orbits[k].Get(), o);
        // Sprite orders are consecutive, so satellite 2 gets kFirstSpriteOrder + 2 and no two
        // satellites of a level share one.
        EXPECT_EQ(o->spriteOrder, LevelDesigner::kFirstSpriteOrder + k);
        EXPECT_EQ(o->bloomAlphaCutout, palette->bloomAlphaCutout);
        EXPECT_EQ(o->shadowAlpha, palette->shadowAlpha);
        EXPECT_EQ(o->lineAlphaCutout, palette->lineAlphaCutout);
        EXPECT_EQ(o->bloomSprite, style->spriteBloom);
        EXPECT_TRUE(Contains(style->SpriteElements, o->mainSprite));
        // The look applied what was written, at alpha 0.
        EXPECT_COLOR(o->MainColor(), o->primaryColor);
        // Coloured kinds tint the sprite with the primary colour, while artwork is drawn in white
        // so its own colours stay as they are.
        EXPECT_COLOR(o->Main->GetColor(), Algorithms::Alpha(o->IsColor ? o->primaryColor : Color::White(), 0));
        colours.insert({o->primaryColor.r, o->primaryColor.g, o->primaryColor.b, o->primaryColor.a});

        switch (style->type) {
            case OrbitType::ColorTextSprite:
                EXPECT_TRUE(o->IsColor && o->IsText);
                EXPECT_FALSE(o->IsBloomDifferent || o->IsOffsetPosition);
                EXPECT_TRUE(Contains(palette->circleColors, o->primaryColor));
                EXPECT_TRUE(Contains(style->StringElements, o->TextVal));
                EXPECT_EQ(o->shadowSprite, style->spriteShadow);
                EXPECT_COLOR(o->shadowColor, Algorithms::Alpha(palette->AdaptiveShadowColor, palette->shadowAlpha));
                // The own satellite has no free choice: player index 1 from SetUp fixes its letter
                // to the second of the style.
                if (o->IsMine) {
                    EXPECT_EQ(o->TextVal, style->StringElements[1]);
                }
                letters.insert(o->TextVal);
                break;
            case OrbitType::Sprite: {
                EXPECT_FALSE(o->IsColor || o->IsText);
                EXPECT_TRUE(o->IsBloomDifferent);
                // The position of the worn sprite in the style's list. The dominant colour has to
                // come from the same position, which shows that sprite and colour were picked
                // together.
                const auto k2 = std::find(style->SpriteElements.begin(), style->SpriteElements.end(), o->mainSprite) -
                                style->SpriteElements.begin();
                EXPECT_COLOR(o->primaryColor, style->SpriteDominantColors[k2]);
                EXPECT_COLOR(o->BloomSelectedColor(), palette->ContrastColor);
                EXPECT_EQ(o->IsOffsetPosition, !style->ElementOffsets.empty());
                if (o->IsMine) {
                    EXPECT_EQ(o->mainSprite, style->SpriteElements[1]);
                }
                sprites.insert(o->mainSprite.name);
                break;
            }
            // The remaining kinds take a palette colour but no letter, no separate bloom colour,
            // no offset and no shadow sprite.
            default:
                EXPECT_TRUE(o->IsColor);
                EXPECT_FALSE(o->IsText || o->IsBloomDifferent || o->IsOffsetPosition);
                EXPECT_TRUE(Contains(palette->circleColors, o->primaryColor));
                EXPECT_TRUE(o->shadowSprite.IsNone());
                break;
        }
        // Decorations are looked up by the name of the worn sprite. A null result means this
        // satellite has to report no decoration, even in a style that has some for other sprites.
        const AdditionalSprite* decoration = style->HasAnyAdditionalSprites
                                                 ? Algorithms::GetByKey(style->AdditionalSprites, o->mainSprite.name)
                                                 : nullptr;
        EXPECT_EQ(o->HasAnyAdditionalSprites, decoration != nullptr);
        if (decoration) {
            EXPECT_EQ(o->AdditionalSprite->transform().LocalPosition(),
                      (engine::Vec3{decoration->localPosition.x, decoration->localPosition.y, 0}));
            EXPECT_FLOAT_EQ(o->AdditionalSprite->GetColor().a, style->AdditionalAlphaCutout);
        }
    }
    // Every satellite unique: the shipped lists are long enough for five.
    if (style->type == OrbitType::Sprite) {
        EXPECT_EQ(sprites.size(), static_cast<size_t>(c.satellites));
    } else {
        EXPECT_EQ(colours.size(), static_cast<size_t>(c.satellites));
    }
    if (style->type == OrbitType::ColorTextSprite) {
        EXPECT_EQ(letters.size(), static_cast<size_t>(c.satellites));
    }

    // The centre: a pair of the palette, the death colours from the palette or the style.
    const CenterColor chosen = level.painter->ChosenCenterColor();
    EXPECT_TRUE(Contains(palette->centerColors, chosen));
    EXPECT_COLOR(level.center->baseColor, chosen.backgroundColor);
    EXPECT_COLOR(level.center->diamondColor, chosen.diamondColor);
    // Artwork styles feed the centre's keys from the sprite colours, capped at eight: ten colours
    // give eight keys, five give five. Other kinds use one key per satellite colour of the
    // palette.
    const size_t keys = style->type == OrbitType::Sprite ? std::min<size_t>(8, style->SpriteDominantColors.size())
                                                         : palette->circleColors.size();
    EXPECT_EQ(level.center->colorKey.size(), keys);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPaintingTest,
                         ::testing::Values(ShippedCase{"letters", "night", 3}, ShippedCase{"letters", "dawn", 5},
                                           ShippedCase{"numbers", "aurora", 5}, ShippedCase{"gems", "sand", 3},
                                           ShippedCase{"bubbles", "night", 5}, ShippedCase{"planets", "mint", 3},
                                           ShippedCase{"planets", "night", 5}, ShippedCase{"candy", "sky", 5}),
                         [](const auto& info) {
                             // Test names have to be unique and free of punctuation. A style can
                             // occur twice, as planets does, so palette and count are part of the
                             // name, as in planets_mint_3.
                             return std::string(info.param.style) + "_" + info.param.palette + "_" +
                                    std::to_string(info.param.satellites);
                         });

// ---- letters and unique picks, with a small palette in code ----

TEST_F(LevelDesignerTest, OwnLetterIsTheStylesAtThePlayerIndexAndTheOthersTakeTheRest) {
    // Repeats the painting because a single lucky draw could hide a letter given out twice.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        engine::Engine::Shutdown();
        // Drops the old level, whose pointers refer to objects of the engine that was just shut
        // down, before a new one is built.
        level = {};
        Paint(3, SmallPalette(3), LetterStyle({"X", "Y", "Z"}));
        EXPECT_EQ(level.orbits[0]->TextVal, "Y");
        std::set<std::string> others{level.orbits[1]->TextVal, level.orbits[2]->TextVal};
        EXPECT_EQ(others, (std::set<std::string>{"X", "Z"}));
        std::set<std::vector<float>> colours;
        // Three colours for three satellites leave no spare, so a set of three proves each was
        // used exactly once.
        for (auto* o : level.orbits) colours.insert({o->primaryColor.r, o->primaryColor.g, o->primaryColor.b});
        EXPECT_EQ(colours.size(), 3u);
    }
}

TEST_F(LevelDesignerTest, TheLettersShowOnTheSatellitesOnceFadedIn) {
    Paint(3, SmallPalette(4), LetterStyle({"X", "Y", "Z"}));
    // Painting leaves the satellites at alpha 0, so the text is checked after a fade-in, with two
    // seconds given for it to finish.
    for (auto* o : level.orbits) o->FadeInOrbit(false);
    engine::Engine::RunSeconds(2);
    for (auto* o : level.orbits) {
        EXPECT_TRUE(o->Text->gameObject().ActiveSelf());
        EXPECT_EQ(o->Text->GetText(), o->TextVal);
    }
}

TEST_F(LevelDesignerTest, ShortListsEndInRepeatsAndAreLoggedOncePerList) {
    ErrorLog errors;
    // Five satellites lack three colours and two letters, yet each list may be reported once and
    // not once per satellite that goes short.
    Paint(5, SmallPalette(2), LetterStyle({"P", "Q", "R"}));  // own index 1: "Q"
    EXPECT_EQ(styleSetted, 1);
    EXPECT_EQ(errors.Count("satellite colours are too few"), 1);
    EXPECT_EQ(errors.Count("letters are too few"), 1);
    const auto circle = SmallPalette(2)->circleColors;
    // The first satellites still get distinct entries; the rest repeat entries of the lists.
    EXPECT_NE(level.orbits[0]->primaryColor, level.orbits[1]->primaryColor);
    // Orbit 0 has the own letter Q, so orbits 1 and 2 have to share out P and R in either order
    // before repeats begin.
    std::set<std::string> firstLetters{level.orbits[0]->TextVal, level.orbits[1]->TextVal, level.orbits[2]->TextVal};
    EXPECT_EQ(firstLetters, (std::set<std::string>{"P", "Q", "R"}));
    for (auto* o : level.orbits) {
        EXPECT_TRUE(Contains(circle, o->primaryColor));
        EXPECT_TRUE(o->TextVal == "P" || o->TextVal == "Q" || o->TextVal == "R");
    }
}

TEST_F(LevelDesignerTest, ShortSpriteListRepeatsSprites) {
    ErrorLog errors;
    Paint(5, SmallPalette(8), ArtStyle(2));
    EXPECT_EQ(errors.Count("satellite sprites are too few"), 1);
    auto style = ArtStyle(2);
    // With two sprites the start is fixed: the own satellite takes index 1, which leaves only
    // index 0 for the next. The later three may repeat either.
    EXPECT_EQ(level.orbits[0]->mainSprite, style->SpriteElements[1]);
    EXPECT_EQ(level.orbits[1]->mainSprite, style->SpriteElements[0]);
    for (auto* o : level.orbits) EXPECT_TRUE(Contains(style->SpriteElements, o->mainSprite));
}

TEST_F(LevelDesignerTest, SpriteStyleColoursEachSatelliteByItsSpriteAndGivesTheCentreEightKeys) {
    auto style = ArtStyle(10);
    // Three colours would be too few for five satellites, so the distinct looks here have to come
    // from the style's ten sprites.
    auto palette = SmallPalette(3);
    Paint(5, palette, style);
    for (auto* o : level.orbits) {
        const auto k = std::find(style->SpriteElements.begin(), style->SpriteElements.end(), o->mainSprite) -
                       style->SpriteElements.begin();
        // A sprite that is not in the list gives k = 10, one past the end; the fatal check stops
        // the test before k is used as an index.
        ASSERT_LT(k, 10);
        EXPECT_COLOR(o->primaryColor, style->SpriteDominantColors[k]);
        EXPECT_EQ(o->offsetPosition, style->ElementOffsets[k]);
        EXPECT_COLOR(o->BloomSelectedColor(), palette->ContrastColor);
    }
    EXPECT_EQ(level.orbits[0]->mainSprite, style->SpriteElements[1]);
    ASSERT_EQ(level.center->colorKey.size(), 8u);
    for (int j = 0; j < 8; ++j) {
        // Keys are spaced by eighths from 0 to 0.875, in list order. Their alpha is raised to 1:
        // dominant colour 7, {0.35, 0.2, 0.3, 0.5}, becomes {0.35, 0.2, 0.3, 1}.
        EXPECT_FLOAT_EQ(level.center->colorKey[j].time, j / 8.0f);
        EXPECT_COLOR(level.center->colorKey[j].color, Algorithms::Alpha(style->SpriteDominantColors[j], 1));
    }
}

TEST_F(LevelDesignerTest, PlayerIndexOutsideTheStyleIsLoggedAndTheOwnSatelliteTakesAFreeLetter) {
    ErrorLog errors;
    // Replaces the index from SetUp before painting. Seven is beyond a list of three, so no letter
    // is reserved and the three satellites share out X, Y and Z.
    Database::SetPlayerIndexOnActiveStyle(7);
    Paint(3, SmallPalette(3), LetterStyle({"X", "Y", "Z"}));
    EXPECT_EQ(errors.Count("player's index 7"), 1);
    std::set<std::string> all;
    for (auto* o : level.orbits) all.insert(o->TextVal);
    EXPECT_EQ(all, (std::set<std::string>{"X", "Y", "Z"}));
}

// ---- a painter that paints itself ----

TEST_F(LevelDesignerTest, LevelIdZeroPaintsItselfWithTheFixedIndices) {
    auto palette = SmallPalette(4);
    // Cleared so that the check at the end proves the painter itself registered its palette.
    Gaming::colorPalette = nullptr;
    level.Build(3,
                [&](LevelDesigner& d) {
                    d.LevelId = 0;
                    d.myIndex = 2;
                    d.friendIndex = 3;
                    d.centerIndex = 0;
                    d.ActivePalette = palette;
                    d.ActiveSceneStyle = LetterStyle({"X", "Y", "Z"});
                },
                {});
    EXPECT_EQ(Gaming::levelDesigner.Get(), level.painter);
    // No Reload is called in this test: with LevelId 0 this one frame has to do the whole
    // painting.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(styleSetted, 1);
    EXPECT_EQ(level.orbits[0]->TextVal, "Y");
    // The own colour follows myIndex, here entry 2, {0.2, 0.5, 0.8, 1}, while the own letter still
    // follows the player index, here 1.
    EXPECT_COLOR(level.orbits[0]->primaryColor, palette->circleColors[2]);
    for (int k = 1; k < 3; ++k) {
        // The others do not draw from the style's letters in this mode: they show "A", which is
        // not in the list, and share the one colour at friendIndex.
        EXPECT_EQ(level.orbits[k]->TextVal, "A");
        EXPECT_COLOR(level.orbits[k]->primaryColor, palette->circleColors[3]);
    }
    EXPECT_COLOR(level.center->baseColor, palette->centerColors[0].backgroundColor);
    // Without a main-scene controller the painter's palette is the registered one.
    EXPECT_EQ(Gaming::colorPalette, palette);
    EXPECT_COLOR(play_test::PaintedLevel::Sprites(level.front)[0]->GetColor(), palette->ContrastHigh);
}

TEST_F(LevelDesignerTest, LevelIdZeroWithIndicesOutsideTheListsLogsAndUsesTheFirst) {
    ErrorLog errors;
    auto palette = SmallPalette(2);
    level.Build(2,
                [&](LevelDesigner& d) {
                    d.LevelId = 0;
                    // Each index misses its list: 5 and 9 lie past the end and -1 before the
                    // start. Each should be replaced by 0, so the painting still ends and raises
                    // its event.
                    d.myIndex = 5;
                    d.friendIndex = -1;
                    d.centerIndex = 9;
                    d.ActivePalette = palette;
                    d.ActiveSceneStyle = ArtStyle(3);
                },
                {});
    engine::Engine::RunFrames(1);
    EXPECT_EQ(styleSetted, 1);
    EXPECT_GE(errors.Count("lies outside"), 2);
    // A newly built ArtStyle(3) can serve as the expected value because sprite descriptions
    // compare by content.
    EXPECT_EQ(level.orbits[1]->mainSprite, ArtStyle(3)->SpriteElements[0]);
    EXPECT_COLOR(level.center->baseColor, palette->centerColors[0].backgroundColor);
}

// ---- the rest of the level ----

TEST_F(LevelDesignerTest, ObstacleShadesTargetZoneBackgroundAndBloomComeFromThePalette) {
    auto palette = SmallPalette(5);
    Paint(3, palette, LetterStyle({"X", "Y", "Z"}));
    // Listed from dark to light, the order in which the rocks of the test level are expected to
    // take the shades.
    const engine::Color shades[] = {palette->obstacleColors.DarkColor, palette->obstacleColors.MediumDarkColor,
                                    palette->obstacleColors.MediumLightColor, palette->obstacleColors.LightColor};
    for (int k = 0; k < 4; ++k) EXPECT_COLOR(level.rocks[k]->GetColor(), shades[k]);
    EXPECT_COLOR(level.rocks[4]->GetColor(), Color::Clear());  // only four shades

    EXPECT_COLOR(level.zone->circleColor, palette->TargetZoneColor);
    EXPECT_TRUE(level.zone->IsDark);

    // The contrast does not rise steadily with depth: the middle group has the lowest and the back
    // group the one in between.
    const std::pair<SetColors*, Color> groups[] = {
        {level.front, palette->ContrastHigh}, {level.middle, palette->ContrastLow}, {level.back, palette->ContrastMid}};
    for (auto [group, colour] : groups)
        for (auto* sprite : play_test::PaintedLevel::Sprites(group)) EXPECT_COLOR(sprite->GetColor(), colour);
    EXPECT_EQ(level.front->constrast, Constrast::High);
    EXPECT_EQ(level.middle->constrast, Constrast::Low);
    EXPECT_EQ(level.back->constrast, Constrast::Mid);

    // The camera's effect (the main camera's, no effect set on the painter).
    EXPECT_TRUE(level.effect->Bloom());
    EXPECT_COLOR(level.effect->BloomColor(), palette->BloomColor);
    EXPECT_FLOAT_EQ(level.effect->BloomAmount(), palette->BloomAmount);
    EXPECT_FLOAT_EQ(level.effect->BloomDiffuse(), palette->BloomDiffuse);
    EXPECT_FLOAT_EQ(level.effect->BloomThreshold(), palette->BloomThreshold);
    EXPECT_FLOAT_EQ(level.effect->BloomSoftness(), palette->BloomSoftness);
}

TEST_F(LevelDesignerTest, RepaintingWithANewPaletteRecoloursEverythingAndRaisesTheEventAgain) {
    auto first = SmallPalette(5);
    Paint(5, first, LetterStyle({"A", "B", "C", "D", "E", "F"}));
    // The shade shifts the satellite reds to 0.05, 0.15 and so on, so none equals a red of the
    // first palette and a leftover colour would fail the membership check.
    auto second = SmallPalette(5, 0.05f);
    second->id = "second";
    second->IsDark = false;
    second->ContrastHigh = {0.9f, 0.1f, 0.1f, 1};
    second->TargetZoneColor = {0.5f, 0.5f, 0.1f, 1};
    Gaming::colorPalette = second;
    // Reload is called directly because Paint would build a new level; the point is that the same
    // satellites lose their letters and old colours.
    level.painter->Reload(second, ArtStyle(6));

    EXPECT_EQ(styleSetted, 2);
    EXPECT_EQ(level.painter->ActivePalette, second);
    for (auto* o : level.orbits) {
        EXPECT_FALSE(o->IsText);  // the new style's kind
        EXPECT_COLOR(o->BloomSelectedColor(), second->ContrastColor);
    }
    EXPECT_COLOR(level.zone->circleColor, second->TargetZoneColor);
    EXPECT_FALSE(level.zone->IsDark);
    EXPECT_COLOR(play_test::PaintedLevel::Sprites(level.front)[1]->GetColor(), second->ContrastHigh);
    EXPECT_FLOAT_EQ(level.effect->BloomThreshold(), second->BloomThreshold);
    EXPECT_TRUE(Contains(second->centerColors, level.painter->ChosenCenterColor()));

    // And back to letters with the second palette: colours of that palette, one each.
    level.painter->Reload(second, LetterStyle({"A", "B", "C", "D", "E", "F"}));
    std::set<std::vector<float>> colours;
    for (auto* o : level.orbits) {
        EXPECT_TRUE(o->IsText);
        EXPECT_TRUE(Contains(second->circleColors, o->primaryColor));
        colours.insert({o->primaryColor.r, o->primaryColor.g, o->primaryColor.b});
    }
    // The palette has exactly five colours, so five distinct ones show that the choice starts from
    // the full list again in a repaint and is not used up by earlier passes.
    EXPECT_EQ(colours.size(), 5u);
}

TEST_F(LevelDesignerTest, DecorationsFollowTheSpriteTheyAreLinkedTo) {
    auto style = ArtStyle(3);
    style->HasAnyAdditionalSprites = true;
    style->IsAdditionalFront = false;
    style->CopyBackgroudColorToAdditional = true;
    style->AdditionalAlphaCutout = 0.6f;
    // The last value links the ring to the sprite named "art1", the second one of ArtStyle and
    // therefore the one the own satellite wears.
    style->AdditionalSprites = {
        {SpriteDescription::MakeShape(SpriteDescription::Shape::Ring, "ring"), {0.3f, -0.2f}, "art1"}};
    auto palette = SmallPalette(3);
    Paint(3, palette, style);
    // Orbit 0 is the own one, which wears sprite 1, the decorated one.
    OrbitStyle* own = level.orbits[0];
    EXPECT_TRUE(own->HasAnyAdditionalSprites);
    EXPECT_FALSE(own->IsAdditionalFront);
    // With the copy flag set, the decoration takes the background colour, and its alpha comes from
    // the style: {0.05, 0.05, 0.1, 0.6}.
    EXPECT_COLOR(own->AdditionalSprite->GetColor(), Algorithms::Alpha(palette->backgroundToColor, 0.6f));
    EXPECT_EQ(own->AdditionalSprite->transform().LocalPosition(), (engine::Vec3{0.3f, -0.2f, 0}));
    EXPECT_TRUE(own->AdditionalSprite->GetSprite());
    EXPECT_EQ(own->AdditionalSprite->SortingOrder(), 2);
    // Three sprites for three satellites leave "art0" and "art2" for the others, and no decoration
    // is linked to those.
    for (int k = 1; k < 3; ++k) EXPECT_FALSE(level.orbits[k]->HasAnyAdditionalSprites);
}

TEST_F(LevelDesignerTest, HudTextsFairyAndDotsFollowALightPalette) {
    auto palette = SmallPalette(3);
    palette->IsDark = false;
    palette->UIColor = {0.4f, 0.6f, 0.8f, 0.5f};
    // Filled inside the build callback, which captures them by reference, so the test can look at
    // the objects after painting.
    engine::UIText* name = nullptr;
    engine::UIText* other = nullptr;
    engine::ParticleSystem* dots = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* glow = nullptr;
    level.Build(
        2,
        [&](LevelDesigner& d) {
            // Outside the level root, whose particle systems the centre takes as death particles.
            engine::Object* hud = engine::Object::Create("Hud");
            name = engine::Object::Create("Name", hud->transform())->AddComponent<engine::UIText>();
            // The tag decides the colour: the tagged text takes the UI colour, the untagged one
            // the error colour.
            name->gameObject().SetTag(LevelDesigner::kLevelNameTag);
            other = engine::Object::Create("Score", hud->transform())->AddComponent<engine::UIText>();
            dots = engine::Object::Create("Dots", hud->transform())->AddComponent<engine::ParticleSystem>();
            line = engine::Object::Create("FairyLine", hud->transform())->AddComponent<engine::LineRenderer>();
            body = engine::Object::Create("FairyBody", hud->transform())->AddComponent<engine::SpriteRenderer>();
            glow = engine::Object::Create("FairyGlow", hud->transform())->AddComponent<engine::SpriteRenderer>();
            // The null entry is intended: the painter has to skip it and still colour the other
            // texts.
            d.uiTexts = {name, other, nullptr};
            d.dotParticles = {dots};
            d.fairyLineRenderer = line;
            d.fairyCenter = body;
            d.fairyBloom = glow;
        },
        {});
    engine::Engine::RunFrames(1);
    Gaming::colorPalette = palette;
    auto style = LetterStyle({"X", "Y"});
    level.painter->Reload(palette, style);

    // The palette's UI alpha of 0.5 is replaced by 1, so the level name is drawn opaque.
    EXPECT_COLOR(name->GetColor(), Algorithms::Alpha(palette->UIColor, 1));
    EXPECT_COLOR(other->GetColor(), palette->ErrorColor);
    // Under this light palette the dots take half of each UI channel, 0.4, 0.6 and 0.8 giving 0.2,
    // 0.3 and 0.4, with alpha 0.95.
    EXPECT_COLOR(dots->StartColor().colorMax, (Color{0.2f, 0.3f, 0.4f, 0.95f}));
    EXPECT_COLOR(line->MaterialInstance().GetColor("_ColorFrom"), Algorithms::Alpha(palette->ErrorColor, 0.1f));
    EXPECT_COLOR(line->MaterialInstance().GetColor("_ColorTo"), Algorithms::Alpha(palette->ErrorColor, 0));
    EXPECT_COLOR(body->GetColor(), palette->ErrorColor);
    EXPECT_COLOR(glow->GetColor(), Algorithms::Alpha(palette->ErrorColor, 0.5f));
    // Both renderers were created without a sprite, so the painter has to supply one as well as
    // the colour.
    EXPECT_TRUE(body->GetSprite() && glow->GetSprite());
}

// ---- missing parts and empty lists ----

TEST_F(LevelDesignerTest, EmptyListsAndMissingPartsAreLoggedAndThePaintingStillEnds) {
    ErrorLog errors;
    auto palette = std::make_shared<ColorPalette>();
    palette->id = "bare";
    // Left without letters, sprites and centre sprites, so each missing list takes its error path
    // in a single painting.
    SceneStyle bare;
    bare.type = OrbitType::ColorTextSprite;
    Paint(3, palette, std::make_shared<SceneStyle>(bare), {false, false, false, false});
    EXPECT_EQ(styleSetted, 1);
    // The two satellite lists may be reported more than once, hence the lower bound; the centre's
    // messages have to appear exactly once.
    EXPECT_GE(errors.Count("has no satellite colours"), 1);
    EXPECT_GE(errors.Count("has no letters"), 1);
    EXPECT_EQ(errors.Count("ActiveSceneStyle center sprites empty"), 1);
    EXPECT_EQ(errors.Count("no centre colours"), 1);
    EXPECT_EQ(errors.Count("no centre look"), 1);
    // Without letters the text stays empty; no substitute is put in.
    for (auto* o : level.orbits) EXPECT_TRUE(o->TextVal.empty());
}

TEST_F(LevelDesignerTest, WithoutPaletteOrStyleTheBuiltInOnesStandIn) {
    ErrorLog errors;
    level.Build(3);
    engine::Engine::RunFrames(1);
    level.painter->Reload(nullptr, nullptr);
    EXPECT_EQ(styleSetted, 1);
    EXPECT_EQ(errors.Count("no palette to paint with"), 1);
    EXPECT_EQ(errors.Count("no style to paint with"), 1);
    // Compares pointers, not contents, so Fallback has to hand out the same shared palette on each
    // call.
    EXPECT_EQ(level.painter->ActivePalette, ColorPalette::Fallback());
    for (auto* o : level.orbits) EXPECT_TRUE(Contains(ColorPalette::Fallback()->circleColors, o->primaryColor));
}

TEST_F(LevelDesignerTest, SatellitesLostBeforeAPaintingAreLeftOut) {
    Paint(3, SmallPalette(4), LetterStyle({"X", "Y", "Z"}));
    level.orbits[2]->gameObject().SetActive(false);
    // Repaints with the palette and style already set. The painter's own list shrinks to the two
    // active satellites, while the test level's list still holds three, and the event is raised a
    // second time.
    level.painter->UpdateColors();
    EXPECT_EQ(level.painter->Orbits.size(), 2u);
    EXPECT_EQ(styleSetted, 2);
}

}  // namespace
