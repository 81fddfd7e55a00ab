/*
 * Builds Catmull-Rom paths from a list of points and a closed flag, then asks for positions by
 * distance travelled or by share of the whole length. The tests hold the path to meeting its
 * points, moving evenly, closing on its start and giving finite results for missing or coinciding
 * points.
 */
#include <gtest/gtest.h>

#include "engine/spline/CatmullRomPath.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CatmullRomPathTest, PassesThroughItsPointsAtTheirDistances) {
    CatmullRomPath path({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}}, false, 20);
    ASSERT_EQ(path.SegmentCount(), 3);
    for (int i = 0; i < path.PointCount(); ++i)
        ExpectNear(path.PointAtDistance(path.DistanceOfPoint(i)), path.Points()[i], 1e-3f);
    ExpectNear(path.PointAt(0), {0, 0, 0});
    ExpectNear(path.PointAt(1), {0, 4, 0});
    ExpectNear(path.PointAt(-1), {0, 0, 0});
    ExpectNear(path.PointAt(2), {0, 4, 0});
    // The curve is a little longer than the polyline it rounds.
    EXPECT_GT(path.Length(), 10.0f);
    // The polyline measures 3 + 4 + 3 = 10, so rounding its corners may add less than 1.
    EXPECT_LT(path.Length(), 11.0f);
}

TEST(CatmullRomPathTest, EvenSpeedAlongAStraightLine) {
    CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, false, 10);
    EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
    // The legs are 1 and 9 units long. Sharing by segment would put 0.5 at x = 1; sharing by
    // length puts it at x = 5.
    for (float share : {0.1f, 0.35f, 0.5f, 0.9f}) EXPECT_NEAR(path.PointAt(share).x, share * 10.0f, 0.05f);
}

TEST(CatmullRomPathTest, ClosedPathReturnsToItsStart) {
    CatmullRomPath path({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, true, 16);
    EXPECT_EQ(path.SegmentCount(), 4);
    ExpectNear(path.PointAt(1), {1, 0, 0}, 1e-3f);
    ExpectNear(path.PointAtDistance(path.DistanceOfPoint(2)), {-1, 0, 0}, 1e-3f);
}

TEST(CatmullRomPathTest, DegeneratePathsStayFinite) {
    EXPECT_EQ(CatmullRomPath({}, false).PointAt(0.5f), Vec3{});
    ExpectNear(CatmullRomPath({{2, 2, 0}}, false).PointAt(0.5f), {2, 2, 0});
    CatmullRomPath same({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, false);
    // A total length of 0 cannot be divided by, so a share has to resolve to the point itself.
    EXPECT_EQ(same.Length(), 0.0f);
    ExpectNear(same.PointAt(0.5f), {1, 1, 0});
    // A repeated point (a path starting where the mover already stands) is a zero-length leg.
    CatmullRomPath repeat({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}}, false, 10);
    EXPECT_NEAR(repeat.DistanceOfPoint(1), 0.0f, 1e-6f);
    ExpectNear(repeat.PointAt(0.5f), {2, 0, 0}, 0.1f);
}

}  // namespace
