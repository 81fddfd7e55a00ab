/*
 * Checks the two closed paths built round a centre and the walker that moves a satellite along
 * them. The generator has its points and splines ready as soon as it is added. Execute advances
 * the walker's m_normalizedT, which runs from 0 to 1 along the spline, and moves the transform
 * part of the way to the point found there, by the fraction EaseVal.
 */
#include "../PlayFixture.h"

#include "engine/spline/BezierSpline.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/OrbitGenerator.h"

using namespace ProjectNembra;
using engine::Vec3;

namespace {
constexpr float kTol = 1e-4f;

OrbitGenerator* MakeCentre() {
    engine::Object* centre = engine::Object::Create("Center");
    return centre->AddComponent<OrbitGenerator>();
}
}  // namespace

// Point i lies at i * 15 degrees, at radius 3 on the short path and 4.5 on the long one, so point
// 6 of the short path is (0, 3).
TEST_F(PlayTest, GeneratorBuildsTwoPathsOf24PointsFifteenDegreesApart) {
    OrbitGenerator* g = MakeCentre();
    ASSERT_EQ(g->_shortVectors.size(), 24u);
    ASSERT_EQ(g->_longVectors.size(), 24u);
    EXPECT_NEAR(g->_shortVectors[0].x, 3, kTol);
    EXPECT_NEAR(g->_longVectors[0].x, 4.5f, kTol);
    EXPECT_NEAR(g->_shortVectors[6].y, 3, kTol);  // 90 degrees
    for (int i = 0; i < 24; ++i) {
        float a = engine::Vec2(g->_shortVectors[i].x, g->_shortVectors[i].y).AngleDeg();
        // Angles past 180 degrees can come back negative; -90 becomes 270, which is point 18.
        if (a < 0) a += 360;
        EXPECT_NEAR(a, i * 15.0f, 1e-3) << i;
    }
    ASSERT_NE(g->_shortSpline, nullptr);
    EXPECT_EQ(g->_shortSpline->gameObject().Name(), "short path");
    EXPECT_EQ(g->_longSpline->gameObject().Name(), "long path");
    EXPECT_TRUE(g->_shortSpline->Loop());
    // The paths travel with the centre.
    g->transform().SetPosition({10, 5});
    // The start of the path is (3, 0) from the centre, hence (13, 5) after the move.
    Vec3 p = g->_shortSpline->GetPoint(0);
    EXPECT_NEAR(p.x, 13, 1e-3);
    EXPECT_NEAR(p.y, 5, 1e-3);
}

// The step is in whole degrees: 360 / 7 gives 51, and the remainder all goes into the last gap.
TEST(OrbitGeneratorPoints, CountThatDoesNotDivide360LeavesAnUnevenLastGap) {
    auto pts = OrbitGenerator::MakePoints(1, 7);
    ASSERT_EQ(pts.size(), 7u);
    float last = engine::Vec2(pts[6].x, pts[6].y).AngleDeg();
    if (last < 0) last += 360;
    EXPECT_NEAR(last, 306, 1e-3);  // 6 * 51; the gap back to 0 is 54
    EXPECT_TRUE(OrbitGenerator::MakePoints(1, 0).empty());
}

class WalkerTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        gen = MakeCentre();
        engine::Object* sat = engine::Object::Create("sat");
        walker = sat->AddComponent<BezierWalkerWithEase>();
        walker->SetEnabled(false);  // driven by hand through Execute
        walker->spline = gen->_shortSpline;
    }
    OrbitGenerator* gen = nullptr;
    BezierWalkerWithEase* walker = nullptr;
};

TEST_F(WalkerTest, IncrementalWrapsAndKeepsDirection) {
    walker->travelMode = 1;
    // 0.1 s moves T by 0.02, so 0.99 runs to 1.01 and wraps to 0.01.
    walker->m_normalizedT = 0.99f;
    walker->Execute(0.1f);
    EXPECT_NEAR(walker->m_normalizedT, 0.01f, 1e-5);
    EXPECT_TRUE(walker->isGoingForward);
}

TEST_F(WalkerTest, OtherModesBounceAtBothEnds) {
    for (int mode : {0, 2}) {
        walker->travelMode = mode;
        walker->isGoingForward = true;
        walker->m_normalizedT = 0.99f;
        walker->Execute(0.1f);
        // 1.01 is mirrored back to 0.99. T ends where it began, so the direction flag is what
        // tells a bounce from standing still; the same holds for -0.01 and 0.01 at the other end.
        EXPECT_NEAR(walker->m_normalizedT, 0.99f, 1e-5) << mode;
        EXPECT_FALSE(walker->isGoingForward);
        walker->m_normalizedT = 0.01f;
        walker->Execute(0.1f);
        EXPECT_NEAR(walker->m_normalizedT, 0.01f, 1e-5);
        EXPECT_TRUE(walker->isGoingForward);
    }
}

// In manual mode both T and EaseVal stay as the caller set them; only the position changes.
TEST_F(WalkerTest, ManualModeOnlyChases) {
    walker->modifyManuel = true;
    walker->EaseVal = 0.5f;
    walker->m_normalizedT = 0;
    walker->transform().SetPosition({0, 0});
    walker->Execute(0.1f);
    EXPECT_EQ(walker->m_normalizedT, 0);
    EXPECT_EQ(walker->EaseVal, 0.5f);
    EXPECT_NEAR(walker->transform().Position().x, 1.5f, 1e-3);  // half way to (3, 0)
}

TEST_F(WalkerTest, WithoutASplineNothingChanges) {
    walker->spline = nullptr;
    walker->m_normalizedT = 0.3f;
    walker->transform().SetPosition({1, 1});
    walker->Execute(0.1f);
    EXPECT_EQ(walker->m_normalizedT, 0.3f);
    EXPECT_EQ(walker->transform().Position(), (Vec3{1, 1, 0}));
}

// EaseVal is 0.15 + 0.5 * ease(T). A time step of 0 leaves T alone, so the curve is read exactly
// at the value set.
TEST_F(WalkerTest, EaseValueFollowsTheCurveFromPoint15ToPoint65) {
    walker->ease = engine::Ease::Linear;
    walker->m_normalizedT = 0;
    walker->Execute(0);
    EXPECT_NEAR(walker->EaseVal, 0.15f, 1e-6);
    walker->m_normalizedT = 1;
    walker->Execute(0);
    EXPECT_NEAR(walker->EaseVal, 0.65f, 1e-6);
    // This curve dips below 0 near the start and passes 1 near the end, and EaseVal follows it out
    // of its usual range without being clamped.
    walker->ease = engine::Ease::InOutBack;
    walker->m_normalizedT = 0.1f;
    walker->Execute(0);
    EXPECT_LT(walker->EaseVal, 0.15f);
    walker->m_normalizedT = 0.9f;
    walker->Execute(0);
    EXPECT_GT(walker->EaseVal, 0.65f);
}

TEST_F(WalkerTest, ZeroTravelTimeUsesTheDefaultPace) {
    walker->travelTime = 0;
    walker->m_normalizedT = 0;
    walker->Execute(0.5f);
    // 0.1 in half a second is a full round in 5 s.
    EXPECT_NEAR(walker->m_normalizedT, 0.1f, 1e-6);
}

TEST_F(WalkerTest, SetPositionImmediatelyLeavesT) {
    walker->m_normalizedT = 0.7f;
    walker->SetPositionImmediately(0.25f);
    // T is kept, so this places the satellite a quarter of the way round, at (0, 3), without
    // changing where its travel stands.
    EXPECT_EQ(walker->m_normalizedT, 0.7f);
    EXPECT_NEAR(walker->transform().Position().y, 3, 1e-3);
}
