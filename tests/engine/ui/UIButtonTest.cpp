/*
 * Drives a UIButton with simulated touches and checks when its OnClick fires. Each test starts
 * from a new canvas and a button at the screen centre whose handler raises clicks; Tap sends a
 * press and a release through engine frames, and the count tells who took the touch. The count
 * runs on within a test, so later expectations build on earlier ones unless it is reset.
 */
#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace {

class UIButtonTest : public UITest {
protected:
    UIButton* button = nullptr;
    int clicks = 0;
    const Vec2 centre{540, 960};

    void SetUp() override {
        // The base SetUp makes the canvas that Element parents to, so it has to run first.
        UITest::SetUp();
        // 300 x 100 around the centre.
        button = Element<UIImage>("Button", {300, 100})->gameObject().AddComponent<UIButton>();
        button->OnClick().Add([this] { ++clicks; });
    }
};

TEST_F(UIButtonTest, TouchesInsideClickAndOthersDoNot) {
    struct Case {
        const char* what;
        Vec2 down, up;
        int clicks;
    };
    // The button spans x 390..690 and y 910..1010, so (395, 1005) lies just inside a corner. Both
    // ends of the touch must be on the button; the finger may travel between them, as in the
    // 240-pixel slide.
    const Case cases[] = {
        {"inside", {540, 960}, {540, 960}, 1},
        {"near the corner", {395, 1005}, {395, 1005}, 1},
        {"outside", {540, 1100}, {540, 1100}, 0},
        {"pressed inside, lifted outside", {540, 960}, {900, 300}, 0},
        {"pressed outside, lifted inside", {900, 300}, {540, 960}, 0},
        {"slid within the button", {420, 960}, {660, 940}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(UIButtonTest, NothingWhenNotInteractableOrSwitchedOff) {
    button->SetInteractable(false);
    Tap(centre);
    // A direct Click() obeys the interactable flag just as a touch does.
    button->Click();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    button->Click();
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(false);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);
    button->gameObject().SetActive(false);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, AGroupThatIsNotInteractableHoldsItsButtonsBack) {
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, TheTopmostElementTakesTheTouch) {
    // A panel drawn after the button covers its left half.
    auto* cover = Element<UIImage>("Cover", {150, 100}, {-75, 0});
    // The cover spans x 390..540: 470 hits it, while 610 lands on the bare half of the button.
    Tap({470, 960});
    EXPECT_EQ(clicks, 0);
    Tap({610, 960});
    EXPECT_EQ(clicks, 1);
    // A cover that takes no touches, or whose group lets them through, lets them pass.
    cover->SetRaycastTarget(false);
    Tap({470, 960});
    EXPECT_EQ(clicks, 2);
    cover->SetRaycastTarget(true);
    cover->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({470, 960});
    EXPECT_EQ(clicks, 3);
}

TEST_F(UIButtonTest, ACanvasSortedAboveTakesTheTouch) {
    UICanvas* top = MakeCanvas("Overlay", 5);
    Object* o = Object::Create("Blocker", top->gameObject().transform());
    o->AddComponent<RectTransform>()->Stretch();
    o->AddComponent<UIImage>();
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    // At order 5 the blocker lies above the fixture's canvas (order 0) and keeps the tap; at -5 it
    // lies beneath.
    top->SetSortingOrder(-5);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, AChildElementClicksItsButton) {
    auto* label = Element<UIImage>("Label", {100, 40}, {}, &button->gameObject());
    // The hit object is the label, so the click has to pass up to the button on its parent.
    EXPECT_EQ(UISystem::Raycast(centre), &label->gameObject());
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, PressedTintShowsWhileHeld) {
    UIGraphic* image = button->TargetGraphic();
    ASSERT_NE(image, nullptr);
    Input::PressFinger(0, centre);
    Engine::Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->PressedColor());
    Input::ReleaseFinger(0);
    Engine::Step();
    Engine::Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->NormalColor());
    // The disabled tint is expected at once, with no frame stepped in between.
    button->SetInteractable(false);
    EXPECT_EQ(image->Tint(), button->DisabledColor());
}

TEST_F(UIButtonTest, ButtonsFollowTheCanvasScaleAndAnchors) {
    // Half the reference size: the canvas scales by 0.5 and the button's rect with it.
    Screen::SetSize(540, 960);
    // At scale 0.5 the button covers x 195..345 in pixels, so 270 hits and 350 misses.
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    Tap({270 + 80, 480});  // 160 canvas units right of centre: outside a 300-wide button
    EXPECT_EQ(clicks, 1);
    // Anchored to the top-right corner of the canvas.
    auto* rt = button->gameObject().GetComponent<RectTransform>();
    // Anchor and pivot are both the top-right corner, so the rect ends 20 units (10 pixels) short
    // of it: x 430..530, y 900..950. The tap at x 520 hits and the one at 410 misses.
    rt->Place({1, 1}, {-20, -20}, {200, 100}, {1, 1});
    Tap({540 - 20, 960 - 20});
    EXPECT_EQ(clicks, 2);
    Tap({540 - 130, 960 - 20});  // 220 units left of the corner
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIButtonTest, AHandlerMayDestroyItsButton) {
    button->OnClick().Add([this] { Object::Destroy(&button->gameObject()); });
    Tap(centre);
    // The button is gone after this tap, so the next one aims by coordinates and must not go
    // through the pointer.
    EXPECT_EQ(clicks, 1);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
