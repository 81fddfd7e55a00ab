/*
 * Checks the colour receivers of the themes: components that paint the element they sit on, or the
 * styles in the scene, in a contrast or a regular colour. A table holds one builder per receiver,
 * and one loop runs them all through the same steps by way of a Probe, a set of closures that
 * hides which fields and parts a receiver uses. The remaining tests cover what receivers read as
 * they wake, what they re-read later and what they log when something they need is absent.
 * Receivers read their surroundings inside AddComponent, so the background and styles have to
 * exist before the receiver is added.
 */
#include <functional>

#include "ToolsFixture.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/TargetZoneStyle.h"
#include "themes/tools/CenterColorRestClient.h"
#include "themes/tools/ColorRatiosRestClient.h"
#include "themes/tools/ColorRestClient.h"
#include "themes/tools/OrbitColorRestClient.h"
#include "themes/tools/ProceduralImageColorRestClient.h"
#include "themes/tools/ShadowColorRestClient.h"
#include "themes/tools/TargetZoneColorRestClient.h"
#include "themes/tools/TextColorRestClient.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

// The two colours differ from each other, from the fixture's background colour and from white, so
// a value left over from any of these cannot pass for a painted one.
constexpr Color kRegular{0.9f, 0.1f, 0.1f, 1};
constexpr Color kContrast{0.1f, 0.8f, 0.2f, 1};

// What a case gives the test: set the two colours, run either command, read what shows.
struct Probe {
    // Called after the build, because a receiver may fill its own regular colour while waking and
    // would overwrite one set earlier.
    std::function<void(Color regular, Color contrast)> setColors;
    std::function<void()> setContrast;
    std::function<void()> setRegular;  // empty: the receiver has no regular command
    // The two readers are separate because some receivers put the contrast colour on a style or on
    // other sprites, while the regular colour is read from the element's own sprite.
    std::function<Color()> contrastShown;
    std::function<Color()> regularShown;
};

// Works for any receiver with the fields regularColor and contrastColor. The closure keeps the raw
// pointer, so it may be called only while the component is alive.
template <class R>
std::function<void(Color, Color)> Setter(R* r) {
    return [r](Color regular, Color contrast) {
        r->regularColor = regular;
        r->contrastColor = contrast;
    };
}

// Returns the object's sprite renderer and adds one only if there is none, so it can be called
// whether or not BuildParts has already put a renderer there.
engine::SpriteRenderer* OwnSprite(engine::Object& o) {
    auto* s = o.GetComponent<engine::SpriteRenderer>();
    return s ? s : o.AddComponent<engine::SpriteRenderer>();
}

// The build function receives a bare object, adds the receiver and whatever it paints, and returns
// the probe. The name is also the text looked for in the log.
struct ReceiverCase {
    const char* name;
    std::function<Probe(engine::Object&)> build;
};

const ReceiverCase kReceivers[] = {
    {"ColorRestClient",
     [](engine::Object& o) {
         // The sprite goes on before the receiver, so that it is already there when the receiver
         // wakes.
         auto* s = OwnSprite(o);
         auto* r = o.AddComponent<ColorRestClient>();
         // Both commands paint the same sprite here, so a single reader serves for both colours.
         auto shown = [s] { return s->GetColor(); };
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); }, shown, shown};
     }},
    {"ProceduralImageColorRestClient",
     [](engine::Object& o) {
         auto* image = o.AddComponent<engine::UIImage>();
         auto* r = o.AddComponent<ProceduralImageColorRestClient>();
         auto shown = [image] { return image->GetColor(); };
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); }, shown, shown};
     }},
    {"TextColorRestClient",
     [](engine::Object& o) {
         auto* text = o.AddComponent<engine::UIText>();
         auto* r = o.AddComponent<TextColorRestClient>();
         auto shown = [text] { return text->GetColor(); };
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); }, shown, shown};
     }},
    {"TargetZoneColorRestClient",
     [](engine::Object& o) {
         // The contrast colour is expected in the style's circleColor and the regular one on the
         // element's own sprite, hence two different readers.
         TargetZoneStyle* look = TargetZoneStyle::BuildParts(o);
         auto* s = OwnSprite(o);
         auto* r = o.AddComponent<TargetZoneColorRestClient>();
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); },
                      [look] { return look->circleColor; }, [s] { return s->GetColor(); }};
     }},
    {"OrbitColorRestClient",
     [](engine::Object& o) {
         OrbitStyle* look = OrbitStyle::BuildParts(o);
         auto* s = OwnSprite(o);
         auto* r = o.AddComponent<OrbitColorRestClient>();
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); },
                      [look] { return look->primaryColor; }, [s] { return s->GetColor(); }};
     }},
    {"ShadowColorRestClient",
     [](engine::Object& o) {
         // The orbit is an object of its own, not a child of the element: the receiver looks for
         // orbit styles in the scene. It has to exist before the receiver is added, which
         // otherwise logs an error on waking.
         engine::Object* orbit = engine::Object::Create("Orbit 1");
         OrbitStyle* look = OrbitStyle::BuildParts(*orbit);
         auto* s = OwnSprite(o);
         auto* r = o.AddComponent<ShadowColorRestClient>();
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); },
                      [look] { return look->shadowColor; }, [s] { return s->GetColor(); }};
     }},
    {"CenterColorRestClient",
     [](engine::Object& o) {
         CenterStyle* look = CenterStyle::BuildParts(o);
         auto* r = o.AddComponent<CenterColorRestClient>();
         // This receiver has no regular command, so both regular entries stay empty. The loop
         // tests setRegular before using either; calling an empty std::function throws.
         return Probe{Setter(r), [r] { r->SetContrastColor(); }, {}, [look] { return look->baseColor; }, {}};
     }},
    {"ColorRatiosRestClient",
     [](engine::Object& o) {
         auto* s = OwnSprite(o);
         // The contrast colour goes to the listed child sprite, the regular colour to the sprite
         // of the group itself.
         auto* a = engine::Object::Create("a", o.transform())->AddComponent<engine::SpriteRenderer>();
         auto* r = o.AddComponent<ColorRatiosRestClient>();
         r->spriteRenderers = {a};
         // Setter does not fit, as this receiver holds a list of contrast colours. One renderer is
         // listed, so one colour is enough; a shorter list than the renderers would log an error
         // and paint nothing.
         auto set = [r](Color regular, Color contrast) {
             r->regularColor = regular;
             r->contrastColors = {contrast};
         };
         return Probe{set, [r] { r->SetContrastColor(); }, [r] { r->SetRegularColor(); }, [a] { return a->GetColor(); },
                      [s] { return s->GetColor(); }};
     }},
};

class ColorReceiversTest : public ToolsTest {};

TEST_F(ColorReceiversTest, EachReceiverPaintsItsElementWithTheContrastOrTheRegularColour) {
    for (const ReceiverCase& c : kReceivers) {
        // Adds the receiver's name to a failure message, as all cases share the same lines.
        SCOPED_TRACE(c.name);
        // Each round starts in a reset world, so it needs its own background, and that has to
        // stand before build adds the receiver. Without the reset, styles from an earlier case
        // could still be found by a receiver that searches the scene.
        WorldReset::Core();
        AddBackground();
        Probe probe = c.build(*engine::Object::Create("Element"));
        probe.setColors(kRegular, kContrast);
        probe.setContrast();
        EXPECT_COLOR_NEAR(probe.contrastShown(), kContrast);
        // An empty function converts to false, which skips the regular half for a receiver without
        // that command.
        if (probe.setRegular) {
            probe.setRegular();
            EXPECT_COLOR_NEAR(probe.regularShown(), kRegular);
        }
        EXPECT_FALSE(log->HasError(c.name));
        // The log outlives the round, so it is emptied to leave the next case with nothing but its
        // own errors.
        log->errors.clear();
    }
}

TEST_F(ColorReceiversTest, ReceiversReadTheBackgroundMaterialColourWhenTheyWake) {
    AddBackground();
    // No frame runs between adding the receiver and the check: the colour is read during
    // AddComponent.
    auto* plain = engine::Object::Create("Plain")->AddComponent<ColorRestClient>();
    EXPECT_EQ(plain->backgroundColor, kBackground);
    auto* orbit = OrbitStyle::BuildParts(*engine::Object::Create("Orbit"));
    // Set before the receiver is added, because on waking it takes the orbit's primaryColor as its
    // regular colour.
    orbit->primaryColor = kRegular;
    auto* orbitReceiver = orbit->gameObject().AddComponent<OrbitColorRestClient>();
    EXPECT_EQ(orbitReceiver->backgroundColor, kBackground);
    EXPECT_EQ(orbitReceiver->regularColor, kRegular);

    // The orbit receiver re-reads the material when asked.
    backgroundMat->SetColor(SceneBackground::kColorProperty, kContrast);
    orbitReceiver->FindContrastColor();
    EXPECT_EQ(orbitReceiver->backgroundColor, kContrast);
}

// The label sits below a panel with an image, so its background is the panel's kRegular and not
// the scene's kBackground. The loose text has no image above it and falls back to the scene's
// background.
TEST_F(ColorReceiversTest, ATextOnAnImageTakesTheImageColourAsItsBackground) {
    AddBackground();
    engine::Object* panel = engine::Object::Create("Panel");
    panel->AddComponent<engine::UIImage>()->SetColor(kRegular);
    engine::Object* label = engine::Object::Create("Label", panel->transform());
    label->AddComponent<engine::UIText>();
    EXPECT_EQ(label->AddComponent<TextColorRestClient>()->backgroundColor, kRegular);
    auto* loose = engine::Object::Create("Loose")->AddComponent<TextColorRestClient>();
    EXPECT_EQ(loose->backgroundColor, kBackground);
}

// The background is left out on purpose. The orbit and centre receivers come first because the log
// must still be empty after them; the plain receiver then logs its error and keeps white as its
// background.
TEST_F(ColorReceiversTest, OnlyTheOrbitAndCentreReceiversDoWithoutABackground) {
    OrbitStyle::BuildParts(*engine::Object::Create("Orbit"))->gameObject().AddComponent<OrbitColorRestClient>();
    CenterStyle::BuildParts(*engine::Object::Create("Center"))->gameObject().AddComponent<CenterColorRestClient>();
    EXPECT_TRUE(log->errors.empty());
    auto* plain = engine::Object::Create("Plain")->AddComponent<ColorRestClient>();
    EXPECT_TRUE(log->HasError("ColorRestClient"));
    EXPECT_EQ(plain->backgroundColor, Color::White());
}

TEST_F(ColorReceiversTest, TheShadowReceiverSetsEveryOrbitShadowAndTintsTheDecorations) {
    AddBackground();
    OrbitStyle* first = OrbitStyle::BuildParts(*engine::Object::Create("Orbit 1"));
    OrbitStyle* second = OrbitStyle::BuildParts(*engine::Object::Create("Orbit 2"));
    // The alpha of 0.3 is what the receiver reads into ShadowAlpha when it wakes, so the shadow
    // colours are set before it is added.
    first->shadowColor = {0.5f, 0.5f, 0.5f, 0.3f};
    second->shadowColor = {0.5f, 0.5f, 0.5f, 0.3f};
    // Set on the second orbit alone, which makes the first one the counter-check: its decoration
    // must not take the tint.
    second->HasAnyAdditionalSprites = true;
    auto* r = engine::Object::Create("Shadows")->AddComponent<ShadowColorRestClient>();
    EXPECT_EQ(r->orbitStyles.size(), 2u);
    EXPECT_EQ(r->regularColor, first->shadowColor);
    EXPECT_FLOAT_EQ(r->ShadowAlpha, 0.3f);

    // The background is read again: the decorations follow a background changed since.
    constexpr Color kNewBackground{0.6f, 0.5f, 0.1f, 1};
    // Changed after the receiver has woken, so the new colour can only arrive if SetContrastColor
    // reads the material again.
    backgroundMat->SetColor(SceneBackground::kColorProperty, kNewBackground);
    r->AdditionalSpriteAlpha = 0.6f;
    r->contrastColor = kContrast;
    r->SetContrastColor();
    EXPECT_EQ(r->backgroundColor, kNewBackground);
    for (OrbitStyle* look : {first, second}) {
        EXPECT_COLOR_NEAR(look->shadowColor, kContrast);
        // The alpha is kept apart from the colour: it is 0.3 although kContrast has an alpha of 1.
        EXPECT_FLOAT_EQ(look->shadowAlpha, 0.3f);
    }
    // The background colour with its alpha replaced: {0.6, 0.5, 0.1, 1} becomes {0.6, 0.5, 0.1,
    // 0.6}.
    EXPECT_EQ(r->AdditionalColor(), kNewBackground.WithAlpha(0.6f));
    EXPECT_EQ(second->AdditionalSprite->GetColor(), kNewBackground.WithAlpha(0.6f));
    EXPECT_NE(first->AdditionalSprite->GetColor(), kNewBackground.WithAlpha(0.6f));
}

// The two contrast colours differ, so a receiver that wrote one of them to both parts would fail.
// No background is added, as this receiver does without one.
TEST_F(ColorReceiversTest, TheCentreReceiverGivesTheDiamondItsOwnContrastColour) {
    CenterStyle* look = CenterStyle::BuildParts(*engine::Object::Create("Center"));
    auto* r = look->gameObject().AddComponent<CenterColorRestClient>();
    r->contrastColor = kContrast;
    r->diamondContrastColor = kRegular;
    r->SetContrastColor();
    EXPECT_EQ(look->baseColor, kContrast);
    EXPECT_EQ(look->diamondColor, kRegular);
}

TEST_F(ColorReceiversTest, GetColorYieldsTrueOnceAndEnds) {
    AddBackground();
    BoolRoutine routine = engine::Object::Create("Plain")->AddComponent<ColorRestClient>()->GetColor();
    // Current has a meaning only after a step that succeeded, so a failure here ends the test. The
    // second step finds no further yield and returns false.
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_TRUE(routine.Current());
    EXPECT_FALSE(routine.MoveNext());
}

// Out of range: each case logs an error naming the receiver and changes nothing.
TEST_F(ColorReceiversTest, AShadowReceiverInASceneWithoutOrbitsLogsAndChangesNothing) {
    AddBackground();
    // The error comes while the receiver wakes. With no orbit to read from, the regular colour
    // stays white and the alpha 0.
    auto* r = engine::Object::Create("Shadows")->AddComponent<ShadowColorRestClient>();
    EXPECT_TRUE(log->HasError("ShadowColorRestClient"));
    EXPECT_EQ(r->regularColor, Color::White());
    EXPECT_FLOAT_EQ(r->ShadowAlpha, 0);
    r->SetContrastColor();  // nothing to paint, no crash
}

TEST_F(ColorReceiversTest, TooFewRatioColoursLogAndPaintNothing) {
    AddBackground();
    engine::Object* group = engine::Object::Create("Group");
    auto* a = engine::Object::Create("a", group->transform())->AddComponent<engine::SpriteRenderer>();
    auto* b = engine::Object::Create("b", group->transform())->AddComponent<engine::SpriteRenderer>();
    auto* r = group->AddComponent<ColorRatiosRestClient>();
    r->spriteRenderers = {a, b};
    // One colour for two renderers. The call is refused as a whole: even the first sprite, which
    // has a colour to match, stays white.
    r->contrastColors = {kContrast};
    r->SetContrastColor();
    EXPECT_TRUE(log->HasError("ColorRatiosRestClient"));
    EXPECT_EQ(a->GetColor(), Color::White());
    EXPECT_EQ(b->GetColor(), Color::White());
}

}  // namespace
