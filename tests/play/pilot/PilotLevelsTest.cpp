// The shipped levels flown by the pilot through the whole game: the main scene, the
// Play button, the attempt, the after-game view and its "NEXT LEVEL" button.
#include <cstdio>
#include <string>

#include "../scenes/SceneFixture.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotRun.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/scenes/MainSceneBuilder.h"

using namespace ProjectNembra;

namespace {

// Simulated seconds an attempt may take, from the button press to the target zone.
constexpr float kAttemptLimit = 240;
// The longer levels get more in the table.
constexpr float kTableLimit = 300;

class PilotLevelsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        ZelkoraAddOns::Database::SetTotalLives(10);
    }
    static std::string Describe(const PilotRun::Result& r) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "level %d %s after %.1f s (%.1f s flown, %d taps, %d marks, %d satellites left) %s", r.level,
                      PilotRun::Name(r.outcome), r.seconds, r.flown, r.taps, r.marks, r.satellites, r.message.c_str());
        return line;
    }
};

TEST_F(PilotLevelsTest, WinsTheFirstThreeLevelsFromPlayThroughNextLevel) {
    ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
    Pilot pilot;
    PilotRun::Result r = PilotRun::PressAndFly(pilot, MainSceneBuilder::kPlayLabel, kAttemptLimit);
    EXPECT_EQ(r.outcome, PilotRun::Outcome::Won) << Describe(r);
    EXPECT_EQ(r.level, 1);
    for (int level = 2; level <= 3 && r.outcome == PilotRun::Outcome::Won; ++level) {
        r = PilotRun::PressAndFly(pilot, "NEXT LEVEL", kAttemptLimit);
        EXPECT_EQ(r.outcome, PilotRun::Outcome::Won) << Describe(r);
        EXPECT_EQ(r.level, level) << Describe(r);
    }
    // The after-game view offers level 4 next.
    EXPECT_TRUE(PilotRun::WaitForButton("NEXT LEVEL", 30));
    EXPECT_EQ(ZelkoraAddOns::Database::MaxLevel(), 4);
}

TEST_F(PilotLevelsTest, StartsThroughTheGameManagerInFastModeAndReportsAMissingButton) {
    ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
    Pilot pilot;
    const PilotRun::Result none = PilotRun::PressAndFly(pilot, "NO SUCH BUTTON", kAttemptLimit, 1);
    EXPECT_EQ(none.outcome, PilotRun::Outcome::NotStarted);
    EXPECT_NE(none.message.find("NO SUCH BUTTON"), std::string::npos);
    EXPECT_EQ(pilot.stats().taps, 0);

    const PilotRun::Result r = PilotRun::StartAndFly(pilot, true, kAttemptLimit);
    EXPECT_EQ(r.outcome, PilotRun::Outcome::Won) << Describe(r);
    EXPECT_EQ(r.marks, 2);
    EXPECT_LT(r.seconds, kAttemptLimit);
    // Once the level has been taken there is no waiting level to start.
    EXPECT_EQ(PilotRun::StartAndFly(pilot, true, 5).outcome, PilotRun::Outcome::NotStarted);
}

// One line of the level table: outcome, flight seconds, taps, score / TotalPath, the bar
// at the end, seconds the centre (and any satellite) was off screen, satellites kept.
std::string TableLine(int level, const PilotRun::Result& r) {
    char line[240];
    std::snprintf(line, sizeof line, "%5d  %-11s %6.1f %5d %6d / %-6d %5.2f %6.1f %6.1f %4d/%d  %s", level,
                  PilotRun::Name(r.outcome), r.flown, r.taps, r.score, r.totalPath, r.bar, r.offScreen,
                  r.satellitesOffScreen, r.satellites, r.satellitesAtStart, r.message.c_str());
    return line;
}
constexpr const char* kTableHead = "level  outcome     flight  taps   score / total  bar   off s  sat off  kept\n";

PilotRun::Result FlyLevel(int level) {
    PilotRun::Result r;
    if (PilotRun::Boot(level)) {
        Pilot pilot;
        r = PilotRun::PressAndFly(pilot, MainSceneBuilder::kPlayLabel, kTableLimit);
    } else {
        r.message = "did not boot";
    }
    return r;
}

// Every shipped level on its own, from its Play button, as a player would fly it: won,
// the bar nearly full at the win (the score follows the route to the target zone), no
// satellite lost, and the centre and its satellites on screen in every frame after the
// fly-through.
class PilotEveryLevelTest : public PilotLevelsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PilotEveryLevelTest, WinsCleanlyWithAFullBarAndTheCentreAlwaysOnScreen) {
    // Half a minute at most in the sanitizer's build, a few seconds in the optimised one.
    const int level = GetParam();
    const PilotRun::Result r = FlyLevel(level);
    std::printf("%s%s\n", kTableHead, TableLine(level, r).c_str());
    EXPECT_EQ(r.outcome, PilotRun::Outcome::Won) << Describe(r);
    EXPECT_GE(r.bar, 0.9f) << Describe(r);
    EXPECT_EQ(r.satellites, r.satellitesAtStart) << Describe(r);
    EXPECT_EQ(r.offScreen, 0.0f) << Describe(r);
    EXPECT_EQ(r.satellitesOffScreen, 0.0f) << Describe(r);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PilotEveryLevelTest, ::testing::Range(1, LevelSceneBuilder::kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// The same flights in one table. Long, so off by default:
// --gtest_also_run_disabled_tests --gtest_filter='*EveryLevelTable*'.
TEST_F(PilotLevelsTest, DISABLED_EveryLevelTable) {
    std::string table = kTableHead;
    int won = 0;
    for (int level = 1; level <= LevelSceneBuilder::kLevelCount; ++level) {
        // A fresh world for each level.
        TearDown();
        SetUp();
        const PilotRun::Result r = FlyLevel(level);
        if (r.outcome == PilotRun::Outcome::Won) ++won;
        table += TableLine(level, r) + "\n";
    }
    std::printf("%swon %d of %d\n", table.c_str(), won, LevelSceneBuilder::kLevelCount);
}

}  // namespace
