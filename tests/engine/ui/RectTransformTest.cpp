/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle on the canvas.
 * Children hang under one fixed panel, so the expected numbers can be worked out by hand from its
 * rectangle. CanvasRect is read straight after the setters, with no engine step between.
 */
#include "UIFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public UITest {
protected:
    RectTransform* panel = nullptr;
    void SetUp() override {
        UITest::SetUp();
        // A 400 x 200 panel whose bottom-left corner is at (100, 300) on the canvas.
        Object* o = Object::Create("Panel", canvas->gameObject().transform());
        panel = o->AddComponent<RectTransform>();
        panel->Place({0, 0}, {100, 300}, {400, 200}, {0, 0});
    }
    RectTransform* Child() { return Object::Create("Child", panel->transform())->AddComponent<RectTransform>(); }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
    EXPECT_EQ(canvas->gameObject().GetComponent<RectTransform>()->CanvasRect(), Rect(0, 0, 1080, 1920));
    EXPECT_EQ(panel->CanvasRect(), Rect(100, 300, 400, 200));
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // In the corner case the anchor is the panel's top right, (500, 500); moved by -10 the pivot
    // lands on (490, 490), and 50 units back from there gives 440. With anchors apart, sizeDelta
    // is added to the anchored span: 400 - 40 = 360.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 375, 100, 50}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 440, 50, 50}},
        {"stretched across", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        {"stretched with a 20 margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 320, 360, 160}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 310, 400, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* r = Child();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.position);
        r->SetSizeDelta(c.sizeDelta);
        const Rect got = r->CanvasRect();
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(got.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(got.height, c.expected.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, StretchKeepsMarginsAndFollowsTheParent) {
    RectTransform* r = Child();
    r->Stretch(10, 20, 30, 40);  // left, bottom, right, top
    EXPECT_EQ(r->CanvasRect(), Rect(110, 320, 360, 140));
    // The panel's pivot is its bottom-left corner, so it grows right and up and the child's corner
    // stays put. The margins still come off: 600 - 10 - 30 = 560 and 400 - 20 - 40 = 340.
    panel->SetSizeDelta({600, 400});
    EXPECT_EQ(r->CanvasRect(), Rect(110, 320, 560, 340));
}

TEST_F(RectTransformTest, TheTransformScalesAndTurnsAboutThePivot) {
    RectTransform* r = Child();
    r->Place({0.5f, 0.5f}, {0, 0}, {100, 100});
    r->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(r->CanvasRect(), Rect(200, 300, 200, 200));
    r->transform().SetLocalScale({1, 1, 1});
    r->transform().SetLocalRotation(90);
    EXPECT_TRUE(r->ContainsCanvasPoint({300, 400}));
    r->SetSizeDelta({200, 20});  // a wide bar turned upright
    // Upright, the bar covers x 290 to 310 and y 300 to 500. The next point would be inside only
    // if the turn were ignored.
    EXPECT_TRUE(r->ContainsCanvasPoint({300, 490}));
    EXPECT_FALSE(r->ContainsCanvasPoint({390, 400}));
    r->transform().SetLocalRotation(0);
    r->transform().SetLocalPosition({50, 0, 0});  // moves on top of the anchored position
    // The 200 wide bar centred on 300 starts at 200; the local offset adds 50.
    EXPECT_NEAR(r->CanvasRect().x, 250, 1e-3f);
}

}  // namespace
