/*
 * Runs a CreatePath recorder frame by frame beside a real OrbitGenerator and checks which spline
 * it follows, which point indices it records and how its parameter moves along the loop. A typical
 * test makes the centre, then the recorder, runs FindSpline, and after that sets the parameter,
 * switches recording on with xz1 and holds a key. That order matters, because the frame that finds
 * the spline neither records nor moves. Held keys live in static ToolKeys state, which the fixture
 * clears around every test.
 */
#include "tools/routes/CreatePath.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/spline/BezierSpline.h"
#include "kit/LogCapture.h"
#include "play/player/OrbitGenerator.h"
#include "tools/keys/ToolKeys.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

class CreatePathTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        ToolKeys::Reset();
    }
    void TearDown() override {
        ToolKeys::Reset();
        ToolsTest::TearDown();
    }
    OrbitGenerator* Centre() { return Object::Create("Center")->AddComponent<OrbitGenerator>(); }
    CreatePath* Recorder(bool shortPath = true) {
        auto* r = Object::Create("Marker")->AddComponent<CreatePath>();
        // Written after AddComponent, so the recorder has to read the flag when it looks for its
        // spline, not while it is being added.
        r->IsForShortPath = shortPath;
        return r;
    }
    // Steps until the recorder has found its spline.
    static void FindSpline() { Engine::RunFrames(2, 0.1f); }
};

TEST_F(CreatePathTest, WakingFindsTheGeneratorAndSwitchesTheOrbitsOff) {
    OrbitGenerator* g = Centre();
    // Has to exist before the first step, in which the recorder wakes and switches it off.
    Object* orbits = Object::Create("Orbits");
    CreatePath* r = Recorder();
    Engine::Step();
    EXPECT_EQ(r->Generator(), g);
    EXPECT_FALSE(orbits->ActiveSelf());
}

TEST_F(CreatePathTest, TheNamedPathIsFollowed) {
    OrbitGenerator* g = Centre();
    CreatePath* shortOne = Recorder(true);
    CreatePath* longOne = Recorder(false);
    FindSpline();
    EXPECT_EQ(shortOne->Spline(), g->_shortSpline);
    EXPECT_EQ(longOne->Spline(), g->_longSpline);
}

TEST_F(CreatePathTest, BeforeThePathsExistTheRecorderOnlyKeepsLooking) {
    OrbitGenerator* g = Centre();
    // The recorder finds its spline by the object's name, so renaming the child hides it. The
    // child is already there before a frame has run.
    Object& shortPath = g->transform().Find("short path")->gameObject();
    shortPath.SetName("not yet");
    CreatePath* r = Recorder();
    r->xz1();
    ToolKeys::Press(ToolKey::Right);
    Engine::RunFrames(5, 0.1f);
    EXPECT_EQ(r->Spline(), nullptr);
    EXPECT_TRUE(r->hareket.empty());
    EXPECT_FLOAT_EQ(r->m_normalizedT, 0.0f);
    // The frame that finds the path does nothing else; the next one records and moves.
    shortPath.SetName("short path");
    Engine::Step(0.1f);
    EXPECT_EQ(r->Spline(), g->_shortSpline);
    EXPECT_TRUE(r->hareket.empty());
    Engine::Step(0.1f);
    EXPECT_EQ(r->hareket, std::vector<int>{0});
    // 0.02 of a turn in 0.1 s makes 5 s for a full turn at the Speed a new recorder has.
    EXPECT_NEAR(r->m_normalizedT, 0.02f, 1e-5f);
}

TEST_F(CreatePathTest, WithoutACentreTheRecorderSaysSoAndDoesNothing) {
    // Opened before the recorder exists, so that an error logged while it wakes is captured too.
    LogCapture log;
    CreatePath* r = Recorder();
    r->xz1();
    ToolKeys::Press(ToolKey::Right);
    Engine::RunFrames(3, 0.1f);
    EXPECT_TRUE(log.HasError("no orbit generator"));
    EXPECT_TRUE(r->hareket.empty());
}

TEST_F(CreatePathTest, RecordingOnWithAnEmptyListRecordsTheCurrentIndexAtOnce) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    // Halfway between points 5 and 6 of 24, which gives index 5. That point lies at 5 * 15 = 75
    // degrees on the short ring of radius 3, hence the x expected below.
    r->m_normalizedT = 5.5f / 24;
    r->xz1();
    Engine::Step(0.1f);
    ASSERT_EQ(r->hareket, std::vector<int>{5});
    ASSERT_EQ(r->path.size(), 1u);
    EXPECT_NEAR(r->path[0].x, 3 * std::cos(75 * kDeg2Rad), 1e-4f);
}

TEST_F(CreatePathTest, HoldingNoKeyKeepsTheMarkerStillAndRecordsNothingNew) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    r->xz1();
    Engine::RunFrames(30, 0.1f);
    EXPECT_EQ(r->hareket, std::vector<int>{0});
    EXPECT_FLOAT_EQ(r->m_normalizedT, 0.0f);
    // The marker has chased its point, the spline's first point.
    EXPECT_NEAR(r->transform().Position().x, 3.0f, 1e-3f);
}

TEST_F(CreatePathTest, HoldingRightRecordsEveryPointOncePerPassInTravelOrder) {
    OrbitGenerator* g = Centre();
    CreatePath* r = Recorder(false);
    FindSpline();
    r->Speed = 2.4f;  // a point every 0.1 s
    r->m_normalizedT = 0.5f / 24;
    r->xz1();
    ToolKeys::Press(ToolKey::Right);
    // Speed acts as the seconds of a full turn: 0.05 / 2.4 of a turn is half a point per frame, so
    // 60 frames cross 30 points. Entries 24 to 29 are therefore indices 0 to 5 again.
    Engine::RunFrames(60, 0.05f);  // 3 s: one turn and a quarter
    ASSERT_GE(r->hareket.size(), 30u);
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(r->hareket[i], static_cast<int>(i % 24)) << i;
    // The positions are those of the short ring, even on the long path.
    ASSERT_EQ(r->path.size(), r->hareket.size());
    EXPECT_EQ(r->path[3], g->_shortVectors[3]);
}

TEST_F(CreatePathTest, TurningBackRecordsTheIndicesAgainInTheNewOrder) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    r->Speed = 2.4f;
    // Starts inside the stretch of point 2, so 2 is recorded first; half-point steps then lead
    // down past zero, where the index wraps to 23.
    r->m_normalizedT = 2.5f / 24;
    r->xz1();
    ToolKeys::Press(ToolKey::Left);
    Engine::RunFrames(8, 0.05f);  // back over 1 and 0 to 23
    EXPECT_EQ(r->hareket, (std::vector<int>{2, 1, 0, 23}));
}

TEST_F(CreatePathTest, BothArrowsHeldCancelOut) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    r->m_normalizedT = 0.3f;
    ToolKeys::Press(ToolKey::Left);
    ToolKeys::Press(ToolKey::Right);
    Engine::RunFrames(10, 0.1f);
    EXPECT_NEAR(r->m_normalizedT, 0.3f, 1e-5f);
}

TEST_F(CreatePathTest, AnArrowPressFromTheWindowMovesTheMarkerForThatFrame) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    // This press counts for one frame, unlike a key held through ToolKeys, so the second step
    // leaves the parameter at 0.02.
    Input::PressKey(Key::Right);
    Engine::Step(0.1f);
    EXPECT_NEAR(r->m_normalizedT, 0.02f, 1e-5f);
    Engine::Step(0.1f);
    EXPECT_NEAR(r->m_normalizedT, 0.02f, 1e-5f);
}

struct WrapCase {
    const char* name;
    float t;
    int index;
    float after;
};

class CreatePathWrap : public CreatePathTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(CreatePathWrap, TheParameterStaysWithinOneTurn) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    // With no key held the step only wraps the value: 1.25 becomes 0.25, index 0.25 * 24 = 6, and
    // -0.25 becomes 0.75, index 18.
    r->m_normalizedT = GetParam().t;
    Engine::Step(0.1f);
    EXPECT_EQ(r->ActiveWayPoint, GetParam().index);
    EXPECT_NEAR(r->m_normalizedT, GetParam().after, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CreatePathWrap,
                         ::testing::Values(
                             // Exactly 1 stays 1 and gives point index 0.
                             WrapCase{"One", 1.0f, 0, 1.0f}, WrapCase{"AboveOne", 1.25f, 6, 0.25f},
                             WrapCase{"BelowZero", -0.25f, 18, 0.75f}, WrapCase{"Middle", 0.5f, 12, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreatePathTest, AZeroOrNegativeSpeedLeavesTheMarkerWhereItIs) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    r->Speed = 0;
    r->m_normalizedT = 0.4f;
    ToolKeys::Press(ToolKey::Right);
    Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(r->m_normalizedT, 0.4f);
    r->Speed = -2;
    Engine::Step(0.1f);
    EXPECT_FLOAT_EQ(r->m_normalizedT, 0.4f);
}

TEST_F(CreatePathTest, ClearingForgetsTheRecordingAndSaveGivesTheRoute) {
    Centre();
    CreatePath* r = Recorder();
    FindSpline();
    r->ObjectName = "loop";
    r->xz1();
    Engine::Step(0.1f);
    r->xz();
    const PathOrganizer route = r->Save();
    EXPECT_EQ(route.Name, "loop");
    EXPECT_EQ(route.Movement, std::vector<int>{0});
    r->clearIt();
    EXPECT_TRUE(r->hareket.empty());
    EXPECT_TRUE(r->path.empty());
    // The list is empty and the parameter now stands at index 12, so a recorder that was still
    // switched on would add an entry in this step.
    r->m_normalizedT = 0.5f;
    Engine::Step(0.1f);
    EXPECT_TRUE(r->hareket.empty());  // recording is off
}

}  // namespace
