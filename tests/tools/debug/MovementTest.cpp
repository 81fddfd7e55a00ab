// The steering, time-scale and size-animation behaviours.
#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "tools/debug/DemoSizeChanger.h"
#include "tools/debug/MoveToMousePos.h"
#include "tools/debug/TimeController.h"
#include "tools/keys/ToolKeys.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

class MovementTest : public ToolsTest {
protected:
    // Physics and tool keys are static state, so they are cleared for each test on top of what the
    // base fixture resets.
    void SetUp() override {
        ToolsTest::SetUp();
        Physics2D::Reset();
        ToolKeys::Reset();
    }
    // The keys are let go and the scenes unloaded before the base tears down, so none of these
    // components is left by then.
    void TearDown() override {
        ToolKeys::Reset();
        SceneManager::UnloadAll();
        ToolsTest::TearDown();
    }
};

// --- MoveToMousePos

class MoveToMousePosTest : public MovementTest {
protected:
    Camera* camera = nullptr;
    void SetUp() override {
        MovementTest::SetUp();
        Object* c = Object::Create("Main Camera");
        c->SetTag("MainCamera");
        camera = c->AddComponent<Camera>();
        // The camera has to be set up before ScreenOf is used, as the conversion depends on its
        // size and position.
        camera->SetOrthographicSize(10);
        c->transform().SetPosition({0, 0, -10});
        // The ground the pointer hits.
        Object* ground = Object::Create("Ground");
        // Centred on the origin, it reaches 50 units each way. A press at (80, 80) therefore
        // misses it.
        ground->AddComponent<BoxCollider2D>()->SetSize({100, 100});
    }
    // Turns a world point into the pixel to press, since pointer input is given in screen
    // coordinates.
    Vec2 ScreenOf(Vec2 world) { return camera->WorldToScreenPoint(world).xy(); }
};

TEST_F(MoveToMousePosTest, AHeldButtonOverAColliderSetsTheTarget) {
    auto* m = Object::Create("Ship")->AddComponent<MoveToMousePos>();
    // A frame without a press: the target stays at the origin even though the ground lies there.
    Engine::Step();
    EXPECT_EQ(m->newPosition, Vec3(0, 0, 0));
    Input::PressFinger(0, ScreenOf({3, 4}));
    Engine::Step();
    EXPECT_NEAR(m->newPosition.x, 3, 1e-3f);
    EXPECT_NEAR(m->newPosition.y, 4, 1e-3f);
}

TEST_F(MoveToMousePosTest, WithoutAColliderUnderThePointerTheTargetStays) {
    auto* m = Object::Create("Ship")->AddComponent<MoveToMousePos>();
    Engine::Step();
    Input::PressFinger(0, ScreenOf({80, 80}));  // off the ground
    Engine::Step();
    EXPECT_EQ(m->newPosition, Vec3(0, 0, 0));
}

TEST_F(MoveToMousePosTest, TheShipTurnsTowardTheTargetAndKeepsItsSpriteUpright) {
    Object* ship = Object::Create("Ship");
    Object* sprite = Object::Create("Sprite", ship->transform());
    auto* m = ship->AddComponent<MoveToMousePos>();
    m->spriteTransform = sprite;
    Engine::Step();
    // No button is held, so the component does not replace a target set by hand.
    m->newPosition = {10, 0, 0};  // to the right: a turn clockwise
    Engine::Step(0.01f);
    // atan2(10, 0) = 90 degrees, times -1 x 0.01 s x 50.
    EXPECT_NEAR(ship->transform().Rotation(), -45, 1e-2f);
    // The sprite is a child of the ship, so a world rotation of 0 means that the ship's turn of
    // -45 degrees has been cancelled out.
    EXPECT_NEAR(sprite->transform().Rotation(), 0, 1e-4f);
}

// The two limits differ, so the ship does not flicker between moving and stopped at one distance.
// At 0.5 it stops, at 2.5 it stays as it was, and at 50 it starts again.
TEST_F(MoveToMousePosTest, ItStopsAcceleratingWithinOneUnitAndStartsAgainBeyondThree) {
    Object* ship = Object::Create("Ship");
    auto* m = ship->AddComponent<MoveToMousePos>();
    Engine::Step();
    m->newPosition = {0, 0.5f, 0};
    Engine::Step(0.02f);
    EXPECT_FALSE(m->canMove);
    EXPECT_FLOAT_EQ(m->speed, 0);
    m->newPosition = {0, 2.5f, 0};  // between 1 and 3: still stopped
    Engine::Step(0.02f);
    EXPECT_FALSE(m->canMove);
    m->newPosition = {0, 50, 0};
    Engine::Step(0.02f);
    EXPECT_TRUE(m->canMove);
    EXPECT_NEAR(m->speed, 0.05f, 1e-5f);  // 0.02 s x 50 x 0.05
    // Gaining 0.05 per step, the speed reaches 1 after 20 steps, so 40 frames show that it goes no
    // further.
    Engine::RunFrames(40, 0.02f);
    EXPECT_FLOAT_EQ(m->speed, 1);  // held at 1
    EXPECT_GT(ship->transform().Position().y, 1);
}

// --- TimeController

struct TimeCase {
    const char* name;
    bool a, s, d;
    float scale;
};

class TimeControllerKeys : public MovementTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeControllerKeys, HeldKeysChangeTheTimeScaleEachFrame) {
    const TimeCase& c = GetParam();
    Object::Create("Time")->AddComponent<TimeController>();
    // Lets the component start before the scale is set, so that the ten frames below begin at
    // exactly 0.5.
    Engine::Step();
    Time::SetTimeScale(0.5f);
    if (c.a) ToolKeys::Press(ToolKey::A);
    if (c.s) ToolKeys::Press(ToolKey::S);
    if (c.d) ToolKeys::Press(ToolKey::D);
    // A pressed key stays down until it is released, so it acts in all ten frames. With 0.01 per
    // frame the scale moves by 0.1, from 0.5 to 0.4 or 0.6.
    Engine::RunFrames(10);
    EXPECT_NEAR(Time::TimeScale(), c.scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeControllerKeys,
                         ::testing::Values(TimeCase{"None", false, false, false, 0.5f},
                                           TimeCase{"Slower", true, false, false, 0.4f},
                                           TimeCase{"Faster", false, true, false, 0.6f},
                                           // A and S together cancel out.
                                           TimeCase{"Both", true, true, false, 0.5f},
                                           // D wins over both in the same frame.
                                           TimeCase{"Reset", true, true, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, TheTimeScaleDoesNotFallBelowZero) {
    auto* t = Object::Create("Time")->AddComponent<TimeController>();
    // Five frames take away up to 1.5, more than a scale of 1 has to give, so the last steps would
    // go negative if they were not held at 0.
    t->difference = 0.3f;
    Engine::Step();
    ToolKeys::Press(ToolKey::A);
    Engine::RunFrames(5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    ToolKeys::Release(ToolKey::A);
    ToolKeys::Press(ToolKey::D);
    // The component still has to run while the scale is 0, or the key could not bring time back.
    Engine::Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

// --- DemoSizeChanger

class DemoSizeChangerTest : public MovementTest {
protected:
    RectTransform* rect = nullptr;
    // Also sets rect, which is null until this is called. Width runs from 100 to 200 and height
    // from 50 to 150, so a width of 125 stands for a quarter of the way.
    DemoSizeChanger* Make(float duration) {
        Object* o = Object::Create("Panel");
        rect = o->AddComponent<RectTransform>();
        auto* d = o->AddComponent<DemoSizeChanger>();
        d->Target = rect;
        d->MinSize = {100, 50};
        d->MaxSize = {200, 150};
        d->Duration = duration;
        return d;
    }
};

// A frame sets the size from the elapsed time and adds its own duration afterwards. With steps of
// 0.25 the frames show 0, 0.25, 0.5, 0.75 and 1; the sixth finds 1.25, wraps it to 0.25 and shows
// 125 again. Exactly 1 does not wrap, so the full size is seen once.
TEST_F(DemoSizeChangerTest, TheSizeFollowsTheCurveAndStartsOver) {
    DemoSizeChanger* d = Make(1);
    Engine::Step(0.25f);
    EXPECT_EQ(rect->SizeDelta(), Vec2(100, 50));  // the first frame shows the start
    Engine::Step(0.25f);
    EXPECT_NEAR(rect->SizeDelta().x, 125, 1e-3f);
    Engine::RunFrames(2, 0.25f);
    EXPECT_NEAR(rect->SizeDelta().x, 175, 1e-3f);
    Engine::Step(0.25f);  // elapsed 1: the curve's end
    EXPECT_NEAR(rect->SizeDelta().x, 200, 1e-3f);
    EXPECT_NEAR(rect->SizeDelta().y, 150, 1e-3f);
    Engine::Step(0.25f);  // past the end: 1.25 - 1
    EXPECT_NEAR(rect->SizeDelta().x, 125, 1e-3f);
    // The wrapped 0.25 plus the 0.25 added after the size was set.
    EXPECT_NEAR(d->_elapsedTime, 0.5f, 1e-4f);
}

TEST_F(DemoSizeChangerTest, TheCurveIsHeldWithinItsEnds) {
    DemoSizeChanger* d = Make(1);
    // A curve may leave the range from 0 to 1. 1.7 counts as 1 and gives MaxSize, -1 counts as 0
    // and gives MinSize.
    d->SizeCurve = [](float) { return 1.7f; };
    Engine::Step(0.1f);
    EXPECT_EQ(rect->SizeDelta(), Vec2(200, 150));
    d->SizeCurve = [](float) { return -1.0f; };
    Engine::Step(0.1f);
    EXPECT_EQ(rect->SizeDelta(), Vec2(100, 50));
}

TEST_F(DemoSizeChangerTest, ADurationOfZeroStandsAtTheEnd) {
    // There is no fraction to take of a duration of 0, so the panel shows MaxSize from the start
    // and the elapsed time does not build up.
    DemoSizeChanger* d = Make(0);
    Engine::RunFrames(3, 0.1f);
    EXPECT_EQ(rect->SizeDelta(), Vec2(200, 150));
    EXPECT_FLOAT_EQ(d->_elapsedTime, 0);
}

}  // namespace
