/*
 * Builds ropes on scene objects, runs the engine for a set number of frames and checks the
 * segments that come out. The first tests cover the layout: count, spacing, templates and the case
 * without a line. The next ones let physics act on hung and breakable ropes, and the last ones
 * attach the two drivers that take hold of the first segment. Nearly all share one order: Make a
 * sleeping rope, set its fields, activate the object, then step, because the segments are built
 * from the fields as they stand after waking.
 */
#include "tools/debug/Rope.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "kit/LogCapture.h"
#include "tools/debug/DragRopeWithMouse.h"
#include "tools/debug/RopeSlefMovementControl.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

// Physics2D is static state shared by all tests in the process, so it is reset both before and
// after each test. Gravity set in one test therefore has to be set again in the next.
class RopeTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        Physics2D::Reset();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the objects go first, then the physics they used, and the base
        // fixture last.
        SceneManager::UnloadAll();
        Physics2D::Reset();
        ToolsTest::TearDown();
    }
    // A rope asleep, to be set up and then woken; segment pictures 1 unit high.
    Rope* Make(Object*& o) {
        o = Object::Create("Rope");
        // Has to come before AddComponent. On an active object the rope could wake before the
        // caller has changed its fields.
        o->SetActive(false);
        auto* rope = o->AddComponent<Rope>();
        rope->SegmentPrefabs = {Sprite::Square(100, 100), Sprite::Circle(100, 100)};
        return rope;
    }
    // Each frame lasts exactly one fixed step, so n frames advance physics by n steps and the
    // results do not depend on the real clock.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(Time::kFixedDeltaTime);
    }
};

TEST_F(RopeTest, SegmentsAreLaidEvenlyAlongTheNodesTakingTheTemplatesInTurn) {
    Object* o;
    Rope* rope = Make(o);
    rope->EnablePhysics = false;
    o->SetActive(true);
    Engine::Step();
    ASSERT_EQ(rope->Segments().size(), 6u);  // 6 units of 1
    EXPECT_FLOAT_EQ(rope->Spacing(), 1);
    EXPECT_EQ(o->transform().GetChild(0), &rope->Segments()[0]->transform());
    // Centres lie half a spacing inside the ends of the line, so the sixth is at -2.5 + 5 * 1 =
    // 2.5.
    EXPECT_NEAR(rope->Segments()[0]->transform().Position().x, -2.5f, 1e-4f);
    EXPECT_NEAR(rope->Segments()[5]->transform().Position().x, 2.5f, 1e-4f);
    // With two templates segment i takes template i % 2: segment 1 gets the circle and segment 2
    // the square again.
    EXPECT_EQ(rope->Segments()[1]->GetComponent<SpriteRenderer>()->GetSprite(), rope->SegmentPrefabs[1]);
    EXPECT_EQ(rope->Segments()[2]->GetComponent<SpriteRenderer>()->GetSprite(), rope->SegmentPrefabs[0]);
    EXPECT_EQ(rope->Segments()[0]->GetComponent<Rigidbody2D>(), nullptr);
}

struct OverflowCase {
    const char* name;
    LineOverflowMode mode;
    float overlap;
    size_t count;
};

class RopeOverflow : public RopeTest, public ::testing::WithParamInterface<OverflowCase> {};

// The 7.5 segments that would fit become 8 under Round and Shrink and 7 under Extend. ExactFit has
// no overlap, so 6 / 1 = 6 leaves no remainder for the mode to settle.
TEST_P(RopeOverflow, WhatIsLeftOfTheLineSetsTheCount) {
    Object* o;
    Rope* rope = Make(o);
    rope->EnablePhysics = false;
    rope->OverflowMode = GetParam().mode;
    rope->overlapFactor = GetParam().overlap;
    o->SetActive(true);
    Engine::Step();
    EXPECT_EQ(rope->Segments().size(), GetParam().count);
}

// With an overlap of 0.2 a segment takes 0.8 units: 6 / 0.8 = 7.5.
INSTANTIATE_TEST_SUITE_P(Cases, RopeOverflow,
                         ::testing::Values(OverflowCase{"Round", LineOverflowMode::Round, 0.2f, 8},
                                           OverflowCase{"Shrink", LineOverflowMode::Shrink, 0.2f, 8},
                                           OverflowCase{"Extend", LineOverflowMode::Extend, 0.2f, 7},
                                           OverflowCase{"ExactFit", LineOverflowMode::Shrink, 0, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RopeTest, TooFewNodesMakeNoRope) {
    // Has to exist before the step, since the error is logged while the rope is being built.
    LogCapture log;
    Object* o;
    Rope* rope = Make(o);
    rope->nodes = {{1, 1, 0}};
    o->SetActive(true);
    Engine::Step();
    EXPECT_TRUE(rope->Segments().empty());
    EXPECT_TRUE(log.HasError("no line"));
}

TEST_F(RopeTest, AHungRopeSagsButKeepsItsLinks) {
    Object* o;
    Rope* rope = Make(o);
    rope->HangFirstSegment = true;
    // The anchor is the spot where the first segment's centre is laid, so hanging it there should
    // not move it. That is why both coordinates are checked to within 0.001.
    rope->FirstSegmentConnectionAnchor = {-2.5f, 0};
    rope->useBendLimit = false;
    Physics2D::SetGravity({0, -9.81f});
    o->SetActive(true);
    Steps(25);
    const auto& s = rope->Segments();
    EXPECT_NEAR(s[0]->transform().Position().x, -2.5f, 1e-3f);
    EXPECT_NEAR(s[0]->transform().Position().y, 0, 1e-3f);
    // Only the first segment is hung, so the far end has the most freedom to drop.
    EXPECT_LT(s[5]->transform().Position().y, -0.5f);  // it has fallen
    for (size_t i = 1; i < s.size(); ++i)
        // Held at one spacing before each step; the step itself may stretch it a little.
        EXPECT_LE(Vec2::Distance(s[i]->transform().Position().xy(), s[i - 1]->transform().Position().xy()), 1.1f) << i;
}

TEST_F(RopeTest, ABreakableLinkPartsUnderTooGreatAForce) {
    Object* o;
    Rope* rope = Make(o);
    rope->HangFirstSegment = true;
    rope->FirstSegmentConnectionAnchor = {-2.5f, 0};
    rope->BreakableJoints = true;
    // Far below the pull of the segments hanging from the link, so gravity alone is enough to part
    // it within the 20 steps.
    rope->BreakForce = 0.001f;
    Physics2D::SetGravity({0, -9.81f});
    o->SetActive(true);
    Steps(20);
    EXPECT_FALSE(rope->LinkHolds(1));
}

TEST_F(RopeTest, TheMouseDriverMovesTheFirstSegmentToItsObjectInTwoSeconds) {
    Object* o;
    Make(o);
    // The goal of the drag. The rope is laid elsewhere, so the first segment has a real distance
    // to travel to (0, 3).
    o->transform().SetPosition({0, 3, 0});
    auto* drag = o->AddComponent<DragRopeWithMouse>();
    o->SetActive(true);
    // One step is enough for the driver to find the rope on its own object, although its rope
    // field was left empty, and to turn the first segment kinematic.
    Engine::Step(Time::kFixedDeltaTime);
    ASSERT_TRUE(drag->firstSegment);
    auto* body = drag->firstSegment->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    Steps(110);
    EXPECT_NEAR(body->Position().x, 0, 0.05f);
    EXPECT_NEAR(body->Position().y, 3, 0.05f);
}

TEST_F(RopeTest, AMouseDriverWithARopeAlreadySetDoesNothing) {
    Object* o;
    Rope* rope = Make(o);
    auto* drag = o->AddComponent<DragRopeWithMouse>();
    // A rope set beforehand makes this driver stand back: it takes no segment and the body stays
    // dynamic. The self movement driver does the opposite and uses the rope it is given.
    drag->rope = rope;
    o->SetActive(true);
    Engine::Step();
    EXPECT_FALSE(drag->firstSegment);
    EXPECT_EQ(rope->Segments()[0]->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(RopeTest, TheSelfMovementDriverSwingsTheFirstSegmentSideways) {
    Object* o;
    Make(o);
    auto* swing = o->AddComponent<RopeSlefMovementControl>();
    o->SetActive(true);
    // Ten frames of 0.05 s add up to 0.5 s. The sideways speed is 2 * sin(elapsed time), here
    // about 0.96, and the vertical speed is held at 0.
    Engine::RunFrames(10, 0.05f);
    ASSERT_TRUE(swing->firstSegment);
    auto* body = swing->firstSegment->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_NEAR(swing->elapsedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, 2 * std::sin(0.5f), 1e-3f);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0);
}

TEST_F(RopeTest, TheSelfMovementDriverWithARopeSetSwingsThatRopesFirstSegment) {
    Object* o;
    Rope* built = Make(o);
    o->SetActive(true);
    // The rope needs its segments before the driver starts, so it gets a frame of its own first.
    Engine::Step();
    // The driver sits on an object without a rope, so the segment it finds can only come through
    // the rope field.
    auto* late = Object::Create("Driver2")->AddComponent<RopeSlefMovementControl>();
    late->rope = built;
    Engine::RunFrames(2, 0.05f);
    ASSERT_TRUE(late->firstSegment);
    EXPECT_EQ(late->firstSegment.Get(), built->Segments()[0].Get());
}

}  // namespace
