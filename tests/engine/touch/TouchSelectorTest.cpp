/*
 * Presses simulated fingers and checks which object the touch selector gives to each, and which
 * callbacks follow in what order. Input calls are followed by Engine::Step, and the results are
 * read after that frame. Handlers, listeners and child behaviours write to one shared journal, so
 * comparing it with a full literal list proves the order and also that nothing else was called.
 */
#include "../EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/touch/Selectable.h"
#include "engine/touch/SelectableBehaviour.h"
#include "engine/touch/TouchSelector.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Journals every selection callback it gets, with the finger id where there is one.
class Satellite : public Selectable {
public:
    // The journal is held by reference and has to outlive the component.
    Satellite(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    // A selection made from code carries Finger::kNone, which shows up in the journal as -1.
    void OnSelect(const Finger& f) override { journal_.push_back(name_ + ".OnSelect(" + std::to_string(f.id) + ")"); }
    void OnSelectUp(const Finger& f) override {
        journal_.push_back(name_ + ".OnSelectUp(" + std::to_string(f.id) + ")");
    }
    void OnDeselect() override { journal_.push_back(name_ + ".OnDeselect"); }

private:
    Journal& journal_;
    std::string name_;
};

// Records the calls a behaviour on a child object receives, so the journal shows where they fall
// among the selectable's own. It does not override the release callback, so a release adds no
// entry of its own.
class Tint : public SelectableBehaviour {
public:
    explicit Tint(Journal& journal) : journal_(journal) {}

protected:
    void OnSelect(const Finger&) override { journal_.push_back("tint.OnSelect"); }
    void OnDeselect() override { journal_.push_back("tint.OnDeselect"); }

private:
    Journal& journal_;
};

// A 1080x1920 screen and an orthographic size of 5: one world unit is 192 pixels and the
// world origin is the screen centre (540, 960).
class TouchTest : public EngineTest {
protected:
    TouchSelector* selector = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        Object* cam = Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(5);
        selector = Object::Create("selector")->AddComponent<TouchSelector>();
        // 200 reference pixels is slightly more than one world unit (192), so two satellites a
        // unit apart can both be within reach of one tap.
        selector->SetMaxScreenDistance(200);
    }
    void TearDown() override {
        // The screen size is static state and one test halves it, so it is put back for the tests
        // that follow.
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        EngineTest::TearDown();
    }
    Satellite* Add(const std::string& name, Vec2 world) {
        Object* o = Object::Create(name);
        o->transform().SetPosition({world.x, world.y, 0});
        return o->AddComponent<Satellite>(j, name);
    }
    // Holds for the reference screen only: (0.6, 0) becomes (655.2, 960). A test that changes the
    // screen size has to work out its own pixels.
    static Vec2 ScreenOf(Vec2 world) { return {540 + world.x * 192, 960 + world.y * 192}; }
    // The finger stays down after the frame, so the selection lasts until Lift is called with the
    // same id.
    void Tap(int finger, Vec2 screen) {
        Input::PressFinger(finger, screen);
        Engine::Step();
    }
    void Lift(int finger) {
        Input::ReleaseFinger(finger);
        Engine::Step();
    }
};

TEST_F(TouchTest, PicksTheNearestWithinReachAndNothingBeyond) {
    Satellite* a = Add("a", {0, 0});
    Satellite* b = Add("b", {1, 0});
    Tap(0, ScreenOf({0.6f, 0}));  // 77 px from b, 115 px from a
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(selector->SelectionOf(0), b);
    Lift(0);
    j.clear();
    // 201 and 199 pixels lie on either side of the reach of 200. The second satellite is farther
    // from both taps, so it cannot be picked instead.
    Tap(1, ScreenOf({0, 0}) + Vec2{0, 201});
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(selector->SelectionOf(1), nullptr);
    Lift(1);
    Tap(2, ScreenOf({0, 0}) + Vec2{0, 199});
    EXPECT_EQ(j, (Journal{"a.OnSelect(2)"}));
}

TEST_F(TouchTest, ReachScalesWithTheScreenWidth) {
    Screen::SetSize(540, 960);  // half the reference: 200 reference pixels are 100 here
    // The reach is scaled by 540 / 1080, so of the taps below 120 pixels misses and 90 hits.
    EXPECT_FLOAT_EQ(selector->ScaledMaxScreenDistance(), 100.0f);
    Satellite* a = Add("a", {0, 0});
    // On this screen one world unit is 96 pixels and the origin is at (270, 480).
    Tap(0, {270 + 120, 480});
    EXPECT_FALSE(a->IsSelected());
    Lift(0);
    Tap(1, {270 + 90, 480});
    EXPECT_TRUE(a->IsSelected());
}

TEST_F(TouchTest, TwoFingersHoldTwoSatellites) {
    Satellite* a = Add("a", {0, 0});
    Satellite* b = Add("b", {0.5f, 0});
    // Both presses come before a single step, so the selector handles two new fingers in one
    // frame. The second satellite is 96 pixels from the tap, well within reach.
    Input::PressFinger(0, ScreenOf({0, 0}));
    Input::PressFinger(1, ScreenOf({0, 0}));  // a is taken, so the second finger gets b
    Engine::Step();
    EXPECT_EQ(selector->SelectionOf(0), a);
    EXPECT_EQ(selector->SelectionOf(1), b);
    EXPECT_EQ(a->SelectingFinger().id, 0);
    EXPECT_EQ(b->SelectingFinger().id, 1);
    Lift(1);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)", "b.OnSelect(1)", "b.OnSelectUp(1)", "b.OnDeselect"}));
}

TEST_F(TouchTest, ReleaseSendsSelectUpThenDeselectToHandlersAndListeners) {
    Satellite* a = Add("a", {0, 0});
    // The object's own handler runs before the listeners of the same event, and the release event
    // is finished before deselection begins.
    a->OnSelectUpEvent().Add([&](const Finger& f) { j.push_back("listener.up(" + std::to_string(f.id) + ")"); });
    a->OnDeselectEvent().Add([&] { j.push_back("listener.deselect"); });
    Tap(3, ScreenOf({0, 0}));
    // (700, 700) is about 305 pixels from the satellite, beyond the reach. A held selection does
    // not depend on distance, and moving adds no journal entry.
    Input::MoveFinger(3, {700, 700});
    Engine::Step();
    Lift(3);
    EXPECT_EQ(j, (Journal{"a.OnSelect(3)", "a.OnSelectUp(3)", "listener.up(3)", "a.OnDeselect", "listener.deselect"}));
    EXPECT_FALSE(a->IsSelected());
}

TEST_F(TouchTest, WithoutDeselectOnReleaseTheSelectionOutlivesTheFinger) {
    selector->SetDeselectOnRelease(false);
    Satellite* a = Add("a", {0, 0});
    Tap(0, ScreenOf({0, 0}));
    Lift(0);
    EXPECT_TRUE(a->IsSelected());
    // The release is still reported; only the deselection is left to the code that calls Deselect.
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)", "a.OnSelectUp(0)"}));
    a->Deselect();
    EXPECT_EQ(j.back(), "a.OnDeselect");
}

TEST_F(TouchTest, DisabledSelectableStillGetsItsCallbacks) {
    Satellite* a = Add("a", {0, 0});
    // Picking looks at whether the object is active, not at the component's enabled flag.
    a->SetEnabled(false);
    Tap(0, ScreenOf({0, 0}));
    Lift(0);
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)", "a.OnSelectUp(0)", "a.OnDeselect"}));
}

TEST_F(TouchTest, UnselectableOnesArePickedUnlessTheSelectorSkipsThem) {
    Satellite* a = Add("a", {0, 0});
    Satellite* b = Add("b", {0.5f, 0});
    a->SetIsSelectable(false);
    Tap(0, ScreenOf({0, 0}));
    EXPECT_EQ(selector->SelectionOf(0), a);  // its own handlers decide what a tap means
    Lift(0);
    selector->SetSkipUnselectable(true);
    Tap(1, ScreenOf({0, 0}));
    EXPECT_EQ(selector->SelectionOf(1), b);
    Lift(1);
    b->SetIsSelectable(false);
    // With skipping on and both satellites unselectable, no candidate is left and the finger holds
    // nothing.
    Tap(2, ScreenOf({0, 0}));
    EXPECT_EQ(selector->SelectionOf(2), nullptr);
}

TEST_F(TouchTest, InactiveObjectsAndBlockedTouchesSelectNothing) {
    Satellite* a = Add("a", {0, 0});
    a->gameObject().SetActive(false);
    Tap(0, ScreenOf({0, 0}));
    EXPECT_TRUE(j.empty());
    Lift(0);
    a->gameObject().SetActive(true);
    // The blocker is given the screen position, and the tap at y = 960 falls in the blocked
    // region. Passing nullptr later removes it.
    selector->SetBlocker([](Vec2 p) { return p.y > 900; });
    Tap(1, ScreenOf({0, 0}));
    EXPECT_TRUE(j.empty());
    Lift(1);
    selector->SetBlocker(nullptr);
    Tap(2, ScreenOf({0, 0}));
    EXPECT_TRUE(a->IsSelected());
}

TEST_F(TouchTest, CodeSelectionIsNotEndedByFingers) {
    Satellite* a = Add("a", {0, 0});
    a->Select();
    a->Select();  // already selected: nothing
    EXPECT_EQ(a->SelectingFinger().id, Finger::kNone);
    Tap(0, ScreenOf({0, 0}));  // a is taken
    Lift(0);
    EXPECT_TRUE(a->IsSelected());
    a->Deselect();
    a->Deselect();
    // The repeated Select and Deselect leave no entries, and neither does the finger that came and
    // went in between.
    EXPECT_EQ(j, (Journal{"a.OnSelect(-1)", "a.OnDeselect"}));
}

TEST_F(TouchTest, DeselectedWhileHeldGetsNoReleaseCallbacks) {
    Satellite* a = Add("a", {0, 0});
    Tap(0, ScreenOf({0, 0}));
    // Deselect breaks the tie to the finger, so lifting it later finds nothing to release.
    a->Deselect();
    Lift(0);
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)", "a.OnDeselect"}));
}

TEST_F(TouchTest, DestroyedWhileHeldIsDroppedQuietly) {
    Satellite* a = Add("a", {0, 0});
    Tap(0, ScreenOf({0, 0}));
    // The pointer must not be used after this step, so the checks ask only the journal and the
    // selector. Destruction sends neither a release nor a deselect callback.
    Object::Destroy(&a->gameObject());
    Engine::Step();
    Lift(0);
    Engine::Step();
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)"}));
    EXPECT_EQ(selector->SelectionOf(0), nullptr);
}

TEST_F(TouchTest, VanishedTouchReleasesItsSelection) {
    Satellite* a = Add("a", {0, 0});
    Tap(0, ScreenOf({0, 0}));
    Input::Reset();  // the window lost every touch without reporting the ends
    Engine::Step();
    EXPECT_FALSE(a->IsSelected());
    // A finger that disappears gets the same two callbacks, in the same order, as one that was
    // lifted.
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)", "a.OnSelectUp(0)", "a.OnDeselect"}));
}

TEST_F(TouchTest, BehaviourOnAChildFollowsTheSelectableWhileEnabled) {
    Satellite* a = Add("a", {0, 0});
    Object* bloom = Object::Create("Bloom", a->transform());
    auto* tint = bloom->AddComponent<Tint>(j);
    // The behaviour sits on the child and finds the selectable on the parent object.
    EXPECT_EQ(tint->GetSelectable(), a);
    Tap(0, ScreenOf({0, 0}));
    Lift(0);
    EXPECT_EQ(j, (Journal{"a.OnSelect(0)", "tint.OnSelect", "a.OnSelectUp(0)", "a.OnDeselect", "tint.OnDeselect"}));
    j.clear();
    tint->SetEnabled(false);
    // Disabling cuts the connection at once, without waiting for a frame.
    EXPECT_FALSE(tint->IsConnected());
    a->Select();
    EXPECT_EQ(j, (Journal{"a.OnSelect(-1)"}));
}

}  // namespace
