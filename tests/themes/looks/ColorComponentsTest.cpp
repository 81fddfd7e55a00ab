/*
 * Checks the components that copy palette or preset colours onto renderers: a group painter, an
 * event-driven shape tint, a material setter and the colour switches that follow selection. The
 * group and event tests install a palette in Gaming::colorPalette, trigger a repaint and read the
 * colours back; where no palette is set they look for a logged error and untouched white parts.
 * The selection tests drive a Selectable on the parent and watch the sprite and the line on its
 * children. The sprite's alpha also depends on a gate that starts closed, so these tests must open
 * it and then cause another repaint before the colour shows.
 */
#include "LooksFixture.h"

#include "engine/touch/Selectable.h"
#include "engine/ui/UIImage.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "themes/looks/SelectableLineRendererColor.h"
#include "themes/looks/SelectableSpriteRendererColor.h"
#include "themes/looks/SetColors.h"
#include "themes/looks/SetSpriteShapeColor.h"
#include "themes/looks/StyleEventHandler.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

// A background group: a sprite on the group, a shape and an image below it, a sprite two
// levels down, and a switched-off child that is not collected.
class SetColorsTest : public LooksTest {
protected:
    engine::SpriteRenderer* own = nullptr;
    engine::SpriteRenderer* deep = nullptr;
    engine::SpriteRenderer* hidden = nullptr;
    engine::SpriteShapeRenderer* shape = nullptr;
    engine::UIImage* image = nullptr;
    SetColors* group = nullptr;

    void SetUp() override {
        LooksTest::SetUp();
        engine::Object* root = engine::Object::Create("Back");
        // The root stays switched off while the tree is built, so that SetColors wakes with its
        // parts already in place. Parts added after that are not painted, as
        // ChildrenAddedLaterAreNotPainted shows.
        root->SetActive(false);
        own = root->AddComponent<engine::SpriteRenderer>();
        engine::Object* a = engine::Object::Create("a", root->transform());
        shape = a->AddComponent<engine::SpriteShapeRenderer>();
        deep = engine::Object::Create("aa", a->transform())->AddComponent<engine::SpriteRenderer>();
        image = engine::Object::Create("b", root->transform())->AddComponent<engine::UIImage>();
        engine::Object* off = engine::Object::Create("off", root->transform());
        // Switched off on its own account, so it stays inactive when the root is switched on at
        // the end.
        off->SetActive(false);
        hidden = off->AddComponent<engine::SpriteRenderer>();
        group = root->AddComponent<SetColors>();
        root->SetActive(true);
    }
    // The switched-off sprite must keep its initial white whatever colour the group was given.
    void ExpectPainted(Color c) {
        EXPECT_EQ(own->GetColor(), c);
        EXPECT_EQ(deep->GetColor(), c);
        EXPECT_EQ(shape->GetColor(), c);
        EXPECT_EQ(image->GetColor(), c);
        EXPECT_EQ(hidden->GetColor(), Color::White());
    }
};

class SetColorsContrast : public SetColorsTest, public ::testing::WithParamInterface<Constrast> {};

TEST_P(SetColorsContrast, PaintsEveryCollectedPartWithTheContrastColour) {
    auto palette = Palette();
    // The palette is shared static state that UpdateColors reads; the fixture clears it before and
    // after each test.
    Gaming::colorPalette = palette;
    group->constrast = GetParam();
    group->UpdateColors();
    // The last branch takes whatever is neither Low nor Mid, which is exact here because the suite
    // is instantiated with the three named levels alone.
    const Color expected = GetParam() == Constrast::Low   ? palette->ContrastLow
                           : GetParam() == Constrast::Mid ? palette->ContrastMid
                                                          : palette->ContrastHigh;
    ExpectPainted(expected);
    EXPECT_TRUE(log->errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, SetColorsContrast, ::testing::Values(Constrast::Low, Constrast::Mid, Constrast::High));

TEST_F(SetColorsTest, WithoutPaletteNothingIsPainted) {
    // The fixture's SetUp has just set the palette to null, so this call takes the error path
    // before any part is touched.
    group->UpdateColors();
    EXPECT_TRUE(log->HasError("there is no palette on Gaming."));
    ExpectPainted(Color::White());
}

// ContrastLow stands for the whole set: when it is clear, the High colour is refused too, although
// the palette does hold one.
TEST_F(SetColorsTest, AClearLowContrastMeansNoContrastColoursAtAll) {
    auto palette = Palette();
    palette->ContrastLow = Color::Clear();
    Gaming::colorPalette = palette;
    group->constrast = Constrast::High;
    group->UpdateColors();
    EXPECT_TRUE(log->HasError("there is no Contrast Colors."));
    ExpectPainted(Color::White());
}

TEST_F(SetColorsTest, AnUnknownContrastRepaintsThePreviousColour) {
    Gaming::colorPalette = Palette();
    // No named level has the value 7, so no new colour is chosen and the group paints the one it
    // already holds. Before any successful update that is clear, hence the first expectation;
    // after the Mid update it is {0.4, 0.5, 0.6, 1}, which -1 then paints again.
    group->constrast = static_cast<Constrast>(7);
    group->UpdateColors();
    ExpectPainted(Color::Clear());
    group->constrast = Constrast::Mid;
    group->UpdateColors();
    group->constrast = static_cast<Constrast>(-1);
    group->UpdateColors();
    // Palette() builds a new object on each call, but with fixed values, so a fresh one serves for
    // the comparison.
    ExpectPainted(Palette()->ContrastMid);
}

TEST_F(SetColorsTest, ChildrenAddedLaterAreNotPainted) {
    Gaming::colorPalette = Palette();
    // The group woke in SetUp and collected its parts then, so this sprite lies below it without
    // being on its list.
    auto* late = engine::Object::Create("late", group->transform())->AddComponent<engine::SpriteRenderer>();
    group->UpdateColors();
    EXPECT_EQ(late->GetColor(), Color::White());
}

class StyleEventHandlerTest : public LooksTest {};

TEST_F(StyleEventHandlerTest, RecoloursOnEveryStyleSettedUntilDestroyed) {
    auto palette = Palette();
    Gaming::colorPalette = palette;
    engine::Object* o = engine::Object::Create("Edge");
    auto* shape = o->AddComponent<engine::SpriteShapeRenderer>();
    o->AddComponent<StyleEventHandler>();
    // Adding the handler paints nothing by itself; the first colour comes with the event.
    EXPECT_EQ(shape->GetColor(), Color::White());
    Gaming::StyleSetted.Raise();
    // The handler takes the palette's red, green and blue but puts 0.75 in place of its alpha of
    // 1.
    EXPECT_EQ(shape->GetColor(), palette->ContrastHigh.WithAlpha(0.75f));

    auto next = Palette();
    next->ContrastHigh = {0, 0, 1, 1};
    // The handler looks up the current palette on each event. If it kept the first one, the shape
    // would stay at {0.7, 0.8, 0.9} here instead of turning blue.
    Gaming::colorPalette = next;
    Gaming::StyleSetted.Raise();
    EXPECT_EQ(shape->GetColor(), Color(0, 0, 1, 0.75f));

    engine::Object::Destroy(o);
    // The frame lets the destruction take effect before the event is raised again.
    engine::Engine::RunFrames(1);
    Gaming::StyleSetted.Raise();  // no longer listening
}

TEST_F(StyleEventHandlerTest, WithoutPaletteItLogsAndKeepsTheColour) {
    engine::Object* o = engine::Object::Create("Edge");
    auto* shape = o->AddComponent<engine::SpriteShapeRenderer>();
    o->AddComponent<StyleEventHandler>();
    Gaming::StyleSetted.Raise();
    EXPECT_EQ(shape->GetColor(), Color::White());
    EXPECT_TRUE(log->HasError("there is no palette on Gaming."));
}

TEST(SetSpriteShapeColorTest, GivesTheShapeTheColouredMaterial) {
    // This test does not use the fixture, so it has to empty the world itself, at the start and
    // again at the end.
    engine::Engine::Shutdown();
    engine::Object* o = engine::Object::Create("Shape");
    auto* shape = o->AddComponent<engine::SpriteShapeRenderer>();
    auto* c = o->AddComponent<SetSpriteShapeColor>();
    c->color = {0.5f, 0.25f, 0, 1};
    c->usedMaterial = engine::Material::Create("edge");
    c->UpdateColors();
    // The shape gets the very material object that was assigned, not a copy, and the colour is
    // stored in that material under "_Color".
    EXPECT_EQ(shape->SharedMaterial(), c->usedMaterial);
    EXPECT_EQ(c->usedMaterial->GetColor("_Color"), Color(0.5f, 0.25f, 0, 1));
    c->usedMaterial = nullptr;
    c->UpdateColors();  // logged, nothing changes
    // A null material is not passed on: the shape still has the one from the first update.
    EXPECT_NE(shape->SharedMaterial(), nullptr);
    engine::Engine::Shutdown();
}

// A satellite with a Selectable and, on a child, a sprite and a line with their colour switches.
class SelectableColorsTest : public LooksTest {
protected:
    engine::Selectable* selectable = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::LineRenderer* line = nullptr;
    SelectableSpriteRendererColor* spriteColor = nullptr;
    SelectableLineRendererColor* lineColor = nullptr;

    void SetUp() override {
        LooksTest::SetUp();
        engine::Object* sat = engine::Object::Create("Orbitor");
        selectable = sat->AddComponent<engine::Selectable>();
        engine::Object* bloom = engine::Object::Create("Bloom", sat->transform());
        sprite = bloom->AddComponent<engine::SpriteRenderer>();
        // This colour differs from both preset colours below, so a test can tell whether a value
        // came from the sprite or from the switch.
        sprite->SetColor({0.2f, 0.3f, 0.4f, 0.5f});
        spriteColor = bloom->AddComponent<SelectableSpriteRendererColor>();
        // The presets are set before the first frame runs, because that frame applies the starting
        // colours.
        spriteColor->DefaultColor = {1, 1, 0, 0.6f};
        spriteColor->SelectedColor = {0, 0, 1, 1};
        engine::Object* l = engine::Object::Create("Line", sat->transform());
        line = l->AddComponent<engine::LineRenderer>();
        lineColor = l->AddComponent<SelectableLineRendererColor>();
        lineColor->DefaultColor = {1, 0, 0, 0.3f};
        lineColor->SelectedColor = {1, 0, 0, 1};
    }
};

TEST_F(SelectableColorsTest, StartShowsSelectedSpriteColourBehindTheGateAndTheDefaultLine) {
    engine::Engine::RunFrames(1);
    // Red, green and blue come from SelectedColor, while the closed gate supplies the alpha of 0.
    // The line has no gate and starts on its default, alpha included.
    EXPECT_EQ(sprite->GetColor(), Color(0, 0, 1, 0));
    EXPECT_EQ(line->StartColor(), Color(1, 0, 0, 0.3f));
    EXPECT_EQ(line->EndColor(), Color(1, 0, 0, 0.3f));
}

TEST_F(SelectableColorsTest, AutomaticColoursComeFromTheSprite) {
    // Both flags must be set before the first frame, which is when the sprite's colour is read.
    spriteColor->AutoGetDefaultColor = true;
    spriteColor->AutoSetSelectedColor = true;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(spriteColor->DefaultColor, Color(0.2f, 0.3f, 0.4f, 0.5f));
    // The selected colour is the sprite's own with its alpha raised from 0.5 to 1; the preset blue
    // is overwritten.
    EXPECT_EQ(spriteColor->SelectedColor, Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(SelectableColorsTest, SelectionSwitchesBothColoursOnceTheGateIsOpen) {
    engine::Engine::RunFrames(1);
    selectable->Select();
    EXPECT_EQ(sprite->GetColor().a, 0);  // closed gate: still invisible
    EXPECT_EQ(line->StartColor(), Color(1, 0, 0, 1));
    selectable->Deselect();
    EXPECT_EQ(sprite->GetColor().a, 0);
    EXPECT_EQ(line->StartColor(), Color(1, 0, 0, 0.3f));

    spriteColor->MakeVisible();
    EXPECT_EQ(sprite->GetColor().a, 0);  // shows at the next change
    selectable->Select();
    // The open gate uses the alpha of DefaultColor, so the selected blue appears at 0.6 and not at
    // its own alpha of 1.
    EXPECT_EQ(sprite->GetColor(), Color(0, 0, 1, 0.6f));
    selectable->Deselect();
    EXPECT_EQ(sprite->GetColor(), Color(1, 1, 0, 0.6f));
    spriteColor->MakeInvisible();
    // Closing the gate does not repaint either, so the update is called by hand; the default
    // yellow remains, with alpha 0.
    spriteColor->UpdateColors();
    EXPECT_EQ(sprite->GetColor(), Color(1, 1, 0, 0));
}

TEST_F(SelectableColorsTest, AnUnselectableSatelliteKeepsItsColours) {
    engine::Engine::RunFrames(1);
    spriteColor->MakeVisible();
    // This repaint puts the unselected colour on show at alpha 0.6. Without it the sprite would
    // still have alpha 0 and blue from the first frame.
    spriteColor->UpdateColors();
    selectable->SetIsSelectable(false);
    selectable->Select();
    // The refused selection must not reach the switches: a selected sprite would be blue here and
    // a selected line would have alpha 1.
    EXPECT_EQ(sprite->GetColor(), Color(1, 1, 0, 0.6f));
    EXPECT_EQ(line->StartColor(), Color(1, 0, 0, 0.3f));
    selectable->Deselect();
    EXPECT_EQ(sprite->GetColor(), Color(1, 1, 0, 0.6f));
}

}  // namespace
