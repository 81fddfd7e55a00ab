// Keys and latch clicks as extra fingers of the touch selector.
#include "../EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/touch/DesktopControls.h"
#include "engine/touch/Selectable.h"
#include "engine/touch/TouchSelector.h"

using namespace engine;

namespace {

// A 1080x1920 screen and an orthographic size of 5: one world unit is 192 pixels and the
// world origin is the screen centre (540, 960). The selector keeps its default reach.
class DesktopControlsTest : public EngineTest {
protected:
    TouchSelector* selector = nullptr;
    DesktopControls* controls = nullptr;
    std::vector<Selectable*> sats;

    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        Object* cam = Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->SetOrthographicSize(5);
        Object* o = Object::Create("selector");
        selector = o->AddComponent<TouchSelector>();
        controls = o->AddComponent<DesktopControls>();
        controls->selector = selector;
        // Three satellites a unit apart around the origin, in key order.
        for (Vec2 p : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}}) {
            Object* s = Object::Create("sat");
            s->transform().SetPosition({p.x, p.y, 0});
            sats.push_back(s->AddComponent<Selectable>());
            controls->slots.emplace_back(sats.back());
        }
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    static Vec2 ScreenOf(Vec2 world) { return {540 + world.x * 192, 960 + world.y * 192}; }
    // Steps enough frames for a key or click to reach the selector (it sees the finger
    // one frame after the controls put it down).
    static void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) Engine::Step();
    }
    std::vector<bool> Held() const {
        std::vector<bool> out;
        for (Selectable* s : sats) out.push_back(s->IsSelected());
        return out;
    }
};

TEST_F(DesktopControlsTest, EachDigitKeyHoldsItsSatelliteWhileItIsDown) {
    Input::PressKey(Key::Digit2);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(sats[1]->SelectingFinger().id, DesktopControls::kKeyFingerBase + 1);
    Input::ReleaseKey(Key::Digit2);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, false}));
}

TEST_F(DesktopControlsTest, KeysHoldSeveralAtOnceAndLetGoOfAnyOne) {
    Input::PressKey(Key::Digit1);
    Input::PressKey(Key::Digit2);
    Input::PressKey(Key::Digit3);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, true}));
    Input::ReleaseKey(Key::Digit2);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{true, false, true}));
    Input::ReleaseKey(Key::Digit1);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true}));
}

TEST_F(DesktopControlsTest, AKeyTappedWithinOneFrameStillHoldsAndLetsGo) {
    Input::PressKey(Key::Digit1);
    Input::ReleaseKey(Key::Digit1);
    Engine::Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Digit1));
    Frames(4);
    EXPECT_FALSE(sats[0]->IsSelected());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopControlsTest, AKeyFollowsItsSatelliteWhereverItIsWhenPressed) {
    sats[0]->transform().SetPosition({0, -2, 0});
    Input::PressKey(Key::Digit1);
    Frames();
    EXPECT_TRUE(sats[0]->IsSelected());
    EXPECT_LT(Vec2::Distance(sats[0]->SelectingFinger().startScreenPosition, ScreenOf({0, -2})), 0.5f);
}

TEST_F(DesktopControlsTest, KeysWithoutALiveSatelliteDoNothing) {
    Object::Destroy(&sats[2]->gameObject());
    sats.pop_back();
    Engine::Step();
    Input::PressKey(Key::Digit3);  // its satellite is gone
    Input::PressKey(Key::Digit4);  // no fourth slot
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{false, false}));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopControlsTest, LatchClicksHoldUntilClickedAgainWhileOthersComeAndGo) {
    Input::LatchClick(ScreenOf({1, 0}));
    Input::LatchClick(ScreenOf({-1, 0}));
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(controls->LatchedCount(), 2);
    // The mouse's own finger holds a third one for a moment; the latches stay.
    Input::PressFinger(0, ScreenOf({0, 1}));
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, true}));
    Input::ReleaseFinger(0);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{true, false, true}));
    // A latch click on a latched satellite lets it go, wherever it has moved since.
    sats[0]->transform().SetPosition({2, 0, 0});
    Input::LatchClick(ScreenOf({2, 0}));
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(controls->LatchedCount(), 1);
}

TEST_F(DesktopControlsTest, ALatchClickOnNothingPutsNoFingerDown) {
    Input::LatchClick(ScreenOf({0, -3}));
    Frames();
    EXPECT_EQ(controls->LatchedCount(), 0);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopControlsTest, ALatchWhoseSelectionEndedElsewhereIsLifted) {
    Input::LatchClick(ScreenOf({0, 1}));
    Frames();
    ASSERT_TRUE(sats[1]->IsSelected());
    selector->DeselectAll();  // as at the end of an attempt
    Frames();
    EXPECT_EQ(controls->LatchedCount(), 0);
    EXPECT_EQ(Input::TouchCount(), 0);
    // The next latch click selects it again rather than letting go of a stale latch.
    Input::LatchClick(ScreenOf({0, 1}));
    Frames();
    EXPECT_TRUE(sats[1]->IsSelected());
}

TEST_F(DesktopControlsTest, TheSelectorsReachStillDecidesWhatALatchPicks) {
    // 60 reference pixels off: beyond the default reach of 50.
    Input::LatchClick(ScreenOf({1, 0}) + Vec2{60, 0});
    Frames();
    EXPECT_FALSE(sats[0]->IsSelected());
    Input::LatchClick(ScreenOf({1, 0}) + Vec2{40, 0});
    Frames();
    EXPECT_TRUE(sats[0]->IsSelected());
}

TEST_F(DesktopControlsTest, SwitchingTheControlsOffLiftsTheirFingers) {
    Input::PressKey(Key::Digit1);
    Input::LatchClick(ScreenOf({0, 1}));
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, false}));
    controls->SetEnabled(false);
    Frames();
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, false}));
}

TEST_F(DesktopControlsTest, SlotsAreLabelledOneToFive) {
    EXPECT_STREQ(DesktopControls::KeyLabel(0), "1");
    EXPECT_STREQ(DesktopControls::KeyLabel(4), "5");
    EXPECT_STREQ(DesktopControls::KeyLabel(5), "");
    EXPECT_EQ(controls->SlotOf(sats[2]), 2);
    EXPECT_EQ(controls->SlotOf(nullptr), -1);
}

}  // namespace
