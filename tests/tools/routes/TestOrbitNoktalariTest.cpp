/*
 * Checks the rings of points and the looped splines that TestOrbitNoktalari builds when it wakes,
 * and its static DrawOrbitalPoints by itself. The first test goes through a live object and a
 * frame step; the others call the static function directly and need no scene.
 */
#include "tools/routes/TestOrbitNoktalari.h"

#include <gtest/gtest.h>

#include "../ToolsFixture.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/spline/BezierSpline.h"

using namespace engine;
using namespace ProjectNembra;

namespace {

class TestOrbitNoktalariTest : public ToolsTest {};

TEST_F(TestOrbitNoktalariTest, WakingBuildsBothRingsAndTheirClosedSplinesAsChildren) {
    Object* o = Object::Create("Centre");
    // Off the origin, so that points kept relative to the object can be told from world positions.
    o->transform().SetPosition({10, -2, 0});
    auto* t = o->AddComponent<TestOrbitNoktalari>();
    Engine::Step();
    ASSERT_EQ(t->_shortVectors.size(), 24u);
    ASSERT_EQ(t->_longVectors.size(), 24u);
    // Relative to the object: the nexus is not added back.
    EXPECT_EQ(t->_shortVectors[0], Vec3(3, 0, 0));
    EXPECT_EQ(t->_longVectors[0], Vec3(4.5f, 0, 0));
    ASSERT_NE(t->_shortSpline, nullptr);
    EXPECT_EQ(t->_shortSpline->gameObject().Name(), "short path");
    EXPECT_EQ(t->_longSpline->gameObject().Name(), "long path");
    EXPECT_TRUE(t->_shortSpline->Loop());
    EXPECT_EQ(t->_shortSpline->Count(), 24);
    EXPECT_EQ(t->_shortSpline->transform().Parent(), &o->transform());
    // The spline passes through its points, in world space around the object.
    const Vec3 p = t->_longSpline->GetPoint(6.0f / 24);
    // Point 6 of 24 lies at 90 degrees, which is (0, 4.5) on the long ring; adding the object's
    // (10, -2) gives (10, 2.5).
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.5f, 1e-4f);
}

struct PointsCase {
    const char* name;
    int fidelity;
    int index;
    float degrees;
};

class OrbitalPoints : public ::testing::TestWithParam<PointsCase> {};

TEST_P(OrbitalPoints, PointsTurnByWholeDegreesFromPlusX) {
    const PointsCase& c = GetParam();
    // The centre (5, 5, 0) must not show in the results: the expected values are built from the
    // radius and the angle alone.
    const auto points = TestOrbitNoktalari::DrawOrbitalPoints({5, 5, 0}, 2, c.fidelity);
    ASSERT_EQ(static_cast<int>(points.size()), c.fidelity);
    EXPECT_NEAR(points[static_cast<size_t>(c.index)].x, 2 * std::cos(c.degrees * kDeg2Rad), 1e-5f);
    EXPECT_NEAR(points[static_cast<size_t>(c.index)].y, 2 * std::sin(c.degrees * kDeg2Rad), 1e-5f);
}

// The expected angle is the whole-degree step times the index: 15 * 23 = 345 and 51 * 6 = 306.
INSTANTIATE_TEST_SUITE_P(Cases, OrbitalPoints,
                         ::testing::Values(PointsCase{"TwentyFourFirst", 24, 1, 15},
                                           PointsCase{"TwentyFourLast", 24, 23, 345},
                                           // 360 / 7 is 51 in whole degrees: the last gap is 54.
                                           PointsCase{"SevenLast", 7, 6, 306}),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero cannot divide 360 and -4 cannot be a list size, so both have to end in an empty list.
TEST(OrbitalPointsCount, AFidelityBelowOneGivesNoPoints) {
    EXPECT_TRUE(TestOrbitNoktalari::DrawOrbitalPoints({}, 3, 0).empty());
    EXPECT_TRUE(TestOrbitNoktalari::DrawOrbitalPoints({}, 3, -4).empty());
}

}  // namespace
