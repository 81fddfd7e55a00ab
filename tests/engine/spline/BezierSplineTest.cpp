/*
 * Builds splines on engine objects, then reads positions, parameters and point indices back from
 * them. Ring makes a closed spline under an offset parent and Line an open one; both call
 * ConstructAutomatically once the last point is in. The expected numbers rest on one rule: t is
 * shared equally among the segments, of which a closed spline of n points has n and an open one n
 * - 1. The later tests cover transforms, edits that end the automatic handles, and splines with no
 * point or only one.
 */
#include "../EngineFixture.h"
#include "engine/spline/BezierSpline.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Circular distance between two parameters of a closed spline.
float LoopGap(float a, float b) {
    // Takes the shorter way round, so 0.9999 and 0 are 0.0001 apart. The two values must be at
    // most 1 apart; a wider gap would make 1 - d negative and slip under every upper bound.
    float d = std::fabs(a - b);
    return std::min(d, 1.0f - d);
}

class SplineTest : public EngineTest {
protected:
    // A closed ring of 24 points of radius 3 around a centre at (2, 1), built like the
    // orbit paths: a child object at the centre's origin with the points as local offsets.
    BezierSpline* Ring(int count = 24, float radius = 3.0f) {
        Object* centre = Object::Create("Center");
        centre->transform().SetPosition({2, 1, 0});
        Object* path = Object::Create("short path", centre->transform());
        auto* s = path->AddComponent<BezierSpline>();
        s->SetLoop(true);
        for (int i = 0; i < count; ++i) s->InsertPoint(i, RingPoint(i, count, radius));
        s->ConstructAutomatically();
        return s;
    }
    static Vec3 RingPoint(int i, int count, float radius) {
        // The division is between integers, so count has to divide 360 for an even ring: 24 gives
        // steps of 15 degrees.
        Vec2 v = Vec2::FromAngleDeg(static_cast<float>(i * (360 / count))) * radius;
        return {v.x, v.y, 0};
    }
    BezierSpline* Line(std::initializer_list<Vec3> points) {
        auto* s = Object::Create("line")->AddComponent<BezierSpline>();
        int i = 0;
        for (Vec3 p : points) s->InsertPoint(i++, p);
        s->ConstructAutomatically();
        return s;
    }
};

TEST_F(SplineTest, ClosedRingPassesEveryPointAtItsShareOfT) {
    BezierSpline* s = Ring();
    ASSERT_EQ(s->Count(), 24);
    for (int i = 0; i < 24; ++i) ExpectNear(s->GetPoint(i / 24.0f), s->Position(i));
    // Point 0 lies at angle 0, so its local offset (3, 0) plus the centre (2, 1) gives (5, 1).
    ExpectNear(s->GetPoint(0), Vec3{5, 1, 0});
    // Between the points the automatic handles keep the curve on the circle.
    const Vec3 centre{2, 1, 0};
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(Vec3::Distance(s->GetPoint((i + 0.5f) / 24.0f), centre), 3.0f, 0.01f);
}

TEST_F(SplineTest, ClosedSplineWrapsParametersOutsideTheLoop) {
    BezierSpline* s = Ring();
    for (float t : {0.1f, 0.3f, 0.75f, 0.99f}) {
        ExpectNear(s->GetPoint(t - 1.0f), s->GetPoint(t));
        ExpectNear(s->GetPoint(t + 1.0f), s->GetPoint(t));
    }
    ExpectNear(s->GetPoint(1.0f), s->Position(0));
    // Adding 1 to -1e-9 rounds to exactly 1.0 in float, so the wrapped value can land on the end
    // of the range and must still mean point 0.
    ExpectNear(s->GetPoint(-1e-9f), s->Position(0));
}

TEST_F(SplineTest, OpenSplineClampsAndSharesTAmongItsSegments) {
    BezierSpline* s = Line({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
    ASSERT_FALSE(s->Loop());
    EXPECT_EQ(s->SegmentCount(), 2);
    ExpectNear(s->GetPoint(0.5f), {4, 0, 0});
    ExpectNear(s->GetPoint(-0.3f), {0, 0, 0});
    ExpectNear(s->GetPoint(0.0f), {0, 0, 0});
    ExpectNear(s->GetPoint(1.0f), {4, 4, 0});
    ExpectNear(s->GetPoint(7.0f), {4, 4, 0});
    // Switching the same points to closed adds the segment back to the start.
    s->SetLoop(true);
    // Closed, the three points have three segments, so the middle point moves from t = 1/2 to t =
    // 1/3.
    ExpectNear(s->GetPoint(1.0f / 3.0f), {4, 0, 0});
    ExpectNear(s->GetPoint(2.0f / 3.0f), {4, 4, 0});
}

TEST_F(SplineTest, FindNearestPointToGivesTheParameterOfAKnownPoint) {
    BezierSpline* s = Ring();
    const Vec3 centre{2, 1, 0};
    for (int i : {0, 1, 5, 12, 23}) {
        // Slightly outside the ring, straight out from point i.
        const Vec3 probe = centre + (s->Position(i) - centre) * 1.2f;
        // Scaling the offset by 1.2 puts the probe 0.6 units outside the ring on the same ray, so
        // point i stays the nearest.
        const float t = s->FindNearestPointTo(probe);
        EXPECT_GE(t, 0.0f);
        EXPECT_LT(t, 1.0f);
        // For point 0 the search may settle just below 1 instead of just above 0, which is why the
        // gap is measured round the loop.
        EXPECT_LT(LoopGap(t, i / 24.0f), 2e-4f) << "point " << i << " gave t " << t;
    }
    BezierSpline* open = Line({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(open->FindNearestPointTo({-5, 3, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(open->FindNearestPointTo({15, 3, 0}), 1.0f, 1e-4f);
    // A quarter of the length answers to a quarter of t only if the automatic handles make x grow
    // evenly with t, so this checks their placement too.
    EXPECT_NEAR(open->FindNearestPointTo({2.5f, -1, 0}), 0.25f, 2e-3f);
}

// The index is that of the point where the segment holding t begins, except that an open spline
// gives its last point from t = 1 on. Closed with 24 points, -0.01 wraps to 0.99 and 0.99 * 24 =
// 23.76 gives 23. Open with 5 points there are 4 segments, so 0.24 * 4 = 0.96 gives 0 and 0.25 * 4
// = 1 gives 1.
struct IndexCase {
    bool loop;
    int count;
    float t;
    int index;
};

TEST_F(SplineTest, PointIndexAtFollowsTheSegmentShares) {
    const IndexCase cases[] = {
        {true, 24, 0.0f, 0},    {true, 24, 0.5f, 12},  {true, 24, 1.0f / 24.0f + 1e-4f, 1},
        {true, 24, 0.999f, 23}, {true, 24, 1.0f, 0},   {true, 24, 1.02f, 0},
        {true, 24, -0.01f, 23}, {true, 24, -0.5f, 12}, {false, 5, -1.0f, 0},
        {false, 5, 0.0f, 0},    {false, 5, 0.24f, 0},  {false, 5, 0.25f, 1},
        {false, 5, 0.99f, 3},   {false, 5, 1.0f, 4},   {false, 5, 2.0f, 4},
    };
    for (const IndexCase& c : cases) {
        auto* s = Object::Create("s")->AddComponent<BezierSpline>();
        s->SetLoop(c.loop);
        for (int i = 0; i < c.count; ++i) s->InsertPoint(i, {static_cast<float>(i), 0, 0});
        EXPECT_EQ(s->PointIndexAt(c.t), c.index) << (c.loop ? "closed" : "open") << " n=" << c.count << " t=" << c.t;
    }
}

TEST_F(SplineTest, PointsFollowTheObjectTransform) {
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90);
    auto* s = Object::Create("path", parent->transform())->AddComponent<BezierSpline>();
    s->InsertPoint(0, {1, 0, 0});
    s->InsertPoint(1, {2, 0, 0});
    // The quarter turn takes local (1, 0) to (0, 1), and the parent's position adds 10 in x.
    ExpectNear(s->GetPoint(0), {10, 1, 0});
    ExpectNear(s->GetPoint(1), {10, 2, 0});
    // SetPosition takes world coordinates: (7, 0) less the parent's (10, 0) is (-3, 0), which
    // turned back a quarter is the local (0, 3).
    s->SetPosition(1, {7, 0, 0});
    ExpectNear(s->LocalPosition(1), {0, 3, 0});
    // Moving the parent carries the curve along.
    parent->transform().SetPosition({0, 0, 0});
    ExpectNear(s->GetPoint(0), {0, 1, 0});
}

TEST_F(SplineTest, InsertClampsTheIndexAndAutomaticHandlesFollowEdits) {
    auto* s = Object::Create("s")->AddComponent<BezierSpline>();
    // InsertPoint returns the index it really used, so 5 on an empty spline gives 0. After the
    // three inserts the x values read 2, 1, 0.
    EXPECT_EQ(s->InsertPoint(5, {0, 0, 0}), 0);
    EXPECT_EQ(s->InsertPoint(-2, {2, 0, 0}), 0);  // goes in front
    EXPECT_EQ(s->InsertPoint(1, {1, 0, 0}), 1);
    ExpectNear(s->LocalPosition(0), {2, 0, 0});
    ExpectNear(s->LocalPosition(2), {0, 0, 0});
    s->ConstructAutomatically();
    const Vec3 before = s->LocalFollowingControl(0);
    s->SetLocalPosition(1, {1, 3, 0});
    EXPECT_NE(s->LocalFollowingControl(0), before);  // the end now aims at the moved neighbour
    ExpectNear(s->GetPoint(0.5f), {1, 3, 0});
    // Hand-set handles end the automatic mode and are kept.
    s->SetLocalControls(1, {0, 3, 0}, {2, 3, 0});
    EXPECT_FALSE(s->IsAutomatic());
    // Point 2 is a neighbour of point 1, so in automatic mode this move would reshape the handles
    // just set by hand.
    s->SetLocalPosition(2, {0, -1, 0});
    ExpectNear(s->LocalPrecedingControl(1), {0, 3, 0});
}

TEST_F(SplineTest, EmptyAndSinglePointSplinesAreSafe) {
    Object* o = Object::Create("o");
    o->transform().SetPosition({3, 4, 0});
    auto* s = o->AddComponent<BezierSpline>();
    s->SetLoop(true);
    // Without points the curve falls back to the object's own position, the index to -1 and the
    // nearest parameter to 0.
    ExpectNear(s->GetPoint(0.5f), {3, 4, 0});
    EXPECT_EQ(s->PointIndexAt(0.5f), -1);
    EXPECT_EQ(s->FindNearestPointTo({0, 0, 0}), 0.0f);
    s->InsertPoint(0, {1, 1, 0});
    s->ConstructAutomatically();
    ExpectNear(s->GetPoint(0.7f), {4, 5, 0});
    EXPECT_EQ(s->PointIndexAt(0.7f), 0);
    // NaN is read as t = 0. Since NaN never equals itself, a NaN leaking into the result would
    // fail here as well.
    EXPECT_EQ(s->GetPoint(std::nanf("")), s->GetPoint(0));
}

}  // namespace
