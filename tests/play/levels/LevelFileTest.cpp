/*
 * Runs the level reader and the level check over three kinds of input: the thirteen shipped level
 * files, small JSON strings built here, and randomly damaged copies of a shipped level. Load and
 * Parse return a Result that tests as true with a level or as false with an error carrying file,
 * field and message; the tests look at both outcomes and at the error log. With and Plus make
 * broken input by one edit of kMinimal, so a failure points at that edit. The content folder is
 * shared state in engine::Paths, so tests that set it also reset it. A LogCapture has to exist
 * before the call whose errors it counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "kit/LogCapture.h"
#include "kit/TestDataDir.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelFile.h"

using namespace ProjectNembra;
using engine::Vec2;

namespace {

// The smallest file that loads: a born position, one satellite, a target, a fly-through.
const char* kMinimal = R"({
  "playerBornPosition": [0, 0],
  "player": {"satellites": [{"isMine": true}]},
  "targetZone": {"position": [0, 30]},
  "dollyPath": {"wps": [[0, 30]]}
})";

}  // namespace

// Runs its tests once per level number. The content folder is set before each run and reset after
// it, also when an ASSERT ends the test early, so the shipped folder does not leak into tests that
// use their own.
class ShippedLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR); }
    void TearDown() override { engine::Paths::Reset(); }
};

TEST_P(ShippedLevel, LoadsAndLeavesRoomAllTheWay) {
    const int n = GetParam();
    const std::string scene = "Level" + std::to_string(n);
    LogCapture log;
    LevelFile::Result r = LevelFile::Load(scene);
    ASSERT_TRUE(r) << r.error->What();
    // A shipped level has to load without a single logged error, which is stricter than loading at
    // all.
    EXPECT_TRUE(log.errors.empty());
    const LevelData& l = *r.level;
    EXPECT_EQ(l.scene, scene);
    EXPECT_EQ(l.Level, n);
    // rfind with start position 0 can match at the very beginning only, so this is a "starts with"
    // test. The colon is part of the prefix: without it, a name beginning "Level 12: " would pass
    // for level 1.
    EXPECT_EQ(l.LevelName.rfind("Level " + std::to_string(n) + ": ", 0), 0u) << l.LevelName;
    ASSERT_TRUE(l.fairy);
    EXPECT_GE(l.fairy->waypoints.size(), 2u);
    EXPECT_FALSE(l.confiners.empty());
    EXPECT_GE(l.player.OrbitCount(), 3);

    // Loading proves the file is well formed; this run measures the level's geometry. The report
    // carries its own verdict, and the clearance is held to at least 5 units here as well, so
    // loosening the check's defaults alone would not let a tighter level through.
    const LevelCheck::Report check = LevelCheck::Run(l);
    EXPECT_TRUE(check.ok) << check.Text();
    EXPECT_GE(check.clearance, 5.0f);
}

TEST_P(ShippedLevel, WritesNoHintWhereTheMenuButtonsCoverIt) {
    // The level waits behind the main menu, framed on its start: with the camera's 20 units
    // of half height, the LEVELS, MARKET and PLAY buttons cover the band from 4.5 to 12.5
    // units above the player's start, across the middle of the view. A hint written there
    // shows through between the buttons.
    LevelFile::Result r = LevelFile::Load("Level" + std::to_string(GetParam()));
    ASSERT_TRUE(r);
    // Heights and sideways distances are taken from the start, because the menu's view is framed
    // on it; a level placed elsewhere in the world gets the same band.
    const engine::Vec2 start = r.level->playerBornPosition;
    for (const TextData& t : r.level->texts) {
        const float y = t.position.y - start.y, x = t.position.x - start.x;
        const float halfHeight = 0.6f * t.size;
        // Two ranges overlap when each begins before the other ends. A hint of size 2 placed 13
        // units above the start has a half height of 1.2 and reaches from 11.8 to 14.2; 11.8 is
        // below 12.5, so it fails if it also stands less than 10 units to either side. At 14 units
        // it begins at 12.8 and passes.
        const bool inBand = y + halfHeight > 4.5f && y - halfHeight < 12.5f && std::fabs(x) < 10.0f;
        EXPECT_FALSE(inBand) << "\"" << t.text << "\" at (" << t.position.x << ", " << t.position.y << ")";
    }
}

// Range leaves out its end, so 1 to 14 yields levels 1 to 13. A new shipped level needs this end
// raised and also the loop bound in GrowInLengthAndSatellites.
INSTANTIATE_TEST_SUITE_P(AllThirteen, ShippedLevel, ::testing::Range(1, 14),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

// Compares neighbouring levels, which a test run per level cannot do, so it loops in order and
// carries the last values along. It has no fixture and therefore sets and resets the content
// folder itself.
TEST(ShippedLevels, GrowInLengthAndSatellites) {
    engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    float lastLength = 0;
    int lastOrbits = 0;
    for (int n = 1; n <= 13; ++n) {
        LevelFile::Result r = LevelFile::Load("Level" + std::to_string(n));
        ASSERT_TRUE(r);
        const LevelCheck::Report check = LevelCheck::Run(*r.level);
        // The path must get strictly longer from level to level, while the orbit count below may
        // stay the same but not drop. With a start value of 0, level 1 needs a path longer than 0.
        EXPECT_GT(check.pathLength, lastLength) << "Level" << n;
        EXPECT_GE(r.level->player.OrbitCount(), lastOrbits) << "Level" << n;
        lastLength = check.pathLength;
        lastOrbits = r.level->player.OrbitCount();
    }
    engine::Paths::Reset();
}

// Pins the values a level gets when its file leaves fields out. Shipped files may rely on them, so
// changing a default changes how such levels play. The first half covers the single parts of a
// level, the second the entries of its lists.
TEST(LevelFile, MissingFieldsKeepTheComponentDefaults) {
    LevelFile::Result r = LevelFile::Parse(kMinimal, "Minimal.json");
    ASSERT_TRUE(r) << r.error->What();
    const LevelData& l = *r.level;
    // The file gives no scene, so the name comes from the file name without its extension.
    EXPECT_EQ(l.scene, "Minimal");
    EXPECT_EQ(l.LevelName, "Level 1: Into The Origin");
    EXPECT_EQ(l.Level, 1);
    EXPECT_EQ(l.player.SpeedMultiply, 15);
    EXPECT_FLOAT_EQ(l.player.CameraMultiply, 2.5f);
    EXPECT_FLOAT_EQ(l.player.OffsetCenter, 12);
    EXPECT_FLOAT_EQ(l.player.DetectionRadius, 4);
    EXPECT_FLOAT_EQ(l.player.percentageVesk, 0.25f);
    EXPECT_FLOAT_EQ(l.player.offset, 3);
    EXPECT_EQ(l.player.waypointCount, 24);
    EXPECT_FLOAT_EQ(l.targetZone.radius, 1.8f);
    EXPECT_FALSE(l.targetZone.DeathEffectEnabled);
    EXPECT_FALSE(l.deathEffect.WantDelay);
    EXPECT_FLOAT_EQ(l.deathEffect.delay, 1);
    EXPECT_FLOAT_EQ(l.dollyPath.duration, 1);
    EXPECT_FLOAT_EQ(l.dollyPath.delay, 0);
    EXPECT_FLOAT_EQ(l.camera.orthographicSize, 20);
    EXPECT_FALSE(l.fairy);
    EXPECT_TRUE(l.obstacles.empty());

    // Gives each list an entry with few fields, so that what is checked afterwards is mostly
    // filled in by the reader. The second satellite needs a route and a travel time to load at
    // all; its route points 0, 6, 12 and 18 fit the default of 24 waypoints, numbered 0 to 23.
    const char* detailed = R"({
      "playerBornPosition": [1, 2],
      "player": {"satellites": [{"isMine": true},
                                {"pathOrganizer": {"Movement": [0, 6, 12, 18]}, "_AnimationTime": 4}]},
      "targetZone": {"position": [0, 30]},
      "dollyPath": {"wps": [[0, 30]]},
      "obstacles": [{"points": [[0, 0], [1, 0], [0, 1]]}, {"center": [5, 5], "radius": 2}],
      "fairy": {"waypoints": [{"Index": 2, "position": [0, 20]}, {"Index": 1, "position": [0, 10]}],
                "Idoms": [{"list": [{"text": "hi"}]}]},
      "bombs": [{"position": [3, 3]}],
      "blackHoles": [{"position": [4, 4]}],
      "traps": [{"position": [0, 0], "obstacles": [{"points": [[0, 0], [1, 0], [0, 1]]}]}],
      "lava": [{"position": [0, 0]}]
    })";
    // This replaces the level that l refers to, so l must not be used from here on.
    r = LevelFile::Parse(detailed, "Detailed.json");
    ASSERT_TRUE(r) << r.error->What();
    const LevelData& d = *r.level;
    const SatelliteData& s = d.player.satellites[1];
    EXPECT_FALSE(s.closePath);
    EXPECT_EQ(s.travelMode, 0);
    EXPECT_EQ(s._Animation, engine::Ease::Linear);
    EXPECT_TRUE(s.IsForShortPath);
    EXPECT_FLOAT_EQ(s.myLineOffset, 1.28f);
    EXPECT_FLOAT_EQ(s.difference, 0.02f);
    // No shape is named in the file: an obstacle with points becomes a polygon, one with a center
    // and a radius a circle.
    EXPECT_EQ(d.obstacles[0].shape, ObstacleData::Shape::Polygon);
    EXPECT_FALSE(d.obstacles[0].deadly);
    EXPECT_EQ(d.obstacles[0].shade, 0);
    EXPECT_TRUE(d.obstacles[0].MakeSafeStart);
    EXPECT_EQ(d.obstacles[0]._tag, "Player");
    EXPECT_EQ(d.obstacles[1].shape, ObstacleData::Shape::Circle);
    ASSERT_TRUE(d.fairy);
    EXPECT_EQ(d.fairy->position, (Vec2{1, 2}));  // waits at the born position
    ASSERT_EQ(d.fairy->waypoints.size(), 2u);
    EXPECT_EQ(d.fairy->waypoints[0].Index, 1);  // sorted by number
    EXPECT_FLOAT_EQ(d.fairy->waypoints[0].width, 1);
    EXPECT_FLOAT_EQ(d.fairy->waypoints[0].height, 10);
    // Without a target of its own, a waypoint takes its own position. After sorting, the first
    // entry is the one written second in the file, at (0, 10).
    EXPECT_EQ(d.fairy->waypoints[0].m_TargetPosition, (Vec2{0, 10}));
    EXPECT_TRUE(d.fairy->Idoms[0].StopPulling);
    EXPECT_FLOAT_EQ(d.fairy->Idoms[0].list[0].delay, 0);
    EXPECT_FLOAT_EQ(d.bombs[0].radius, 10);
    EXPECT_FLOAT_EQ(d.blackHoles[0].pullRadius, 10);
    EXPECT_FLOAT_EQ(d.blackHoles[0].PowerMultiply, 10);
    EXPECT_FALSE(d.traps[0].rotationInStart);
    EXPECT_FLOAT_EQ(d.traps[0].speed_rotation, -5);
    EXPECT_FLOAT_EQ(d.lava[0].StartDelay, 0);
    EXPECT_FLOAT_EQ(d.lava[0].WorkTime, 5);
    EXPECT_FLOAT_EQ(d.lava[0].WaitTime, 5);
}

TEST(LevelFile, MissingFileNamesIt) {
    engine::Paths::SetContentDir("/nonexistent-nembra-content");
    LogCapture log;
    LevelFile::Result r = LevelFile::Load("Level1");
    // Reset comes before the assertions, since a failing ASSERT returns at once and would leave
    // the bogus folder set for later tests.
    engine::Paths::Reset();
    ASSERT_FALSE(r);
    EXPECT_NE(r.error->file.find("Level1.json"), std::string::npos);
    // A failed load is reported once, not again by each layer it passes through.
    ASSERT_EQ(log.errors.size(), 1u);
}

// One row of a broken-file table. The text is an owned string because rows build it at run time;
// the other members point at literals, which outlive the test.
struct Broken {
    const char* name;
    std::string text;
    const char* field;    // expected field path ("" for the whole file)
    const char* message;  // a part of the expected message
};

// The minimal file with one change.
std::string With(const std::string& from, const std::string& to) {
    std::string s = kMinimal;
    // Changes the first match only, so the searched text must be long enough to pick its place.
    // "[0, 30]}" hits the target's position, since the fly-through point is followed by "]]"; "[0,
    // 0]" hits the born position. A search that finds nothing is recorded as a failure, so an edit
    // of kMinimal cannot quietly turn a row into a valid file.
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
}
// Adds top-level fields by putting them in front of "dollyPath". The comma is supplied here, so
// extra must not end with one. It starts from kMinimal each time, so two calls cannot be stacked.
std::string Plus(const std::string& extra) { return With("\"dollyPath\"", extra + ", \"dollyPath\""); }

class BrokenFile : public ::testing::TestWithParam<Broken> {};

// Shared by the Table and Bounds rows. The field path must match exactly, with list positions
// counted from 0, while the message only has to contain the given part, so its wording can grow.
// The log must hold one error that names both file and field.
TEST_P(BrokenFile, FailsNamingFileAndField) {
    const Broken& b = GetParam();
    LogCapture log;
    LevelFile::Result r = LevelFile::Parse(b.text, "Broken.json");
    ASSERT_FALSE(r);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->file, "Broken.json");
    EXPECT_EQ(r.error->field, b.field);
    EXPECT_NE(r.error->message.find(b.message), std::string::npos) << r.error->message;
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Broken.json"), std::string::npos);
    EXPECT_NE(log.errors[0].find(b.field), std::string::npos);
}

// Some rows turn on their numbers. 1e300 is a valid double but too large for a float. Route point
// 24 is one past the last of the default 24 waypoints. In SelfIntersecting, the edge from (4,4) to
// (2,-2) cuts the bottom edge near x = 2.67; in ZeroArea the three points lie on one line. Bowtie
// puts a good circle first, so the path must say obstacles[1]. WaypointGap and WaypointTwice
// expect the blame on the second waypoint, not on the whole list.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenFile,
    ::testing::Values(
        Broken{"BadJson", "{\"playerBornPosition\": [0, 0],", "", "not valid JSON"},
        Broken{"NotAnObject", "[1, 2]", "", "expected an object"},
        Broken{"MissingTarget", With("\"targetZone\": {\"position\": [0, 30]},", ""), "targetZone",
               "required field is missing"},
        Broken{"MissingBorn", With("\"playerBornPosition\": [0, 0],", ""), "playerBornPosition",
               "required field is missing"},
        Broken{"WrongTypeRadius", With("[0, 30]}", "[0, 30], \"radius\": \"big\"}"), "targetZone.radius",
               "expected a number"},
        Broken{"HugeNumber", With("[0, 30]}", "[0, 1e300]}"), "targetZone.position", "out of range"},
        Broken{"WrongTypePoint", With("[0, 0]", "\"here\""), "playerBornPosition", "expected a point"},
        Broken{"WrongTypeFlag", With("{\"isMine\": true}", "{\"isMine\": 1}"), "player.satellites[0].isMine",
               "expected true or false"},
        Broken{"UnknownField", With("{\"isMine\": true}", "{\"isMine\": true, \"speed\": 3}"),
               "player.satellites[0].speed", "unknown field"},
        Broken{"TwoPointPolygon", Plus(R"("obstacles": [{"points": [[0, 0], [1, 1]]}])"), "obstacles[0].points",
               "at least 3 points"},
        Broken{"SelfIntersecting", Plus(R"("obstacles": [{"points": [[0,0],[4,0],[4,4],[2,-2],[0,4]]}])"),
               "obstacles[0].points", "not simple"},
        Broken{"Bowtie",
               Plus(R"("obstacles": [{"radius": 1, "center": [9,9]}, {"points": [[0,0],[2,2],[2,0],[0,2]]}])"),
               "obstacles[1].points", "not simple"},
        Broken{"ZeroArea", Plus(R"("obstacles": [{"points": [[0,0],[1,1],[2,2]]}])"), "obstacles[0].points",
               "not simple"},
        Broken{"BadShade", Plus(R"("obstacles": [{"center": [0,0], "radius": 1, "shade": 4}])"), "obstacles[0].shade",
               "0 to 3"},
        Broken{"WaypointGap",
               Plus(R"("fairy": {"waypoints": [{"Index": 1, "position": [0,5]}, {"Index": 3, "position": [0,9]}]})"),
               "fairy.waypoints[1].Index", "without gaps"},
        Broken{"WaypointTwice",
               Plus(R"("fairy": {"waypoints": [{"Index": 1, "position": [0,5]}, {"Index": 1, "position": [0,9]}]})"),
               "fairy.waypoints[1].Index", "used twice"},
        Broken{"NoOwnSatellite", With("{\"isMine\": true}", "{\"isMine\": false}"),
               "player.satellites[0].pathOrganizer", "needs a route"},
        Broken{"TwoOwnSatellites", With("{\"isMine\": true}", "{\"isMine\": true}, {\"isMine\": true}"),
               "player.satellites", "exactly one"},
        Broken{"RouteOutOfRange",
               With("{\"isMine\": true}",
                    R"({"isMine": true}, {"pathOrganizer": {"Movement": [0, 24]}, "_AnimationTime": 3})"),
               "player.satellites[1].pathOrganizer.Movement[1]", "0 to 23"},
        Broken{"ZeroTravelTime",
               With("{\"isMine\": true}", R"({"isMine": true}, {"pathOrganizer": {"Movement": [0, 6]}})"),
               "player.satellites[1]._AnimationTime", "greater than 0"},
        Broken{
            "BadEase",
            With(
                "{\"isMine\": true}",
                R"({"isMine": true}, {"pathOrganizer": {"Movement": [0]}, "_AnimationTime": 2, "_Animation": "Wobbly"})"),
            "player.satellites[1]._Animation", "ease name"},
        Broken{"EmptyFlyThrough", With("\"wps\": [[0, 30]]", "\"wps\": []"), "dollyPath.wps", "at least one"},
        Broken{"UnknownConfiner", Plus(R"("confiners": [{"name": "a", "points": [[0,0],[9,0],[9,9]]}],
                       "ChangeConfiner": [{"zone": [[0,0],[1,0],[1,1]], "from": "a", "to": "b"}])"),
               "ChangeConfiner[0].to", "no confiner named \"b\""}),
    [](const ::testing::TestParamInfo<Broken>& i) { return std::string(i.param.name); });

// n copies of item, comma separated; item's "#" becomes the copy's number from 1.
std::string Repeat(const std::string& item, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        std::string one = item;
        // Numbering from 1 gives fairy waypoints indices with no gap and no repeat, so a list of
        // 257 can fail on its length and not on its numbering. An item without "#" is copied
        // unchanged.
        if (size_t at = one.find('#'); at != std::string::npos) one.replace(at, 1, std::to_string(i));
        out += (i > 1 ? "," : "") + one;
    }
    return out;
}
// A simple polygon of n points on a circle.
std::string Ring(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        // Spreads the points evenly over one full turn, given in radians. Ring(4) yields (50,0),
        // (0,50), (-50,0) and (0,-50). The radius of 50 keeps neighbours about 0.15 apart even at
        // 2049 points, far more than the six decimals to_string writes, so rounding cannot merge
        // points and the outline stays simple.
        const double a = 6.283185307179586 * i / n;
        out += (i ? "," : "") + std::string("[") + std::to_string(50 * std::cos(a)) + "," +
               std::to_string(50 * std::sin(a)) + "]";
    }
    return out;
}

// Files beyond the bounds a level may ask for are refused before anything is built.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BrokenFile,
    ::testing::Values(
        Broken{"NestedTooDeep", Plus("\"texts\": " + std::string(100, '[') + std::string(100, ']')), "",
               "nested deeper than 64 levels"},
        Broken{"NestedSixtyThousandDeep", std::string(60000, '[') + std::string(60000, ']'), "",
               "nested deeper than 64 levels"},
        Broken{"HugeWaypointCount", With("{\"satellites\"", "{\"waypointCount\": 2000000000, \"satellites\""),
               "player.waypointCount", "at most 1024"},
        Broken{"WaypointCountBeyondWholeNumbers",
               With("{\"satellites\"", "{\"waypointCount\": 5000000000, \"satellites\""), "player.waypointCount",
               "out of range"},
        Broken{"TooManyFairyWaypoints",
               Plus("\"fairy\": {\"waypoints\": [" + Repeat(R"({"Index": #, "position": [0, 5]})", 257) + "]}"),
               "fairy.waypoints", "at most 256"},
        Broken{"TooManyPointsInAShape", Plus("\"obstacles\": [{\"points\": [" + Ring(2049) + "]}]"),
               "obstacles[0].points", "at most 2048 points"},
        Broken{"TooManyFlyThroughPoints", With("\"wps\": [[0, 30]]", "\"wps\": [" + Repeat("[0, 30]", 2049) + "]"),
               "dollyPath.wps", "at most 2048 points"},
        Broken{"TooManyObstacles", Plus("\"obstacles\": [" + Repeat(R"({"center": [9, 9], "radius": 1})", 2049) + "]"),
               "obstacles", "at most 2048 entries"},
        Broken{"RoutePointBeyondWholeNumbers",
               With("{\"isMine\": true}",
                    R"({"isMine": true}, {"pathOrganizer": {"Movement": [4294967299]}, "_AnimationTime": 3})"),
               "player.satellites[1].pathOrganizer.Movement[0]", "out of range"},
        Broken{
            "TravelModeBeyondWholeNumbers",
            With(
                "{\"isMine\": true}",
                R"({"isMine": true}, {"pathOrganizer": {"Movement": [0]}, "_AnimationTime": 3, "travelMode": 4294967297})"),
            "player.satellites[1].travelMode", "out of range"},
        Broken{"TooLongARoute",
               With("{\"isMine\": true}", "{\"isMine\": true}, {\"pathOrganizer\": {\"Movement\": [" +
                                              Repeat("0", 2049) + "]}, \"_AnimationTime\": 3}"),
               "player.satellites[1].pathOrganizer.Movement", "at most 2048 entries"},
        Broken{"CameraTooWide", Plus(R"("camera": {"orthographicSize": 1000000})"), "camera.orthographicSize",
               "at most 1000"}),
    [](const ::testing::TestParamInfo<Broken>& i) { return std::string(i.param.name); });

// The counterpart of the Bounds rows: the limits themselves are still allowed. 1024 waypoints,
// 2048 shape points, 256 fairy waypoints and a camera size of 1000 load together, where 2049
// points or 257 fairy waypoints are refused.
TEST(LevelFile, LoadsFilesAtTheBounds) {
    const std::string text = With("{\"satellites\"", "{\"waypointCount\": 1024, \"satellites\"");
    std::string atBounds = text;
    // Plus would begin again from kMinimal and lose the waypoint count, so the second edit is made
    // by hand. 11 is the length of "dollyPath" with its quotes, and the new text ends with that
    // key again to keep the fly-through.
    atBounds.replace(atBounds.find("\"dollyPath\""), 11,
                     "\"camera\": {\"orthographicSize\": 1000}, \"obstacles\": [{\"points\": [" + Ring(2048) +
                         "]}], \"fairy\": {\"waypoints\": [" + Repeat(R"({"Index": #, "position": [0, 5]})", 256) +
                         "]}, \"dollyPath\"");
    LevelFile::Result r = LevelFile::Parse(atBounds, "AtBounds.json");
    ASSERT_TRUE(r) << r.error->What();
    EXPECT_EQ(r.level->player.waypointCount, 1024);
    EXPECT_EQ(r.level->fairy->waypoints.size(), 256u);
    EXPECT_EQ(r.level->obstacles[0].points.size(), 2048u);
}

TEST(LevelFile, ValidateChecksDataBuiltInCode) {
    LevelFile::Result r = LevelFile::Parse(kMinimal, "Minimal.json");
    ASSERT_TRUE(r);
    // Works on a copy, so the level can be altered the way code that builds one would.
    LevelData l = *r.level;
    // Validate returns the problem it finds, so a false result means the level is fine. Checking
    // this first shows that the error below comes from the radius alone.
    EXPECT_FALSE(LevelFile::Validate(l));
    l.targetZone.radius = 0;
    auto e = LevelFile::Validate(l);
    ASSERT_TRUE(e);
    // The field path has the same form as the one Parse reports for a file.
    EXPECT_EQ(e->field, "targetZone.radius");
}

// Damaged copies of a shipped level either load or fail with a message naming the file;
// none of them crashes the reader or the check.
TEST(LevelFile, SurvivesDamagedFiles) {
    engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    std::ifstream in(LevelFile::PathOf("Level3"));
    // The path was resolved when the stream was opened, so the folder can be reset before the file
    // is read.
    engine::Paths::Reset();
    std::ostringstream buf;
    buf << in.rdbuf();
    const std::string original = buf.str();
    // A file that could not be opened would leave this empty, and rng() % text.size() below would
    // then divide by zero.
    ASSERT_FALSE(original.empty());
    // The fixed seed makes the same 300 damaged copies on every run, so a failing round can be
    // repeated.
    std::mt19937 rng(7);
    // Characters that mean something in JSON: brackets, separators, number parts and the letters
    // of true, false and null. Damage made from them gets further into the reader than random
    // bytes would.
    const std::string alphabet = "{}[],:\"-.0123456789e truefalsnul";
    LogCapture log;
    int loaded = 0, failed = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = original;
        // One to four edits, few enough that some copies may still parse and reach the level
        // check.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // Drawn anew for each edit, because erasing and inserting change the length.
            const size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
                // Removes 1 to 8 characters; near the end, erase stops at the end of the text.
                case 1: text.erase(at, 1 + rng() % 8); break;
                default: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            }
        }
        LevelFile::Result r = LevelFile::Parse(text, "Damaged.json");
        if (r) {
            ++loaded;
            (void)LevelCheck::Run(*r.level, LevelCheck::Options{2.0f, 1.0f, 1.0f});
        } else {
            ++failed;
            // The text of an error begins with the file name, a colon and a space, whichever way
            // the file was damaged.
            EXPECT_EQ(r.error->What().rfind("Damaged.json: ", 0), 0u);
        }
    }
    // Guards the test itself: if no copy failed, the damage would have exercised none of the error
    // paths.
    EXPECT_GT(failed, 0);
    // One logged error per refused copy, and none from copies that loaded or from running the
    // check on them.
    EXPECT_EQ(static_cast<int>(log.errors.size()), failed);
    (void)loaded;
}

TEST(LevelFile, LoadReadsTheSceneFileAndChecksItsName) {
    const std::filesystem::path dir = MakeTestDataDir("nembra-levels");
    // Load looks for scene files in the "levels" folder under the content folder.
    std::filesystem::create_directories(dir / "levels");
    {
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the file is complete before Load reads it.
        std::ofstream(dir / "levels" / "Level99.json") << kMinimal;
        std::string renamed = kMinimal;
        // Position 1 is just after the opening brace, so the scene becomes the first field and
        // needs its trailing comma.
        renamed.insert(1, "\"scene\": \"Level7\",");
        std::ofstream(dir / "levels" / "Level98.json") << renamed;
    }
    engine::Paths::SetContentDir(dir);
    LogCapture log;
    LevelFile::Result ok = LevelFile::Load("Level99");
    LevelFile::Result wrong = LevelFile::Load("Level98");
    engine::Paths::Reset();
    // Both results are already in memory, so the folder is removed before the assertions, and a
    // failing one leaves nothing on disk.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(ok) << ok.error->What();
    // With no scene in the file, the requested name is taken and nothing can clash. The level
    // number is not compared: this file loads as Level99 although its Level keeps the default of
    // 1.
    EXPECT_EQ(ok.level->scene, "Level99");
    EXPECT_EQ(ok.level->fileName, "Level99.json");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error->file, "Level98.json");
    // Level98.json calls itself Level7, so it is refused even though the rest of it is the same
    // valid minimal level.
    EXPECT_EQ(wrong.error->field, "scene");
    EXPECT_EQ(log.errors.size(), 1u);
}
