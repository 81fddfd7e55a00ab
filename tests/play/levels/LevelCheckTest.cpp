/*
 * Tests the level checker, its geometry helpers and the picture renderer, mostly on a synthetic
 * corridor that is valid when wide enough. The checker tests start from that corridor, change it
 * and look for the expected phrase in the report. The picture tests render it and sample pixels,
 * or write out the shipped levels on request.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Paths.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelFile.h"
#include "play/levels/LevelGeometry.h"
#include "play/levels/LevelPicture.h"

using namespace ProjectNembra;
using engine::Vec2;

namespace {

// The corners run counterclockwise from the lower left, provided x0 < x1 and y0 < y1.
ObstacleData Box(float x0, float y0, float x1, float y1, bool deadly = false) {
    ObstacleData o;
    o.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    o.deadly = deadly;
    return o;
}

// A straight corridor from y = -10 to y = 70 with walls at +-halfWidth, born at the
// origin, target at y = 60, waypoints at y = 20 and 40; three satellites on the short path.
LevelData Corridor(float halfWidth) {
    LevelData l;
    l.fileName = "Corridor.json";
    l.playerBornPosition = {0, 0};
    l.targetZone.position = {0, 60};
    l.player.satellites.resize(3);
    l.player.satellites[0].isMine = true;
    // The side walls are 4 thick and reach past both end walls, so the corridor is closed and the
    // only way from start to target is inside it.
    l.obstacles = {Box(-halfWidth - 4, -14, -halfWidth, 74), Box(halfWidth, -14, halfWidth + 4, 74),
                   Box(-halfWidth, -14, halfWidth, -10), Box(-halfWidth, 70, halfWidth, 74)};
    FairyData f;
    for (int i = 1; i <= 2; ++i) {
        FairyWaypointData w;
        w.Index = i;
        w.position = {0, 20.0f * i};
        w.rotation = 90;  // the box's long side across the corridor
        // Turned by 90 degrees, the height runs along x, so the gate spans the corridor exactly
        // from wall to wall. At a half width of 8 it is 16 long.
        w.height = 2 * halfWidth;
        f.waypoints.push_back(w);
    }
    l.fairy = f;
    return l;
}

}  // namespace

// A simple polygon has at least three corners, none repeated, and its edges meet only at shared
// corners. Concave shapes are allowed.
TEST(LevelGeometry, SimplePolygons) {
    EXPECT_TRUE(LevelGeometry::IsSimplePolygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    EXPECT_TRUE(LevelGeometry::IsSimplePolygon({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}));  // concave
    EXPECT_FALSE(LevelGeometry::IsSimplePolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}));         // bow tie
    EXPECT_FALSE(LevelGeometry::IsSimplePolygon({{0, 0}, {4, 0}, {4, 4}, {4, 2}}));         // folds back
    EXPECT_FALSE(LevelGeometry::IsSimplePolygon({{0, 0}, {4, 0}, {4, 0}, {0, 4}}));         // repeated corner
    EXPECT_FALSE(LevelGeometry::IsSimplePolygon({{0, 0}, {1, 0}}));
    // A corner touching another edge.
    EXPECT_FALSE(LevelGeometry::IsSimplePolygon({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}));
}

TEST(LevelGeometry, Distances) {
    const std::vector<Vec2> sq = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_FLOAT_EQ(LevelGeometry::DistanceToPolygon(sq, {1, 1}), 0);
    EXPECT_FLOAT_EQ(LevelGeometry::DistanceToPolygon(sq, {5, 1}), 3);
    // The nearest point is the corner (2, 2), which is 3 away in x and 4 in y, hence 5. Points
    // inside a shape have distance 0, not a negative one.
    EXPECT_FLOAT_EQ(LevelGeometry::DistanceToPolygon(sq, {5, 6}), 5);
    ObstacleData c;
    c.shape = ObstacleData::Shape::Circle;
    c.center = {0, 0};
    c.radius = 2;
    EXPECT_FLOAT_EQ(LevelGeometry::DistanceToObstacle(c, {5, 0}), 3);
    EXPECT_FLOAT_EQ(LevelGeometry::DistanceToObstacle(c, {1, 0}), 0);
}

TEST(LevelCheck, ClearanceCoversTheOuterOrbit) {
    LevelData l = Corridor(10);
    EXPECT_FLOAT_EQ(LevelCheck::NeededClearance(l, {}), 3 + 1 + 1);
    l.player.satellites[1].pathOrganizer = RouteData{"", {0}};
    l.player.satellites[1].IsForShortPath = false;
    // One satellite with its own route off the short path is enough to raise the need from 5 to
    // 6.5, because the widest orbit decides.
    EXPECT_FLOAT_EQ(LevelCheck::NeededClearance(l, {}), 4.5f + 1 + 1);
}

TEST(LevelCheck, WideCorridorPasses) {
    const LevelCheck::Report r = LevelCheck::Run(Corridor(8));
    EXPECT_TRUE(r.ok) << r.Text();
    // Start and target are 60 apart in a straight line; the tolerance allows for a computed path
    // that is not perfectly straight.
    EXPECT_NEAR(r.pathLength, 60, 3);
}

TEST(LevelCheck, FindsWhatIsWrong) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each one
        // works only on the level it is given.
        void (*change)(LevelData&);
        const char* expected;
    };
    const Case cases[] = {
        {"too narrow for the orbit", [](LevelData& l) { l = Corridor(4.5f); }, "born position"},
        {"wall across the way", [](LevelData& l) { l.obstacles.push_back(Box(-8, 30, 8, 32)); }, "no way"},
        {"gap too narrow",
         [](LevelData& l) {
             // The two blocks leave a gap from x = -4 to 4. Its middle is 4 from either side, less
             // than the clearance of 5, so a visible opening still counts as closed.
             l.obstacles.push_back(Box(-8, 30, -4, 32));
             l.obstacles.push_back(Box(4, 30, 8, 32));
         },
         "no way"},
        {"waypoint inside a rock",
         [](LevelData& l) {
             ObstacleData c;
             c.shape = ObstacleData::Shape::Circle;
             c.center = {0, 20};
             c.radius = 1;
             l.obstacles.push_back(c);
         },
         "waypoint 1"},
        {"waypoints out of order",
         [](LevelData& l) { std::swap(l.fairy->waypoints[0].position, l.fairy->waypoints[1].position); },
         "not farther along"},
        {"waypoint past the target",
         [](LevelData& l) {
             // Three units past the target at y = 60 but still well clear of the end wall at y =
             // 70, so only its order along the way is wrong.
             l.fairy->waypoints[1].position = {0, 63};
         },
         "last waypoint"},
        {"gate shorter than the way is wide", [](LevelData& l) { l.fairy->waypoints[0].height = 4; },
         "waypoint 1's trigger box does not span"},
        {"gate along the way instead of across", [](LevelData& l) { l.fairy->waypoints[1].rotation = 0; },
         "waypoint 2's trigger box does not span"},
        {"born in a wall",
         [](LevelData& l) {
             // The right wall covers x = 8 to 12, so this point lies inside it.
             l.playerBornPosition = {9, 0};
         },
         "born position"},
        {"a trap sweeps the way",
         [](LevelData& l) {
             // Turning about (0, 30), the box covers a circle of radius about 6. That leaves
             // roughly 2 units to each wall, too little to pass.
             TrapData t;
             t.position = {0, 30};
             t.obstacles.push_back(Box(-6, -0.5f, 6, 0.5f));
             l.traps.push_back(t);
         },
         "no way"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid corridor, so a failure comes from its own change
        // alone.
        LevelData l = Corridor(8);
        c.change(l);
        const LevelCheck::Report r = LevelCheck::Run(l);
        EXPECT_FALSE(r.ok) << c.name;
        // Checking the phrase as well as the result makes sure the level was rejected for the
        // intended reason.
        EXPECT_NE(r.Text().find(c.expected), std::string::npos) << c.name << ":\n" << r.Text();
        EXPECT_NE(r.Text().find("Corridor.json"), std::string::npos) << c.name;
    }
}

TEST(LevelCheck, DetourAroundAnIslandCounts) {
    // The wide corridor leaves 13 units on each side of the island, more than the 10 that a
    // clearance of 5 on both sides needs. At a half width of 8 only 5 would be left.
    LevelData l = Corridor(16);
    // An island on the straight line between waypoint 1 and 2: the walk goes round it.
    l.obstacles.push_back(Box(-3, 27, 3, 33));
    const LevelCheck::Report r = LevelCheck::Run(l);
    EXPECT_TRUE(r.ok) << r.Text();
}

TEST(LevelPicture, DrawsTheTargetAndTheWalls) {
    LevelData l = Corridor(8);
    const LevelCheck::Report check = LevelCheck::Run(l);
    auto img = LevelPicture::Render(l, &check, 4);
    ASSERT_TRUE(img);
    // Walls out to x = +-12 plus a border of 4: 32 units at 4 px.
    EXPECT_EQ(img->Width(), 128);
    // The target at (0, 60) is green; a wall at (-10, 30) is an obstacle shade.
    const float top = 74 + 4;
    // World x starts at -16 and rows count down from y = 78, at 4 pixels per unit. The target thus
    // lands at pixel (64, 72), and the wall point below at (24, 192).
    const engine::Color target = img->GetPixel(static_cast<int>((0 + 16) * 4), static_cast<int>((top - 60) * 4));
    EXPECT_GT(target.g, 0.8f);
    EXPECT_LT(target.r, 0.4f);
    const engine::Color wall = img->GetPixel(static_cast<int>((-10 + 16) * 4), static_cast<int>((top - 30) * 4));
    EXPECT_GT(wall.b, 0.4f);
}

// With NEMBRA_LEVEL_PICTURES=<folder> set, writes Level1.png ... Level13.png there.
TEST(LevelPicture, WritesShippedLevelsWhenAsked) {
    const char* dir = std::getenv("NEMBRA_LEVEL_PICTURES");
    // An empty value counts as unset, so an ordinary run skips this test and writes no files.
    if (!dir || !*dir) GTEST_SKIP() << "set NEMBRA_LEVEL_PICTURES to a folder to get the pictures";
    // Level files are found relative to the content folder, so it has to be set before the first
    // load. The setting is global, hence the reset at the end.
    engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    std::filesystem::create_directories(dir);
    for (int n = 1; n <= 13; ++n) {
        LevelFile::Result r = LevelFile::Load("Level" + std::to_string(n));
        ASSERT_TRUE(r);
        EXPECT_TRUE(LevelPicture::Save(*r.level, std::filesystem::path(dir) / ("Level" + std::to_string(n) + ".png")));
    }
    engine::Paths::Reset();
}
