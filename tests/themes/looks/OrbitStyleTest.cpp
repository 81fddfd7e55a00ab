/*
 * Paints, fades and selects an orbit's parts in an empty world and reads their colours back as the
 * virtual clock is stepped. Make builds the parts on an inactive object, sets known look values
 * and wakes it; a test then calls UpdateColors, which leaves the main parts transparent, and after
 * that FadeInOrbit or FadeInLine to bring them up. The Run durations are tied to the fade timings,
 * so a change of timing in the look moves these checks too. The parameterised cases share the
 * build and paint steps and differ in the look values and in what they check. The closing tests
 * cover missing or destroyed parts and a palette gathered from several looks.
 */
#include "LooksFixture.h"

#include "engine/touch/Selectable.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/Renderer.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/SelectableLineRendererColor.h"
#include "themes/looks/SelectableSpriteRendererColor.h"
#include "themes/looks/WorldText.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

const Color kRed{1, 0, 0, 1};

class OrbitStyleTest : public LooksTest {
protected:
    // Both pointers follow the latest Make; an earlier orbit stays in the world, so a test that
    // still needs it must keep its own pointer.
    engine::Object* orbit = nullptr;
    OrbitStyle* look = nullptr;

    // A painted-ready orbit; `tune` changes the look values before it wakes.
    void Make(const std::function<void(OrbitStyle&)>& tune = {}) {
        orbit = engine::Object::Create("Orbit 1");
        // The object sleeps while the parts are built, so the look wakes with the values set below
        // and not with its defaults.
        orbit->SetActive(false);
        look = OrbitStyle::BuildParts(*orbit);
        look->primaryColor = kRed;
        // The three alphas differ (0.4, 0.3, 0.5), so a part painted with another part's value
        // fails its check.
        look->bloomAlphaCutout = 0.4f;
        look->shadowAlpha = 0.3f;
        look->lineAlphaCutout = 0.5f;
        look->shadowColor = {0, 0, 0, 1};
        look->IsColor = true;
        look->IsText = true;
        look->TextVal = "WORD";
        look->spriteOrder = 6;
        look->mainSprite = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
        look->bloomSprite = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
        look->shadowSprite = SpriteDescription::MakeShape(SpriteDescription::Shape::Circle);
        // Runs after the defaults, so a case overrides just what it names. An empty std::function
        // would throw when called, hence the test.
        if (tune) tune(*look);
        orbit->SetActive(true);
        engine::Engine::RunFrames(1);
    }
    // These accessors need a Make before them and dereference without checking, so they must not
    // be used once the parts are destroyed.
    engine::SpriteRenderer& BloomSprite() { return *look->Bloom->spriteRenderer; }
    engine::LineRenderer& LineRenderer() { return *look->Line->lineRenderer; }
    // The Selectable sits on the satellite and not on the orbit object itself.
    engine::Selectable& Selectable() { return *look->Satellite()->GetComponent<engine::Selectable>(); }
};

// A part can be present and still inactive: the arrow passes the first check and is expected to be
// switched off in the later one.
TEST_F(OrbitStyleTest, BuiltPartsAreFoundWithoutComplaint) {
    Make();
    EXPECT_TRUE(look->Main && look->Bloom && look->Shadow && look->AdditionalSprite && look->Text && look->Line &&
                look->FastEffect && look->ArrowSprite && look->textSortingScript);
    EXPECT_EQ(look->Satellite()->Name(), "Orbitor");
    // The direction arrow waits, switched off, for its warning to show it.
    EXPECT_FALSE(look->ArrowSprite->gameObject().ActiveInHierarchy());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(OrbitStyleTest, UpdateColorsLeavesEveryPartInvisibleInItsOrder) {
    // Blue for the bloom against red for the rest shows which parts take the custom colour and
    // which keep the primary one.
    Make([](OrbitStyle& s) { s.IsBloomDifferent = true, s.customBloomColor = {0, 0, 1, 1}; });
    look->UpdateColors();

    EXPECT_COLOR_NEAR(look->Main->GetColor(), kRed.WithAlpha(0));
    // The bloom's default colour has alpha 0.4, yet the sprite shows 0 because the shown alpha
    // follows the gate, Bloom->Alpha(), which is still 0.
    EXPECT_EQ(BloomSprite().GetColor().a, 0);
    EXPECT_EQ(look->Shadow->GetColor(), Color(0, 0, 0, 0));
    EXPECT_COLOR_NEAR(look->Text->GetColor(), kRed.WithAlpha(0));
    EXPECT_EQ(LineRenderer().StartColor(), kRed.WithAlpha(0));
    EXPECT_EQ(LineRenderer().EndColor(), kRed.WithAlpha(0));
    // The arrow and the fast effect are painted with a visible alpha. The arrow still does not
    // show, since its object is switched off.
    EXPECT_COLOR_NEAR(look->ArrowSprite->GetColor(), kRed.WithAlpha(0.75f));
    EXPECT_FALSE(look->AdditionalSprite->gameObject().ActiveSelf());
    EXPECT_EQ(look->FastEffect->StartColor().colorMin, kRed.WithAlpha(0.54f));

    EXPECT_EQ(look->MainColor(), kRed);
    EXPECT_EQ(look->BloomSelectedColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(look->BloomDefaultColor(), Color(0, 0, 1, 0.4f));
    // The look reports a line default of alpha 0.5, while the Line part's own DefaultColor two
    // lines on has alpha 0 until FadeInLine raises it.
    EXPECT_EQ(look->LineDefaultColor(), kRed.WithAlpha(0.5f));
    EXPECT_EQ(look->Bloom->DefaultColor, Color(0, 0, 1, 0.4f));
    EXPECT_EQ(look->Line->DefaultColor, kRed.WithAlpha(0));
    EXPECT_EQ(look->Line->SelectedColor, kRed);
    EXPECT_EQ(look->Bloom->Alpha(), 0);

    // From back to front: line -1, bloom 2, main and shadow 3, decoration 4, text 6. Main and
    // shadow share a number, so the sorting order alone does not separate them.
    EXPECT_EQ(BloomSprite().SortingOrder(), 2);
    EXPECT_EQ(look->Main->SortingOrder(), 3);
    EXPECT_EQ(look->Shadow->SortingOrder(), 3);
    EXPECT_EQ(LineRenderer().SortingOrder(), -1);
    EXPECT_EQ(look->textSortingScript->SortingOrder(), 6);
    EXPECT_EQ(look->AdditionalSprite->SortingOrder(), 4);
    EXPECT_NE(look->Main->GetSprite(), nullptr);
}

// Samples one fade at 0.75 s, 1.0 s and 2.1 s, because the parts start and finish at different
// times.
TEST_F(OrbitStyleTest, FadeInOrbitBringsEachPartToItsOwnAlpha) {
    Make();
    look->UpdateColors();
    look->FadeInOrbit(false);

    Run(0.75f);
    EXPECT_EQ(look->Text->GetText().size(), 4u);  // still resolving
    // Checks membership only, so the test does not depend on which letters this frame happens to
    // show. The length already equals that of the final word.
    for (char c : look->Text->GetText()) EXPECT_NE(std::string("WORDABCDEFGHIK").find(c), std::string::npos);
    // Now at 1.0 s: the text is fully shown while the main sprite and the bloom are still on their
    // way, hence the open ranges.
    Run(0.25f);
    const float main = look->Main->GetColor().a;
    EXPECT_GT(main, 0.5f);
    EXPECT_LT(main, 0.95f);
    EXPECT_GT(BloomSprite().GetColor().a, 0.1f);
    EXPECT_LT(BloomSprite().GetColor().a, 0.4f);
    EXPECT_NEAR(look->Text->Alpha(), 1, 1e-4f);

    // At 2.1 s in total each part rests on its own target: main 1, bloom 0.4, shadow 0.3.
    Run(1.1f);
    EXPECT_NEAR(look->Main->GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(BloomSprite().GetColor().a, 0.4f, 1e-4f);
    EXPECT_NEAR(look->Shadow->GetColor().a, 0.3f, 1e-4f);
    EXPECT_EQ(look->Text->GetText(), "WORD");
    EXPECT_EQ(look->Bloom->Alpha(), 0.4f);  // the gate is open
}

TEST_F(OrbitStyleTest, OwnOrbitShowsItsLetterAtOnce) {
    Make([](OrbitStyle& s) { s.IsMine = true; });
    look->UpdateColors();
    look->FadeInOrbit(false);
    // No time passes after FadeInOrbit, so the text has to be complete within the call; for other
    // orbits it is still resolving at 0.75 s.
    EXPECT_EQ(look->Text->GetText(), "WORD");
}

TEST_F(OrbitStyleTest, WaitingForTextShowsTheLetterFirstAndKeepsItsText) {
    Make();
    // Differs from TextVal, so the final check shows that neither the repaint nor this kind of
    // fade puts "WORD" back.
    look->Text->SetText("X");
    look->UpdateColors();
    look->FadeInOrbit(true);
    // At 1.5 s the text is full while main and the bloom gate are exactly 0: the rest of the orbit
    // has not begun to fade.
    Run(1.5f);
    EXPECT_NEAR(look->Text->Alpha(), 1, 1e-4f);
    EXPECT_EQ(look->Main->GetColor().a, 0);
    EXPECT_EQ(look->Bloom->Alpha(), 0);
    // At 2.1 s in total main has started to rise, so its fade begins somewhere between 1.5 s and
    // here.
    Run(0.6f);
    EXPECT_GT(look->Main->GetColor().a, 0);
    Run(2.0f);
    EXPECT_NEAR(look->Main->GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(look->Shadow->GetColor().a, 0.3f, 1e-4f);
    EXPECT_EQ(look->Text->GetText(), "X");
}

TEST_F(OrbitStyleTest, FadeInLineWaitsThenEndsOnTheDefaultColour) {
    Make();
    look->UpdateColors();
    look->FadeInLine();
    // Still inside the wait: the line has not moved from the alpha 0 that UpdateColors gave it.
    Run(0.2f);
    EXPECT_EQ(LineRenderer().StartColor().a, 0);
    Run(0.3f);
    const float mid = LineRenderer().StartColor().a;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 0.5f);
    // Both ends are compared exactly, since the fade must give them the same alpha in the same
    // frame.
    EXPECT_EQ(LineRenderer().EndColor().a, mid);
    Run(0.4f);
    EXPECT_COLOR_NEAR(LineRenderer().StartColor(), kRed.WithAlpha(0.5f));
    // The part's stored default has moved from alpha 0 to 0.5 along with the visible colour.
    EXPECT_EQ(look->Line->DefaultColor, kRed.WithAlpha(0.5f));
}

TEST_F(OrbitStyleTest, SelectionWhileTheLineFadesEndsOnTheDefaultColour) {
    Make();
    look->UpdateColors();
    look->FadeInLine();
    // Falls inside the fade, which starts after 0.2 s and is still below its target at 0.5 s.
    Run(0.4f);
    Selectable().Select();
    EXPECT_EQ(LineRenderer().StartColor(), kRed);
    // Covers at least one frame of 1/60 s (about 0.017 s), enough for the fade to overwrite the
    // full alpha set by the selection.
    Run(0.02f);
    EXPECT_LT(LineRenderer().StartColor().a, 0.5f);  // the fade writes the default again
    Run(0.5f);
    EXPECT_COLOR_NEAR(LineRenderer().StartColor(), kRed.WithAlpha(0.5f));
}

TEST_F(OrbitStyleTest, BloomShowsSelectionOnlyOnceTheOrbitIsShown) {
    Make();
    look->UpdateColors();
    Selectable().Select();
    EXPECT_EQ(BloomSprite().GetColor().a, 0);  // gate closed
    // Selection is undone before the fade, so the later Select is a real change of state.
    Selectable().Deselect();
    look->FadeInOrbit(false);
    Run(2.1f);
    Selectable().Select();
    // The selected bloom colour is opaque, but the open gate holds the shown alpha at 0.4.
    // Selected and default bloom therefore look alike here, and only the line shows the
    // difference.
    EXPECT_COLOR_NEAR(BloomSprite().GetColor(), kRed.WithAlpha(0.4f));
    EXPECT_EQ(LineRenderer().StartColor(), kRed);
    Selectable().Deselect();
    EXPECT_COLOR_NEAR(BloomSprite().GetColor(), kRed.WithAlpha(0.4f));
    // FadeInLine was not called in this test, so the line's default still has alpha 0 and
    // deselecting hides it again.
    EXPECT_EQ(LineRenderer().StartColor(), kRed.WithAlpha(0));
}

// After a repaint the gate and the sprite disagree: the gate is back at 0 while the sprite keeps
// 0.4. Code that repaints a shown orbit cannot read the gate as the visible alpha.
TEST_F(OrbitStyleTest, RepaintClosesTheBloomGateAgain) {
    Make();
    look->UpdateColors();
    look->FadeInOrbit(false);
    Run(2.1f);
    look->UpdateColors();
    EXPECT_EQ(look->Bloom->Alpha(), 0);
    EXPECT_EQ(BloomSprite().GetColor().a, 0.4f);  // painted with the gate as it was
}

// One variation of the look: tune runs before the orbit wakes, check after a single UpdateColors.
// A check may go on to fade or repaint the orbit itself.
struct PartCase {
    const char* name;
    std::function<void(OrbitStyle&)> tune;
    std::function<void(OrbitStyle&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PartCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class OrbitStyleCases : public OrbitStyleTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(OrbitStyleCases, UpdateColors) {
    Make(GetParam().tune);
    look->UpdateColors();
    GetParam().check(*look);
}

// The last argument turns each case name into a test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Parts, OrbitStyleCases,
    ::testing::Values(PartCase{"NoBloom", [](OrbitStyle& s) { s.bloomAlphaCutout = 0; },
                               [](OrbitStyle& s) {
                                   // A cutout of 0 switches the bloom object off, and a complete
                                   // fade must not switch it on again.
                                   EXPECT_FALSE(s.Bloom->gameObject().ActiveSelf());
                                   s.FadeInOrbit(false);
                                   engine::Engine::RunSeconds(2.1f);
                                   EXPECT_FALSE(s.Bloom->gameObject().ActiveSelf());
                               }},
                      PartCase{"NoShadowSprite", [](OrbitStyle& s) { s.shadowSprite = {}; },
                               [](OrbitStyle& s) {
                                   EXPECT_FALSE(s.Shadow->gameObject().ActiveSelf());
                                   EXPECT_EQ(s.Shadow->GetSprite(), nullptr);
                                   // White is the untouched colour: without a sprite the shadow is
                                   // switched off and not painted.
                                   EXPECT_EQ(s.Shadow->GetColor(), Color::White());
                               }},
                      PartCase{"NoShadowAlpha", [](OrbitStyle& s) { s.shadowAlpha = 0; },
                               [](OrbitStyle& s) { EXPECT_FALSE(s.Shadow->gameObject().ActiveSelf()); }},
                      PartCase{"NoText",
                               [](OrbitStyle& s) {
                                   s.IsText = false;
                                   s.IsTextEffects = false;
                               },
                               [](OrbitStyle& s) {
                                   EXPECT_FALSE(s.Text->gameObject().ActiveSelf());
                                   EXPECT_FALSE(
                                       s.Text->MaterialInstance().IsKeywordEnabled(WorldText::kOutlineKeyword));
                               }},
                      PartCase{"TextEffects", [](OrbitStyle& s) { s.IsTextEffects = true; },
                               [](OrbitStyle& s) {
                                   // The reference is used again after the repaint below, so
                                   // UpdateColors has to change this same material instance and
                                   // not swap it.
                                   engine::Material& m = s.Text->MaterialInstance();
                                   EXPECT_TRUE(m.IsKeywordEnabled(WorldText::kOutlineKeyword));
                                   EXPECT_TRUE(m.IsKeywordEnabled(WorldText::kUnderlayKeyword));
                                   EXPECT_EQ(m.GetColor("_OutlineColor"), kRed);
                                   EXPECT_FLOAT_EQ(m.GetFloat("_OutlineWidth"), 0.15f);
                                   EXPECT_FLOAT_EQ(m.GetFloat("_UnderlaySoftness"), 0.5f);
                                   // Switched off again by a repaint without effects.
                                   s.IsTextEffects = false;
                                   s.UpdateColors();
                                   EXPECT_FALSE(m.IsKeywordEnabled(WorldText::kUnderlayKeyword));
                               }},
                      PartCase{"OffsetIgnoredWhenNotUsed",
                               [](OrbitStyle& s) {
                                   s.offsetPosition = {0.3f, 0.2f};
                               },
                               [](OrbitStyle& s) {
                                   // Painting with the flag off writes zero back into the look.
                                   // Switching the flag on afterwards therefore finds {0, 0}, and
                                   // the sprite stays at the origin.
                                   EXPECT_EQ(s.offsetPosition, engine::Vec2{});
                                   EXPECT_EQ(s.Main->transform().LocalPosition(), engine::Vec3{});
                                   s.IsOffsetPosition = true;
                                   s.UpdateColors();
                                   EXPECT_EQ(s.Main->transform().LocalPosition(), engine::Vec3{});
                               }},
                      PartCase{"OffsetUsed",
                               [](OrbitStyle& s) {
                                   s.IsOffsetPosition = true;
                                   s.offsetPosition = {0.3f, 0.2f};
                               },
                               [](OrbitStyle& s) {
                                   EXPECT_EQ(s.Main->transform().LocalPosition(), (engine::Vec3{0.3f, 0.2f, 0}));
                               }},
                      PartCase{"UntintedSprite", [](OrbitStyle& s) { s.IsColor = false; },
                               [](OrbitStyle& s) { EXPECT_EQ(s.Main->GetColor(), Color::White().WithAlpha(0)); }},
                      PartCase{"DecorationBehind",
                               [](OrbitStyle& s) {
                                   s.IsAdditionalFront = false;
                                   s.HasAnyAdditionalSprites = true;
                               },
                               [](OrbitStyle& s) {
                                   // 2 puts the decoration behind the main sprite at 3; in front
                                   // it would be 4.
                                   EXPECT_EQ(s.AdditionalSprite->SortingOrder(), 2);
                                   EXPECT_FALSE(s.AdditionalSprite->gameObject().ActiveSelf());
                                   s.FadeInOrbit(false);
                                   // No time has passed since the fade began, so the decoration is
                                   // switched on within the call.
                                   EXPECT_TRUE(s.AdditionalSprite->gameObject().ActiveSelf());
                               }}),
    [](const ::testing::TestParamInfo<PartCase>& info) { return info.param.name; });

TEST_F(OrbitStyleTest, AnOrbitWithoutPartsIsLoggedAndLeftAlone) {
    engine::Object* bare = engine::Object::Create("Bare");
    auto* style = bare->AddComponent<OrbitStyle>();
    EXPECT_TRUE(log->HasError("OrbitStyle \"Bare\": missing parts"));
    // Each call must return without touching the absent parts, and the three seconds that follow
    // give anything they started time to run.
    style->UpdateColors();
    style->FadeInOrbit(false);
    style->FadeInOrbit(true);
    style->FadeInLine();
    Run(3);
}

TEST_F(OrbitStyleTest, ALostSatelliteIsSkipped) {
    Make();
    look->UpdateColors();
    look->FadeInOrbit(false);
    look->FadeInLine();
    // Both fades are still running here, so they lose their targets halfway and have to stop
    // quietly.
    engine::Object::Destroy(look->Satellite());
    engine::Engine::RunFrames(1);
    // Main turns false once its object is gone, which is how later calls can notice the loss.
    EXPECT_FALSE(look->Main);
    look->UpdateColors();
    look->FadeInOrbit(true);
    Run(3);
}

}  // namespace

namespace {

TEST_F(OrbitStyleTest, APaletteCanBeTakenFromTheOrbitLooks) {
    Make();
    // Kept because the second Make points look at the new orbit.
    OrbitStyle* first = look;
    Make([](OrbitStyle& s) { s.primaryColor = {0, 1, 0, 1}; });
    ColorPalette palette;
    // The first look is passed twice, but red must appear once in circleColors, with the order of
    // first appearance kept.
    palette.SetActiveOrbits(std::vector<OrbitStyle*>{first, look, first});
    EXPECT_EQ(palette.circleColors, (std::vector<Color>{kRed, {0, 1, 0, 1}}));
    EXPECT_EQ(palette.bloomAlphaCutout, 0.4f);
    EXPECT_EQ(palette.AdaptiveShadowColor, Color(0, 0, 0, 1));
}

}  // namespace
