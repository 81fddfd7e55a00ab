/*
 * Builds small scenes by hand and checks how colours travel between the pickers and the scene:
 * from a picker's fields to the sprites, lines and names it paints, and back into the fields
 * through GetColorsFromScene. Objects whose pickers need children or settings are kept inactive
 * until those are in place, then activated. Pickers that paint on start need a Frame() after that,
 * while the orbit picker paints on waking and is checked without one. The base fixture supplies
 * the captured log and the fixed random seed; OrbitPickerTest adds the centre and the global
 * coloriser that its orbits hang under.
 */
#include "ColorToolsFixture.h"
#include "engine/services/Device.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/Sprite.h"
#include "play/colortools/CenterColorPicker.h"
#include "play/colortools/GlobalObstacleColorize.h"
#include "play/colortools/GlobalOrbitColorize.h"
#include "play/colortools/ObstacleColorPicker.h"
#include "play/colortools/OrbitColorPicker.h"
#include "play/colortools/TargetZoneColorPicker.h"
#include "play/effects/ObstacleShadow.h"
#include "play/player/Orbitor.h"
#include "themes/looks/SelectableLineRendererColor.h"
#include "themes/looks/SelectableSpriteRendererColor.h"
#include "themes/looks/WorldText.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

// None of these is white, the colour an unpainted sprite has, so a part that was never painted
// cannot be taken for a painted one.
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr Color kShadow{0.05f, 0.05f, 0.1f, 1};

class PickersTest : public ColorToolsTest {};

TEST_F(PickersTest, TheObstaclePickerPaintsItsSpriteWhenItStartsAndReadsItBack) {
    engine::Object* rock = engine::Object::Create("Rock");
    auto* sprite = rock->AddComponent<engine::SpriteRenderer>();
    auto* picker = rock->AddComponent<ObstacleColorPicker>();
    // Set before the first frame, because the picker paints when it starts and uses the colour it
    // holds at that moment.
    picker->color = kRed;
    Frame();
    EXPECT_EQ(sprite->GetColor(), kRed);
    sprite->SetColor(kGreen);
    // The opposite direction: the sprite's present colour overwrites the one held by the picker.
    picker->GetColorsFromScene();
    EXPECT_EQ(picker->color, kGreen);
    // Run again by the author, it puts the held colour back.
    picker->color = kBlue;
    picker->Start();
    EXPECT_EQ(sprite->GetColor(), kBlue);
}

TEST_F(PickersTest, GenerateShadowMakesAFollowingBlackCopyUnderObstacleShadows) {
    engine::Object* rock = engine::Object::Create("Rock");
    // Place, turn and scale all differ from those of a new object, so a shadow that failed to copy
    // one of them would show.
    rock->transform().SetLocalPosition({3, 1, 0});
    rock->transform().SetLocalRotation(30);
    rock->transform().SetLocalScale({2, 2, 1});
    auto* sprite = rock->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(engine::Sprite::Circle(16));
    auto* picker = rock->AddComponent<ObstacleColorPicker>();
    engine::Object* shadow = picker->GenerateShadow();
    // A second call makes a second shadow but must reuse the group, which is why the group is
    // expected to have two children.
    engine::Object* second = picker->GenerateShadow();

    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->Name(), "Rock shadow");
    engine::Object* shadows = engine::Object::Find("ObstacleShadows");
    ASSERT_NE(shadows, nullptr);
    EXPECT_EQ(shadow->transform().Parent(), &shadows->transform());
    EXPECT_EQ(second->transform().Parent(), &shadows->transform());  // the group is made once
    EXPECT_EQ(shadows->transform().Children().size(), 2u);

    auto* renderer = shadow->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetColor(), Color(0, 0, 0, 0.2f));
    ASSERT_TRUE(renderer->GetSprite());
    // The shadow shares the obstacle's sprite, so it has the same outline, and only its colour
    // differs.
    EXPECT_EQ(renderer->GetSprite(), sprite->GetSprite());

    auto* follower = shadow->GetComponent<ObstacleShadow>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->ShadowParent, &rock->transform());
    EXPECT_EQ(follower->sprite.Get(), renderer);
    EXPECT_EQ(follower->ShadowColor, Color(0, 0, 0, 0.2f));
    // No frame has been run since the shadow was made, so all these values must have been set by
    // GenerateShadow itself.
    EXPECT_FLOAT_EQ(follower->ShadowAlpha, 0.2f);
    // Placed at once: on its obstacle's place, turn and scale (no "ShadowDir", so no offset).
    EXPECT_EQ(shadow->transform().LocalPosition(), engine::Vec3(3, 1, 0));
    EXPECT_FLOAT_EQ(shadow->transform().LocalRotation(), 30);
    EXPECT_EQ(shadow->transform().LocalScale(), engine::Vec3(2, 2, 1));
}

TEST_F(PickersTest, TheTargetZonePickerGivesItsShadowTheColourAtAQuarterAlpha) {
    engine::Object* zone = engine::Object::Create("Zone");
    // Kept inactive while the parts are added, so the picker wakes with its shadow child and its
    // colour already there.
    zone->SetActive(false);
    auto* circle = zone->AddComponent<engine::SpriteRenderer>();
    auto* shadow = Child(*zone, "Shadow");
    auto* picker = zone->AddComponent<TargetZoneColorPicker>();
    picker->color = kBlue;
    zone->SetActive(true);
    Frame();
    // The shadow found is the one below the zone, never the zone's own sprite.
    EXPECT_EQ(picker->shadow.Get(), shadow);
    EXPECT_EQ(circle->GetColor(), kBlue);
    EXPECT_EQ(shadow->GetColor(), kBlue.WithAlpha(0.25f));
    // Alpha() gives the colour meant for the shadow: the blue (0.1, 0.2, 0.9) with its alpha of 1
    // replaced by 0.25.
    EXPECT_EQ(picker->Alpha(), kBlue.WithAlpha(0.25f));

    circle->SetColor(kRed);
    picker->GetColorsFromScene();
    EXPECT_EQ(picker->color, kRed);
}

TEST_F(PickersTest, ATargetZoneWithoutAShadowIsPaintedAndLogged) {
    engine::Object* zone = engine::Object::Create("Zone");
    auto* circle = zone->AddComponent<engine::SpriteRenderer>();
    zone->AddComponent<TargetZoneColorPicker>()->color = kBlue;
    Frame();
    // The missing shadow is reported but does not stop the zone's own sprite from being painted.
    EXPECT_EQ(circle->GetColor(), kBlue);
    EXPECT_TRUE(log->HasError("TargetZoneColorPicker: no shadow"));
}

TEST_F(PickersTest, TheCentrePickerFindsItsFourChildrenAndPaintsThemWhenItStarts) {
    engine::Object* center = engine::Object::Create("Center");
    center->SetActive(false);
    // The picker tells its parts apart by these child names, so the names here have to match the
    // ones it looks for.
    auto* front = Child(*center, "frontBg");
    auto* back = Child(*center, "backBg");
    auto* star = Child(*center, "Star");
    auto* shadow = Child(*center, "Shadow");
    auto* picker = center->AddComponent<CenterColorPicker>();
    picker->frontColor = kRed;
    picker->backColor = kGreen;
    picker->starColor = kBlue;
    center->SetActive(true);
    Frame();
    EXPECT_EQ(front->GetColor(), kRed);
    EXPECT_EQ(back->GetColor(), kGreen);
    EXPECT_EQ(star->GetColor(), kBlue);
    // The shadow has no colour field of its own: it takes the back colour at alpha 0.2, here (0.1,
    // 0.8, 0.2, 0.2).
    EXPECT_EQ(shadow->GetColor(), kGreen.WithAlpha(0.2f));

    front->SetColor(kBlue);
    back->SetColor(kRed);
    // Front and back were changed in the scene and must be read into their own fields without
    // being swapped. The star was left alone, so it reads back as the blue it was painted.
    picker->GetColorsFromScene();
    EXPECT_EQ(picker->frontColor, kBlue);
    EXPECT_EQ(picker->backColor, kRed);
    EXPECT_EQ(picker->starColor, kBlue);
}

TEST_F(PickersTest, TheCentrePickerLooksOnlyAtItsDirectChildren) {
    engine::Object* center = engine::Object::Create("Center");
    engine::Object* deeper = engine::Object::Create("Group", center->transform());
    // Carries a name the picker looks for but sits one level too deep, so it must be neither
    // linked nor painted.
    auto* nested = Child(*deeper, "frontBg");
    auto* picker = center->AddComponent<CenterColorPicker>();
    EXPECT_FALSE(picker->frontBg);
    picker->SetColors(kRed, kGreen, kBlue);  // missing parts are skipped
    EXPECT_EQ(nested->GetColor(), Color::White());
    // Worked out from the back colour alone, so it is right even though this centre has no shadow
    // child.
    EXPECT_EQ(picker->ShadowColor(), kGreen.WithAlpha(0.2f));
}

TEST_F(PickersTest, TheGlobalObstacleColoriserGivesEveryObstacleOneOfItsColours) {
    engine::Object* group = engine::Object::Create("Obstacles");
    group->SetActive(false);
    std::vector<engine::SpriteRenderer*> sprites;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        engine::Object* o = engine::Object::Create(name, group->transform());
        sprites.push_back(o->AddComponent<engine::SpriteRenderer>());
        o->AddComponent<ObstacleColorPicker>();
    }
    auto* global = group->AddComponent<GlobalObstacleColorize>();
    // Both the colours and the obstacles are in place before the group is activated, so the
    // coloriser finds them all when it runs.
    global->colors = {kRed, kGreen};
    group->SetActive(true);
    Frame();
    EXPECT_EQ(global->Obstacles().size(), 8u);
    int red = 0, green = 0;
    for (engine::SpriteRenderer* s : sprites) {
        // Each comparison adds 1 or 0. A sum of 8 then proves that no obstacle stayed white or got
        // a colour from outside the list.
        red += s->GetColor() == kRed;
        green += s->GetColor() == kGreen;
    }
    EXPECT_EQ(red + green, 8);
    EXPECT_GT(red, 0);  // both entries are drawn (seeded)
    EXPECT_GT(green, 0);
}

TEST_F(PickersTest, AnEmptyObstacleColourListLogsAndChangesNothing) {
    engine::Object* group = engine::Object::Create("Obstacles");
    group->SetActive(false);
    engine::Object* rock = engine::Object::Create("Rock", group->transform());
    auto* sprite = rock->AddComponent<engine::SpriteRenderer>();
    auto* picker = rock->AddComponent<ObstacleColorPicker>();
    picker->color = kBlue;
    // Added without any colours, so its list is empty. It must log this and leave the pickers' own
    // colours as they are.
    group->AddComponent<GlobalObstacleColorize>();
    group->SetActive(true);
    Frame();
    EXPECT_TRUE(log->HasError("GlobalObstacleColorize"));
    EXPECT_EQ(picker->color, kBlue);
    // The picker still applies its own colour when it starts.
    EXPECT_EQ(sprite->GetColor(), kBlue);
}

// Orbits in the older layout under "Orbits", which carries the global coloriser.
class OrbitPickerTest : public ColorToolsTest {
protected:
    GlobalOrbitColorize* globals = nullptr;
    engine::Object* center = nullptr;

    // Builds one orbit with the child names the picker looks for and wakes it before returning, so
    // the caller gets a picker that has already painted. withSatellite adds the Orbitor component,
    // which the tests that ask for Satellite() need; the others use only the coloured parts.
    OrbitColorPicker* AddOrbit(const char* name, Color color, bool withSatellite = false) {
        engine::Object* orbit = engine::Object::Create(name, globals->gameObject().transform());
        // The picker paints on waking, so the orbit stays inactive until all parts exist and
        // regularColor is set.
        orbit->SetActive(false);
        engine::Object* satellite = engine::Object::Create("Orbitor", orbit->transform());
        // Four units from the centre, which stays at the origin; the line ends checked in the
        // editor test are worked out from this distance.
        satellite->transform().SetLocalPosition({4, 0, 0});
        satellite->AddComponent<engine::SpriteRenderer>();
        if (withSatellite) satellite->AddComponent<Orbitor>();
        engine::Object* bloom = engine::Object::Create("BloomBg", satellite->transform());
        bloom->AddComponent<engine::SpriteRenderer>();
        bloom->AddComponent<SelectableSpriteRendererColor>();
        Child(*satellite, "Shadow");
        engine::Object* line = engine::Object::Create("Line", satellite->transform());
        line->AddComponent<engine::LineRenderer>();
        line->AddComponent<SelectableLineRendererColor>();
        engine::Object::Create("Name", satellite->transform())->AddComponent<WorldText>();
        auto* picker = orbit->AddComponent<OrbitColorPicker>();
        picker->regularColor = color;
        orbit->SetActive(true);
        return picker;
    }
    void SetUp() override {
        ColorToolsTest::SetUp();
        center = engine::Object::Create("Center");
        engine::Object* orbits = engine::Object::Create("Orbits");
        orbits->SetActive(false);
        globals = orbits->AddComponent<GlobalOrbitColorize>();
        globals->shadowColor = kShadow;
        // The three alphas differ, so a part that took the wrong one would show: 0.4 for shadows,
        // 0.3 for blooms and 0.6 for lines.
        globals->shadowAlpha = 0.4f;
        globals->bloomAlphaCutout = 0.3f;
        globals->lineAlphaCutout = 0.6f;
        // Active before any orbit is added, because a child under an inactive parent would not
        // wake when AddOrbit activates it.
        orbits->SetActive(true);
    }
};

TEST_F(OrbitPickerTest, TheOrbitPickerPaintsTheSatellitePartsWhenItWakes) {
    OrbitColorPicker* picker = AddOrbit("Orbit 1", kRed);
    EXPECT_EQ(picker->Globals.Get(), globals);
    EXPECT_EQ(picker->Orbitor->GetColor(), kRed);
    EXPECT_EQ(picker->BloomColor(), kRed.WithAlpha(0.3f));
    // The bloom and the line each keep two colours: the default is the orbit's colour at the
    // reduced alpha, (0.9, 0.1, 0.1, 0.3) for this bloom, and the selected one is the full colour.
    EXPECT_EQ(picker->BloomBg->DefaultColor, kRed.WithAlpha(0.3f));
    EXPECT_EQ(picker->BloomBg->SelectedColor, kRed);
    EXPECT_EQ(picker->Shadow->GetColor(), kShadow.WithAlpha(0.4f));
    EXPECT_EQ(picker->Line->DefaultColor, kRed.WithAlpha(0.6f));
    EXPECT_EQ(picker->Line->SelectedColor, kRed);
    EXPECT_EQ(picker->Name->GetColor(), kRed);
    EXPECT_TRUE(picker->BloomBg->spriteRenderer);
    EXPECT_TRUE(picker->Line->lineRenderer);
    // Waking outside the editor leaves the name's outline and the shown colours alone.
    EXPECT_FALSE(picker->Name->MaterialInstance().HasColor(OrbitColorPicker::kOutlineColor));
    // Waking only stores the two colours in the component. The renderer stays white until
    // UpdateColors passes them on, which the last lines check.
    EXPECT_EQ(picker->BloomBg->spriteRenderer->GetColor(), Color::White());

    picker->UpdateColors();
    EXPECT_EQ(picker->Name->MaterialInstance().GetColor(OrbitColorPicker::kOutlineColor), kShadow.WithAlpha(0.4f));
    EXPECT_NE(picker->BloomBg->spriteRenderer->GetColor(), Color::White());
}

TEST_F(OrbitPickerTest, InTheEditorThePickerLinksTheSatellitesLineToTheCentreAndShowsItsColours) {
    // Set before the orbit is added, because the picker wakes inside AddOrbit and acts on the
    // platform it finds then.
    engine::Device::SetPlatformOverride(engine::RuntimePlatform::Editor);
    OrbitColorPicker* picker = AddOrbit("Orbit 1", kRed, true);
    Orbitor* satellite = picker->Satellite();
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(satellite->_line.Get(), &picker->Line->gameObject());
    EXPECT_EQ(satellite->Center, &center->transform());
    // The path is drawn: the line ends sit between the satellite (4, 0) and the centre.
    EXPECT_NEAR(satellite->mySurfacePoint.x, 4 - satellite->myLineOffset, 1e-4f);
    EXPECT_NEAR(satellite->targetSurfacePoint.x, satellite->targetLineOffset, 1e-4f);
    EXPECT_NE(picker->BloomBg->spriteRenderer->GetColor(), Color::White());
    // The editor keeps the name's outline as it is, on waking and on UpdateColors alike.
    picker->UpdateColors();
    EXPECT_FALSE(picker->Name->MaterialInstance().HasColor(OrbitColorPicker::kOutlineColor));
}

TEST_F(OrbitPickerTest, OutsideTheEditorTheSatelliteIsLeftAlone) {
    OrbitColorPicker* picker = AddOrbit("Orbit 1", kRed, true);
    ASSERT_NE(picker->Satellite(), nullptr);
    // Even an explicit update must not link the line or the centre here; it only passes on
    // colours.
    picker->UpdateColors();
    EXPECT_FALSE(picker->Satellite()->_line);
    EXPECT_EQ(picker->Satellite()->Center, nullptr);
}

TEST_F(OrbitPickerTest, RefreshRecoloursOnlyThePickersThatAreStillExactlyWhite) {
    OrbitColorPicker* white = AddOrbit("Orbit 1", Color::White());
    // Only 0.001 away from white in one channel, so it shows that the comparison is exact: a
    // tolerant one would recolour this orbit too.
    OrbitColorPicker* nearlyWhite = AddOrbit("Orbit 2", {1, 1, 0.999f, 1});
    OrbitColorPicker* red = AddOrbit("Orbit 3", kRed);
    red->Orbitor->SetColor(kBlue);  // changed since it woke: refresh must not repaint it
    globals->shadowAlpha = 0.5f;
    globals->refresh();
    EXPECT_EQ(globals->Orbitors().size(), 3u);
    // refresh copies shadowAlpha into the shadow colour's own alpha, which was 1 until now.
    EXPECT_FLOAT_EQ(globals->shadowColor.a, 0.5f);
    // The new colour is only required to be opaque and not white. The checks after it show that
    // refresh also paints the satellite and its shadow with the current values.
    EXPECT_NE(white->regularColor, Color::White());
    EXPECT_FLOAT_EQ(white->regularColor.a, 1);
    EXPECT_EQ(white->Orbitor->GetColor(), white->regularColor);
    EXPECT_EQ(white->Shadow->GetColor(), kShadow.WithAlpha(0.5f));
    EXPECT_EQ(nearlyWhite->regularColor, Color(1, 1, 0.999f, 1));
    EXPECT_EQ(red->regularColor, kRed);
    EXPECT_EQ(red->Orbitor->GetColor(), kBlue);
}

// Uses the base fixture, because the setup of OrbitPickerTest would create the very coloriser that
// has to be missing here. The error is expected as soon as the orbit wakes, so no frame is run.
TEST_F(ColorToolsTest, AnOrbitPickerWithoutAGlobalColoriserLogsAndPaintsNothing) {
    engine::Object* orbit = engine::Object::Create("Orbit");
    orbit->SetActive(false);
    auto* satellite = Child(*orbit, "Orbitor");
    orbit->AddComponent<OrbitColorPicker>()->regularColor = kRed;
    orbit->SetActive(true);
    EXPECT_TRUE(log->HasError("OrbitColorPicker"));
    EXPECT_EQ(satellite->GetColor(), Color::White());
}

}  // namespace
