/*
 * Checks the component that turns the outline of a tile map into one level collider. get()
 * collects the outline's paths, and UnitCollisionPolygons() then merges them, grows the result
 * slightly outward and writes it to a LevelCollision object, so get() has to run first. The two
 * static steps, UnionAndOffset and RemoveClosePointsInPolygons, are also tested directly on
 * literal polygons.
 */
#include "tools/collision/Deneme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../ToolsFixture.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "kit/LogCapture.h"

using namespace engine;
using namespace ProjectNembra;
using Polygon = Deneme::Polygon;

namespace {

// An axis-aligned square from its lower left corner, wound counter-clockwise with y pointing up.
Polygon Square(float x, float y, float size) { return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}; }

// The sum is signed, so outlines wound in opposite directions cancel. Callers take its absolute
// value, which leaves the winding of the result open.
float TotalArea(const std::vector<Polygon>& polygons) {
    float a = 0;
    for (const Polygon& p : polygons) a += SignedArea(p);
    return a;
}

// The limits start inside out, so the first point replaces both. An empty list would give a size
// of -2e9, so callers first assert that there is a polygon.
Bounds2D BoundsOf(const std::vector<Polygon>& polygons) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Polygon& p : polygons)
        for (Vec2 v : p) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
    return {(lo + hi) * 0.5f, hi - lo};
}

class DenemeTest : public ToolsTest {
protected:
    // A tile-map outline with the given paths and the builder reading it.
    Deneme* Builder(const std::vector<Polygon>& paths) {
        Object* map = Object::Create("Tilemap");
        auto* outline = map->AddComponent<PolygonCollider2D>();
        // The count comes first, because SetPath fills a slot that must already exist. An empty
        // list leaves the outline without paths.
        outline->SetPathCount(static_cast<int>(paths.size()));
        for (size_t i = 0; i < paths.size(); ++i) outline->SetPath(static_cast<int>(i), paths[i]);
        auto* d = map->AddComponent<Deneme>();
        d->tilemapCollider = outline;
        return d;
    }
};

TEST_F(DenemeTest, GetCopiesEveryPathOntoObjectsOfItsOwn) {
    Deneme* d = Builder({Square(0, 0, 1), {{5, 5}, {6, 5}, {5.5f, 6}}});
    d->get();
    // Four points of the square and three of the triangle.
    EXPECT_EQ(d->PreviousPointCount(), 7);
    ASSERT_EQ(d->Polygons().size(), 2u);
    EXPECT_EQ(d->Polygons()[1], (Polygon{{5, 5}, {6, 5}, {5.5f, 6}}));
    Object* first = Object::Find("Tovin_0");
    Object* second = Object::Find("Tovin_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<PolygonCollider2D>()->Points(), d->Polygons()[1]);
    // The copies stand at the root of the scene, not below the tile map.
    EXPECT_EQ(first->transform().Parent(), nullptr);
}

TEST_F(DenemeTest, TouchingTilesMergeIntoOneOutlineGrownByAHairOutward) {
    // The squares share the edge at x = 1. Their union is 2 by 1, and growing it by 0.0005 on each
    // side gives 2.001 by 1.001 with its lower left corner at -0.0005. The tolerance of 1e-4 is
    // finer than that growth, so an outline that was not grown fails.
    Deneme* d = Builder({Square(0, 0, 1), Square(1, 0, 1)});
    d->get();
    const std::vector<Polygon> result = d->UnitCollisionPolygons();
    ASSERT_EQ(result.size(), 1u);
    const Bounds2D b = BoundsOf(result);
    EXPECT_NEAR(b.size.x, 2.001f, 1e-4f);
    EXPECT_NEAR(b.size.y, 1.001f, 1e-4f);
    EXPECT_NEAR(b.Min().x, -0.0005f, 1e-4f);
    EXPECT_NEAR(std::fabs(TotalArea(result)), 2.001f * 1.001f, 1e-3f);
    // The merged outline has its four corners; the seam between the tiles is gone.
    EXPECT_EQ(result[0].size(), 4u);
}

TEST_F(DenemeTest, TheResultIsWrittenIntoANewLevelCollisionObject) {
    // The gap from x = 1 to x = 3 is far wider than the growth, so the squares stay two outlines.
    // The collider has to hold them in the order of the returned list.
    Deneme* d = Builder({Square(0, 0, 1), Square(3, 0, 1)});
    d->get();
    const std::vector<Polygon> result = d->UnitCollisionPolygons();
    Object* level = Object::Find("LevelCollision");
    ASSERT_NE(level, nullptr);
    auto* collider = level->GetComponent<PolygonCollider2D>();
    ASSERT_EQ(collider->PathCount(), 2);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(collider->GetPath(0), result[0]);
    EXPECT_EQ(collider->GetPath(1), result[1]);
}

TEST_F(DenemeTest, CallingGetTwiceCancelsEveryAreaUnderTheEvenOddRule) {
    Deneme* d = Builder({Square(0, 0, 1)});
    d->get();
    // get() adds to the list instead of replacing it, so the same square is there twice. Each of
    // its points is then covered an even number of times and counts as outside, which leaves
    // nothing.
    d->get();
    EXPECT_EQ(d->Polygons().size(), 2u);
    EXPECT_TRUE(d->UnitCollisionPolygons().empty());
}

TEST_F(DenemeTest, AnEmptyListGivesAnEmptyResultAndAColliderWithoutPaths) {
    Deneme* d = Builder({});
    d->get();
    EXPECT_TRUE(d->UnitCollisionPolygons().empty());
    // The object is made even when there is nothing to put in it.
    Object* level = Object::Find("LevelCollision");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetComponent<PolygonCollider2D>()->PathCount(), 0);
    Engine::RunFrames(3);  // and the physics world takes it
}

TEST_F(DenemeTest, WithoutAnOutlineGetSaysSoAndCollectsNothing) {
    LogCapture log;
    // The component is added directly, without the Builder helper, so tilemapCollider stays unset.
    auto* d = Object::Create("Builder")->AddComponent<Deneme>();
    d->get();
    EXPECT_TRUE(log.HasError("no tile-map outline"));
    EXPECT_TRUE(d->Polygons().empty());
}

TEST_F(DenemeTest, PointsThatAreNotFiniteAreLeftOutWithALogLine) {
    LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Without the two bad points the other four are the corners of a unit square, which grows to
    // 1.001 by 1.001. One such coordinate is enough to drop a point: {nan, 3} goes although its y
    // is finite.
    const auto result = Deneme::UnionAndOffset({{{0, 0}, {1, 0}, {nan, 3}, {1, 1}, {inf, 0}, {0, 1}}});
    EXPECT_TRUE(log.HasError("2 points that are not finite"));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_NEAR(std::fabs(TotalArea(result)), 1.001f * 1.001f, 1e-3f);
}

TEST_F(DenemeTest, HugeCoordinatesDoNotBreakTheMerge) {
    // Scaled by 10000, 3e30 becomes 3e34, far beyond the range of a 64-bit integer (about 9.2e18).
    // The triangle must still come out as one polygon.
    const auto result = Deneme::UnionAndOffset({{{0, 0}, {3e30f, 0}, {0, 1}}});
    EXPECT_EQ(result.size(), 1u);
}

TEST(DenemeCoordinates, ScaledCoordinatesAreTakenDownToTheWholeStep) {
    // 0.00019 is 1.9 steps: taken down to 1, and grown outward by 5.
    const auto result = Deneme::UnionAndOffset({Square(0.00019f, 0.00019f, 1)});
    ASSERT_EQ(result.size(), 1u);
    // That is -0.0004. Rounding 1.9 to the nearest step would give 2 and so -0.0003, which the
    // tolerance of 1e-6 tells apart.
    EXPECT_NEAR(BoundsOf(result).Min().x, (1 - 5) / 10000.0f, 1e-6f);
}

struct ThinCase {
    const char* name;
    Polygon in;
    Polygon out;  // empty: the polygon is dropped
};

class ThinOut : public ::testing::TestWithParam<ThinCase> {};

TEST_P(ThinOut, OfACloseClusterOnlyTheLastPointStays) {
    // A list with a single polygon. The function both returns the polygons that are left and
    // changes this list, so the two are checked separately.
    std::vector<Polygon> polygons{GetParam().in};
    const std::vector<Polygon> kept = Deneme::RemoveClosePointsInPolygons(polygons);
    if (GetParam().out.empty()) {
        EXPECT_TRUE(kept.empty());
    } else {
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0], GetParam().out);
    }
    // Holds for the dropped polygon as well: it is missing from the returned list but stays here
    // as an empty entry.
    EXPECT_EQ(polygons[0], GetParam().out);  // thinned in place
}

// Of two points that are close on both axes, the earlier one goes. In the chain, 0 is close to
// 0.09 and goes, then 0.09 is close to 0.18 and goes; 0.18 has no later neighbour and stays,
// although it was never close to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThinOut,
    ::testing::Values(
        ThinCase{"FarApartStay", Square(0, 0, 1), Square(0, 0, 1)},
        ThinCase{"CloseNeighbourGoes", {{0, 0}, {0.05f, 0.02f}, {1, 0}, {1, 1}}, {{0.05f, 0.02f}, {1, 0}, {1, 1}}},
        // Close on one axis only is not close.
        ThinCase{"CloseOnOneAxisStays", {{0, 0}, {0.05f, 0.5f}, {1, 0}}, {{0, 0}, {0.05f, 0.5f}, {1, 0}}},
        ThinCase{"AllCloseKeepsTheLast", {{0, 0}, {0.01f, 0}, {0.02f, 0.01f}}, {{0.02f, 0.01f}}},
        // Exact duplicates are the same point, not close ones.
        ThinCase{"DuplicatesStay", {{0, 0}, {0, 0}, {1, 0}}, {{0, 0}, {0, 0}, {1, 0}}},
        // A point close to a point already marked for removal survives.
        ThinCase{"ChainKeepsItsEnd", {{0, 0}, {0.09f, 0}, {0.18f, 0}}, {{0.18f, 0}}},
        ThinCase{"EmptyIsDropped", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// {0.05, 0} and {0.02, 0} are close but belong to different polygons, so neither removes the
// other.
TEST(ThinOutList, EveryPolygonIsThinnedOnItsOwn) {
    std::vector<Polygon> polygons{{{0, 0}, {0.05f, 0}}, {{0.02f, 0}, {2, 2}}};
    const auto kept = Deneme::RemoveClosePointsInPolygons(polygons);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], (Polygon{{0.05f, 0}}));
    EXPECT_EQ(kept[1], (Polygon{{0.02f, 0}, {2, 2}}));
}

}  // namespace
