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

// Every shipped level on its own, started from its Play button; prints a table. Slow, so
// off by default: --gtest_also_run_disabled_tests --gtest_filter='*EveryLevel*'.
TEST_F(PilotLevelsTest, DISABLED_EveryLevelTable) {
    std::string table = "level  outcome      seconds  flown   taps  marks  satellites\n";
    int won = 0;
    for (int level = 1; level <= LevelSceneBuilder::kLevelCount; ++level) {
        // A fresh world for each level.
        TearDown();
        SetUp();
        PilotRun::Result r;
        if (PilotRun::Boot(level)) {
            Pilot pilot;
            r = PilotRun::PressAndFly(pilot, MainSceneBuilder::kPlayLabel, kTableLimit);
        } else {
            r.message = "did not boot";
        }
        if (r.outcome == PilotRun::Outcome::Won) ++won;
        char line[200];
        std::snprintf(line, sizeof line, "%5d  %-11s %8.1f %6.1f %6d %6d %11d  %s\n", level, PilotRun::Name(r.outcome),
                      r.seconds, r.flown, r.taps, r.marks, r.satellites, r.message.c_str());
        table += line;
    }
    std::printf("%swon %d of %d\n", table.c_str(), won, LevelSceneBuilder::kLevelCount);
}

}  // namespace
