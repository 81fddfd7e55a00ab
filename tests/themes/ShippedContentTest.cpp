// The content shipped with the game: every palette, style and catalogue loads without a
// single error line, and the data holds what the painter, the market and the palette choice
// rely on.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "ThemeFixture.h"
#include "core/helpers/Algorithms.h"
#include "themes/catalogue/AssetReader.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/styles/SceneStyleOrganizer.h"

using namespace ProjectNembra;

namespace {

// The most satellites a level starts with; the painter gives each a colour, letter or
// sprite of its own.
constexpr std::size_t kMostSatellites = 6;
// The player index written at the first launch.
constexpr std::size_t kFirstPlayerIndex = 7;

// Not derived from ThemeTest, whose TearDown deletes the content folder: this one is the project's
// real folder, so TearDown only resets the path. The log member is created before SetUp runs and
// collects errors through the whole test.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
        engine::Random::InitState(7u);
    }
    void TearDown() override { engine::Paths::Reset(); }

    ThemeLog log;
};

std::set<std::string> Ids(const std::vector<ColorPath>& list) {
    std::set<std::string> ids;
    for (auto& e : list) ids.insert(e.id);
    return ids;
}

TEST_F(ShippedContentTest, PalettesLoadAndHaveWhatPaintingNeeds) {
    ColorOrganizer o = ColorOrganizer::Load("catalogues/palettes.json");
    EXPECT_GE(o.darkPalettes.size(), 4u);
    EXPECT_GE(o.lightPalettes.size(), 4u);
    std::set<std::string> ids;
    for (bool dark : {true, false}) {
        for (const ColorPath& entry : dark ? o.darkPalettes : o.lightPalettes) {
            SCOPED_TRACE(entry.path);
            EXPECT_TRUE(ids.insert(entry.id).second) << "id listed twice: " << entry.id;
            auto p = ColorPalette::Load(entry.path);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->id, entry.id);
            EXPECT_EQ(p->IsDark, dark);
            std::set<std::tuple<float, float, float>> distinct;
            for (auto c : p->circleColors) distinct.insert({c.r, c.g, c.b});
            EXPECT_GE(distinct.size(), kMostSatellites);
            EXPECT_GE(p->centerColors.size(), 1u);
            EXPECT_NE(p->ContrastLow, engine::Color::Clear());
            for (auto c :
                 {p->UIColor, p->SuccessColor, p->WarningColor, p->ErrorColor, p->ContrastColor, p->backgroundFromColor,
                  p->backgroundToColor, p->ContrastMid, p->ContrastHigh, p->TargetZoneColor, p->AdaptiveShadowColor,
                  p->obstacleColors.DarkColor, p->obstacleColors.MediumDarkColor, p->obstacleColors.MediumLightColor,
                  p->obstacleColors.LightColor})
                EXPECT_EQ(c.a, 1.0f) << c;
            EXPECT_GT(p->bloomAlphaCutout, 0.0f);
            EXPECT_GT(p->lineAlphaCutout, 0.0f);
        }
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Deadly walls take the palette's error colour and the fairy says "Red is deadly.": in
// every palette that colour must read as red, not pink or orange.
TEST_F(ShippedContentTest, EveryPalettesErrorColourReadsAsRed) {
    ColorOrganizer o = ColorOrganizer::Load("catalogues/palettes.json");
    for (bool dark : {true, false}) {
        for (const ColorPath& entry : dark ? o.darkPalettes : o.lightPalettes) {
            SCOPED_TRACE(entry.path);
            auto p = ColorPalette::Load(entry.path);
            ASSERT_NE(p, nullptr);
            const engine::Color c = p->ErrorColor;
            const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            ASSERT_GT(hi - lo, 0.0f) << c;
            // Hue in degrees, -180..180 with red at 0 (red is the largest channel).
            EXPECT_EQ(hi, c.r) << c;
            const float hue = 60.0f * (c.g - c.b) / (hi - lo);
            EXPECT_GE(hue, -8.0f) << c;  // toward pink and rose beyond
            EXPECT_LE(hue, 8.0f) << c;   // toward orange beyond
            // Saturated (HSL) and neither too dark nor washed out.
            const float light = 0.5f * (hi + lo);
            const float sat = (hi - lo) / (1.0f - std::fabs(2.0f * light - 1.0f));
            EXPECT_GE(sat, 0.55f) << c;
            EXPECT_GE(light, 0.4f) << c;
            EXPECT_LE(light, 0.75f) << c;
        }
    }
}

TEST_F(ShippedContentTest, StylesLoadAndMatchTheirEntries) {
    SceneStyleOrganizer o = SceneStyleOrganizer::Load("catalogues/styles.json");
    ASSERT_GE(o.sceneStyles.size(), 4u);
    std::set<OrbitType> kinds;
    for (std::size_t i = 0; i < o.sceneStyles.size(); ++i) {
        const StylePath& entry = o.sceneStyles[i];
        SCOPED_TRACE(entry.path);
        // The market uses the id as the position in its list.
        EXPECT_EQ(entry.id, static_cast<int>(i));
        // Loaded straight from the entry, because Get would hide a broken file behind the first
        // style.
        auto s = ZelkoraAddOns::Algorithms::Load<SceneStyle>(entry);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Id, entry.id);
        // The catalogue entry repeats these fields of the style file, so a change to one has to be
        // made in the other too.
        EXPECT_EQ(s->type, entry.type);
        EXPECT_EQ(s->DisplayName, entry.DisplayName);
        EXPECT_FALSE(s->DisplayName.empty());
        EXPECT_EQ(s->toEarn, entry.toEarn);
        EXPECT_EQ(s->earnValue, entry.earnValue);
        EXPECT_TRUE(entry.exampleSprite);
        kinds.insert(s->type);

        EXPECT_FALSE(s->SpriteElements.empty());
        EXPECT_TRUE(s->spriteBloom);
        EXPECT_TRUE(s->centerBaseCircle && s->centerDiamond && s->centerShadow);
        switch (s->type) {
            case OrbitType::ColorTextSprite:
                // The larger of 10 and the satellite count, so 10 at present. The template
                // argument is needed because the two values have different types.
                EXPECT_GE(s->StringElements.size(), std::max<std::size_t>(10, kMostSatellites));
                EXPECT_EQ(std::set<std::string>(s->StringElements.begin(), s->StringElements.end()).size(),
                          s->StringElements.size());
                EXPECT_FALSE(entry.exampleVal.empty());
                break;
            case OrbitType::Sprite:
                EXPECT_GE(s->SpriteElements.size(), kMostSatellites);
                // One dominant colour belongs to each sprite, so adding a sprite means adding its
                // colour.
                EXPECT_EQ(s->SpriteDominantColors.size(), s->SpriteElements.size());
                EXPECT_FALSE(entry.isColorful);
                break;
            case OrbitType::ColorSprite: break;
        }
        // Offsets are optional, but a style that has them needs one for every sprite.
        if (!s->ElementOffsets.empty()) {
            EXPECT_EQ(s->ElementOffsets.size(), s->SpriteElements.size());
        }
        // Every decoration decorates a sprite of the style.
        for (const AdditionalSprite& a : s->AdditionalSprites) {
            EXPECT_TRUE(a.sprite);
            // The link is by name, so renaming a sprite without its decorations fails here.
            EXPECT_TRUE(std::any_of(s->SpriteElements.begin(), s->SpriteElements.end(),
                                    [&](const SpriteDescription& d) { return d.name == a.linkedTo; }))
                << a.linkedTo;
        }
        // Checked in one direction only: a style with decorations must set the flag, but a set
        // flag without decorations passes.
        if (!s->AdditionalSprites.empty()) {
            EXPECT_TRUE(s->HasAnyAdditionalSprites);
        }
    }
    // Every kind must occur in at least one style, so removing the last style of a kind fails
    // here.
    EXPECT_EQ(kinds, (std::set<OrbitType>{OrbitType::ColorTextSprite, OrbitType::ColorSprite, OrbitType::Sprite}));

    // The first launch shows style 0 as letters, with the player's letter at index 7.
    auto first = o.Get(0);
    EXPECT_EQ(first->type, OrbitType::ColorTextSprite);
    // Index 7 is the eighth letter, so the style needs at least eight.
    EXPECT_GT(first->StringElements.size(), kFirstPlayerIndex);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Whatever the mode, style and active palette, a choice finds an acceptable palette: each
// reachable list has an entry other than the active one among the style's compatible ids.
TEST_F(ShippedContentTest, EveryStyleAndActivePaletteLeavesAChoice) {
    ColorOrganizer palettes = ColorOrganizer::Load("catalogues/palettes.json");
    SceneStyleOrganizer styles = SceneStyleOrganizer::Load("catalogues/styles.json");
    std::set<std::string> all = Ids(palettes.darkPalettes);
    for (auto& id : Ids(palettes.lightPalettes)) all.insert(id);

    std::vector<std::shared_ptr<const ColorPalette>> actives = {nullptr};
    for (bool dark : {true, false})
        for (auto& e : dark ? palettes.darkPalettes : palettes.lightPalettes)
            actives.push_back(ColorPalette::Load(e.path));

    for (const StylePath& entry : styles.sceneStyles) {
        auto style = styles.Get(entry.id);
        SCOPED_TRACE(style->DisplayName);
        for (auto& id : style->CompatiblePalettes) EXPECT_TRUE(all.count(id)) << "unknown palette " << id;
        for (bool dark : {true, false}) {
            for (auto& active : actives) {
                auto chosen = palettes.RandomPalette(false, dark, active.get(), style->CompatiblePalettes);
                ASSERT_NE(chosen, nullptr);
                EXPECT_EQ(chosen->IsDark, dark);
                if (active) {
                    EXPECT_NE(chosen->id, active->id);
                }
                if (!style->CompatiblePalettes.empty()) {
                    EXPECT_TRUE(
                        std::count(style->CompatiblePalettes.begin(), style->CompatiblePalettes.end(), chosen->id));
                }
            }
        }
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
