/*
 * Checks the debug component that each frame blends the vectors a and b in three ways, adds up a,
 * b and c, and draws the results as debug lines. A test sets the inputs, steps one frame and reads
 * the result fields. The static helpers Angle and Slerp are tested without a world, and the last
 * test runs the component together with sil, which supplies its inputs from scene objects.
 */
#include "tools/debug/InterpolationTest.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "tools/debug/DebugLines.h"
#include "tools/debug/sil.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

class InterpolationTestTest : public ToolsTest {
protected:
    // The line list is static and would carry lines over from an earlier test, which would spoil
    // the count of drawn lines.
    void SetUp() override {
        ToolsTest::SetUp();
        DebugLines::Clear();
    }
    InterpolationTest* Make(Vec3 a, Vec3 b, Vec3 c, float t) {
        auto* test = Object::Create("Interpolation")->AddComponent<InterpolationTest>();
        test->a = a;
        test->b = b;
        test->c = c;
        test->t = t;
        // The start point of the last line drawn, which the drawing test looks for.
        test->posD = {5, 0, 0};
        return test;
    }
};

// Compares by component, since a result of square roots and trigonometry is rarely exact. A
// failure is reported at these lines, not at the caller's.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(InterpolationTestTest, LerpSlerpAndNlerpOfARightAngleAtHalfWay) {
    InterpolationTest* test = Make({2, 0, 0}, {0, 2, 0}, {}, 0.5f);
    Engine::Step();
    // The three differ in length only: the lerp cuts the corner and has length 1.41, the slerp
    // keeps length 2, the nlerp has length 1. All point along 45 degrees.
    ExpectNear(test->resultLerp, {1, 1, 0});
    EXPECT_NEAR(test->angleLerp, 45, 1e-3f);
    // The slerp keeps the length and turns half the angle.
    ExpectNear(test->resultSlerp, {std::sqrt(2.0f), std::sqrt(2.0f), 0});
    EXPECT_NEAR(test->angleSlerp, 45, 1e-3f);
    ExpectNear(test->resultNlerp, {std::sqrt(0.5f), std::sqrt(0.5f), 0});
    EXPECT_NEAR(test->angleNlerp, 45, 1e-3f);
}

TEST_F(InterpolationTestTest, TheLerpIsHeldWithinItsEnds) {
    // A t of 1.5 counts as 1, so both the lerp and the slerp give b itself.
    InterpolationTest* test = Make({1, 0, 0}, {0, 1, 0}, {}, 1.5f);
    Engine::Step();
    ExpectNear(test->resultLerp, {0, 1, 0});
    ExpectNear(test->resultSlerp, {0, 1, 0});
}

TEST_F(InterpolationTestTest, TheSumLessItsShareOfOneInThreeLeavesTwoThirds) {
    InterpolationTest* test = Make({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, 0);
    test->c = {-1, 2, 0};
    Engine::Step();
    // The sum is (1 + 0 - 1, 0 + 1 + 2) = (0, 3). Its share is a third with the sign turned, (0,
    // -1), and adding the two leaves (0, 2). sumCount keeps the value it starts with.
    ExpectNear(test->sumVec, {0, 3, 0});
    ExpectNear(test->negativeVec, {0, -1, 0});
    ExpectNear(test->sumOfTotal, {0, 2, 0});
}

TEST_F(InterpolationTestTest, AShareOfNoPartsIsNone) {
    InterpolationTest* test = Make({1, 0, 0}, {0, 1, 0}, {}, 0);
    // Dividing by 0 would give infinite or NaN components. The share is the zero vector instead,
    // so the total equals the sum.
    test->sumCount = 0;
    Engine::Step();
    ExpectNear(test->negativeVec, {0, 0, 0});
    ExpectNear(test->sumOfTotal, test->sumVec);
}

TEST_F(InterpolationTestTest, EveryFrameDrawsFifteenLinesThatLastThatFrame) {
    InterpolationTest* test = Make({1, 0, 0}, {0, 1, 0}, {1, 1, 0}, 0.5f);
    test->colF = {0, 1, 1, 1};
    Engine::Step();
    // a and b from four points, three results, then c, the sum, its share and the rest.
    ASSERT_EQ(DebugLines::Lines().size(), 15u);
    EXPECT_EQ(DebugLines::Lines().back().start, Vec3(5, 0, 0));
    EXPECT_EQ(DebugLines::Lines().back().color, Color(0, 1, 1, 1));
    // Once disabled, the component adds no lines, and those of the frame before have run out.
    test->SetEnabled(false);
    Engine::Step();
    EXPECT_TRUE(DebugLines::Lines().empty());
}

struct AngleCase {
    const char* name;
    Vec3 from, to;
    float degrees;
};

class VectorAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(VectorAngle, IsTheUnsignedAngleInDegrees) {
    EXPECT_NEAR(InterpolationTest::Angle(GetParam().from, GetParam().to), GetParam().degrees, 1e-3f);
}

// Lengths do not count, as the pairs of unequal length show. A zero vector has no direction, and
// its angle is defined as 0 instead of coming out as NaN.
INSTANTIATE_TEST_SUITE_P(Cases, VectorAngle,
                         ::testing::Values(AngleCase{"Right", {1, 0, 0}, {0, 3, 0}, 90},
                                           AngleCase{"Opposite", {1, 0, 0}, {-2, 0, 0}, 180},
                                           AngleCase{"Same", {1, 1, 0}, {2, 2, 0}, 0},
                                           AngleCase{"ZeroVector", {0, 0, 0}, {1, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opposite vectors do not determine the plane of the turn, so the test fixes the length and the
// angle but not the direction.
TEST(VectorSlerp, OppositeVectorsTurnThroughARightAngleAtHalfWay) {
    const Vec3 r = InterpolationTest::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(r.Length(), 1, 1e-4f);
    EXPECT_NEAR(InterpolationTest::Angle({1, 0, 0}, r), 90, 1e-2f);
}

TEST_F(InterpolationTestTest, SilFeedsTheUnitVectorsFromTheCentreEveryPhysicsStep) {
    Object* o = Object::Create("Check");
    // Kept inactive while the components are added and the references set, so that nothing wakes
    // half wired. On activation the feeder finds the InterpolationTest on its own object.
    o->SetActive(false);
    auto* test = o->AddComponent<InterpolationTest>();
    auto* feeder = o->AddComponent<sil>();
    Object* centre = Object::Create("centre");
    centre->transform().SetPosition({1, 1, 0});
    Object* s1 = Object::Create("s1");
    s1->transform().SetPosition({4, 1, 0});
    Object* s2 = Object::Create("s2");
    s2->transform().SetPosition({1, -1, 0});
    feeder->center = centre;
    feeder->orbit1 = s1;
    feeder->orbit2 = s2;  // orbit3 left empty
    o->SetActive(true);
    EXPECT_EQ(feeder->interpolationTest.Get(), test);
    Engine::RunFrames(3);
    // s1 lies (3, 0) from the centre and s2 lies (0, -2), which shorten to (1, 0) and (0, -1). The
    // empty third slot gives a zero vector.
    ExpectNear(test->a, {1, 0, 0});
    ExpectNear(test->b, {0, -1, 0});
    ExpectNear(test->c, {0, 0, 0});
    ExpectNear(feeder->norm1, {1, 0, 0});
}

}  // namespace
