// Every way out of the after-game view after a loss, pressed by the pilot on the screen of
// the real main scene: skip, restart with lives, restart with none (the out-of-lives offer,
// whose video and store answer failure here) and a closed pop-up. Each ends on a button a
// finger can press that starts the next attempt.
#include <string>

#include "../scenes/SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "kit/pilot/PilotRun.h"
#include "play/player/PlayerController.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"

using namespace ProjectNembra;
using ZelkoraAddOns::Database;

namespace {

class AfterLossTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Database::SetHasSoundEffect(false);
    }

    // Boots level 1 with the given lives, starts it from the menu's Play button and loses
    // at once, as a contact does; returns when the after-game view offers RESTART.
    void LoseFirstAttempt(int lives) {
        Database::SetTotalLives(lives);
        ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
        ASSERT_TRUE(PilotRun::Press(MainSceneBuilder::kPlayLabel)) << Buttons();
        LoseWhenLive();
        ASSERT_TRUE(PilotRun::WaitForButton("RESTART", 30)) << Buttons();
    }
    void LoseWhenLive() {
        ASSERT_TRUE(PilotRun::WaitUntilLive(15)) << "the attempt never went live";
        PlayerController* player = Gaming::playerController.Get();
        player->isFinished = true;
        player->OnLose();
    }
    // The way on: a button that starts an attempt again, pressed where it shows.
    void ExpectAWayOn(const std::string& label) {
        ASSERT_TRUE(PilotRun::Press(label, 30)) << "no \"" << label << "\" to press; pressable: " << Buttons();
        EXPECT_TRUE(PilotRun::WaitUntilLive(15)) << "\"" << label << "\" started nothing; pressable: " << Buttons();
    }
    static std::string Buttons() {
        std::string out;
        for (const std::string& label : PilotRun::PressableButtons()) out += "\"" + label + "\" ";
        return out.empty() ? "none" : out;
    }
};

TEST_F(AfterLossTest, SkipLeadsToTheMenusPlayButton) {
    LoseFirstAttempt(10);
    ASSERT_TRUE(PilotRun::Press("SKIP")) << Buttons();
    ExpectAWayOn(MainSceneBuilder::kPlayLabel);
    // And again after the next loss.
    LoseWhenLive();
    ASSERT_TRUE(PilotRun::Press("SKIP", 30)) << Buttons();
    ExpectAWayOn(MainSceneBuilder::kPlayLabel);
}

TEST_F(AfterLossTest, RestartWithLivesLeftReplaysTheLevel) {
    LoseFirstAttempt(10);
    EXPECT_EQ(Database::TotalLives(), 9);
    ExpectAWayOn("RESTART");
}

struct OfferCase {
    const char* name;
    int lives;
    const char* offerButton;  // pressed on the offer, which fails here
};

class OutOfLives : public AfterLossTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OutOfLives, AFailedOfferStillLeavesSkipAndPlay) {
    const OfferCase c = GetParam();
    LoseFirstAttempt(c.lives);
    EXPECT_EQ(Database::TotalLives(), 0);
    ASSERT_TRUE(PilotRun::Press("RESTART")) << Buttons();
    AfterGameUI* view = Gaming::AfterGameView.Get();
    ASSERT_TRUE(view && view->offerView->ActiveInHierarchy()) << "no offer";
    if (c.offerButton) {
        ASSERT_TRUE(PilotRun::Press(c.offerButton, 5)) << Buttons();
        // A failure the player is told of comes in an alert; it closes with its button, which
        // may try once more (a store not ready) and then tell again.
        for (int round = 0; round < 3; ++round) {
            engine::Engine::RunSeconds(round == 0 ? 0.5f : 3.5f);
            AlertDialog* alert = Interface::Alert.Get();
            if (!alert || !alert->isVisible) break;
            ASSERT_LT(round, 2) << "the alert keeps coming back";
            ASSERT_TRUE(PilotRun::Press("OKAY", 5)) << Buttons();
        }
        EXPECT_EQ(Database::TotalLives(), 0);
    }
    // Pressing RESTART again keeps the offer; skip closes the view and Play starts the
    // level whatever the lives.
    ASSERT_TRUE(PilotRun::Press("RESTART", 5)) << Buttons();
    ASSERT_TRUE(PilotRun::Press("SKIP", 5)) << Buttons();
    ExpectAWayOn(MainSceneBuilder::kPlayLabel);
}

INSTANTIATE_TEST_SUITE_P(Lives, OutOfLives,
                         ::testing::Values(OfferCase{"OneLifeLeftNothingPressed", 1, nullptr},
                                           OfferCase{"OneLifeLeftVideoFails", 1, "WATCH VIDEO  +2"},
                                           OfferCase{"NoLifeLeftStoreFails", 0, "GET 20 LIVES"},
                                           OfferCase{"NoLifeLeftVideoFails", 0, "WATCH VIDEO  +2"}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST_F(AfterLossTest, AClosedNoticeOfUnreadableProgressLeavesTheWayOn) {
    // The attempt counter's file is a folder: the run cannot read it and says so, in the
    // menu, before the first attempt.
    std::filesystem::create_directories(dataDir_ / "reu5f" / "Attempt.ser");
    Database::SetTotalLives(10);
    ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
    engine::Engine::RunSeconds(0.5f);
    AlertDialog* alert = Interface::Alert.Get();
    ASSERT_TRUE(alert && alert->isVisible) << "the player was not told";
    ASSERT_TRUE(PilotRun::Press("OKAY", 5)) << Buttons();
    EXPECT_FALSE(alert->isVisible);
    ASSERT_TRUE(PilotRun::Press(MainSceneBuilder::kPlayLabel)) << Buttons();
    LoseWhenLive();
    ASSERT_TRUE(PilotRun::WaitForButton("RESTART", 30)) << Buttons();
    EXPECT_FALSE(alert->isVisible) << "told twice";
    ExpectAWayOn("RESTART");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir_ / "reu5f" / "Attempt.ser"));
}

}  // namespace
