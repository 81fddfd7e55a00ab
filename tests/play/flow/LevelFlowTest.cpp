// The road of one level: intro timings, the end of an attempt, the level swap and the
// after-game paths, on the virtual clock.
#include <gtest/gtest.h>
#include "engine/platform/MainThread.h"

#include "LevelFlowRig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Device.h"
#include "engine/ui/UIText.h"
#include "play/flow/Cameras.h"
#include "play/sound/SoundScene.h"

using namespace ProjectNembra;
using engine::Engine;
using ZelkoraAddOns::Database;
using State = GameManager::LevelState;

namespace play_test {
namespace {

constexpr float kFrameSlack = 0.1f;  // nested delayed calls each start on the next frame

// Gives -1 for a level with no entry, so a test can tell a stored best of 0 from a level that was
// never stored.
int StoredBest(int level) {
    for (const auto& e : Database::ScoreOfLevel())
        if (e.LevelId == level) return e.MaxScore;
    return -1;
}

// The stored level has to be set before Boot, because the manager picks the level to load from it
// on its first frame. Level 4 rather than 1 shows that the choice comes from the store and not
// from a default.
TEST_F(LevelFlowTest, StartUpLoadsTheStoredLevelBehindTheMenu) {
    Database::SetMaxLevel(4);
    Boot();
    ASSERT_TRUE(ActiveLevel::Has());
    EXPECT_EQ(ActiveLevel::controller->Level, 4);
    EXPECT_EQ(ActiveLevel::controller->LevelName, "Level 4: Test");
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Level4"));
    EXPECT_TRUE(playButton->ActiveSelf());
    EXPECT_EQ(Gaming::gameManager.Get(), gm);
    EXPECT_EQ(Cameras::MainMenu.postProcessingBlur.Get(), effects);
    EXPECT_EQ(Count(screens, "Main Menu View"), 1);
    // The menu view: environment hidden, player at the origin, no attempt.
    EXPECT_FALSE(ActiveLevel::controller->Enviroment->ActiveSelf());
    EXPECT_TRUE(Current().player->isFinished);
}

// Seconds counted from the Play press: live is when isFinished turns false, fairy is when the
// fairy object is switched on.
struct IntroCase {
    bool fast;
    float live;
    float fairy;
};

class IntroTimings : public LevelFlowTest, public ::testing::WithParamInterface<IntroCase> {};

// Runs once per mode. Both waits are measured from the same t0, so the fairy time includes the
// time to go live.
TEST_P(IntroTimings, AttemptGoesLiveAndTheFairyStartsOnTime) {
    const IntroCase c = GetParam();
    Boot();
    const int attempts = Database::Attempt();
    const float t0 = Now();
    gm->PlayButtonClicked(c.fast);
    EXPECT_EQ(Database::Attempt(), attempts + 1);  // counted at once
    EXPECT_FALSE(menuCanvas->ActiveSelf());
    EXPECT_FALSE(playButton->ActiveSelf());
    EXPECT_EQ(Count(events, "level_1_start"), 1);
    EXPECT_EQ(Count(screens, "Level1 View"), 1);

    ASSERT_TRUE(Engine::RunUntil([&] { return !Current().player->isFinished; }, 10));
    EXPECT_NEAR(Now() - t0, c.live, kFrameSlack);
    ASSERT_TRUE(Engine::RunUntil([&] { return !Current().fairyProbe->times.empty(); }, 15));
    // The probe notes the time inside OnEnable, so this value does not depend on when the polling
    // loop sees it.
    EXPECT_NEAR(Current().fairyProbe->times.front() - t0, c.fairy, kFrameSlack);
    EXPECT_FALSE(Gaming::IsDollyActive);
    EXPECT_FALSE(fade->gameObject().ActiveSelf());
    EXPECT_TRUE(Current().controller->vcam->gameObject().ActiveSelf());
    EXPECT_FALSE(Current().controller->vcamDolly->gameObject().ActiveSelf());
}

// Fast mode skips the fly-through: live at 2.0 s, fairy at 3.5 s. Normal mode goes live at 3.5 s
// and adds the flight and its delay to the fairy start, 5.5 + 2.0 + 0.5 = 8.0 s. The sum uses the
// rig's constants, so a changed route time moves the expectation with it.
INSTANTIATE_TEST_SUITE_P(Modes, IntroTimings,
                         ::testing::Values(IntroCase{true, 2.0f, 3.5f},
                                           IntroCase{false, 3.5f,
                                                     5.5f + LevelFlowTest::kFlight + LevelFlowTest::kFlightDelay}));

TEST_F(LevelFlowTest, NormalIntroFliesThroughWithTheDollyCamera) {
    Boot();
    gm->PlayButtonClicked(false);
    // Just past the 3.5 s at which a normal intro goes live. The play camera is already off here,
    // and the fly-through camera is checked 0.2 s later, so the two switches need not fall on the
    // same frame.
    Engine::RunSeconds(3.6f);
    EXPECT_TRUE(Gaming::IsDollyActive);
    EXPECT_FALSE(Current().controller->vcam->gameObject().ActiveSelf());
    Engine::RunSeconds(0.2f);
    EXPECT_TRUE(Current().controller->vcamDolly->gameObject().ActiveSelf());
}

TEST_F(LevelFlowTest, WinStoresTheBestAndTheTotalAndMovesToTheNextLevel) {
    // An entry for another level, so that the total after the win, 40 + 60 = 100, shows that level
    // 1 is added beside it and does not replace it.
    Database::SetScoreOfLevel({{2, 40}});
    Boot();
    PlayUntilLive(true);
    LevelController& level = *Current().controller;
    // One segment of 100 points on a path of 100. A unit of distance is worth 10 points, so at x =
    // 6 there are 4 units or 40 points left, the score is 100 - 40 = 60 and the bar shows 60 /
    // 100.
    level.SetPathTable({{0, 100}}, 100);
    level.Path({0, 0}, {10, 0});
    Current().player->transform().SetPosition({6, 0, 0});
    Engine::RunFrames(3);
    EXPECT_EQ(level.currentScore, 60);
    EXPECT_FLOAT_EQ(BarFill(), 0.6f);

    const float tWin = Now();
    Win();
    // The score, the best and the total are checked with no frame run after Win, so they must be
    // stored within the OnWin call and not at the delayed finish.
    EXPECT_EQ(Database::CurrentScore(), 60);
    EXPECT_EQ(StoredBest(1), 60);
    EXPECT_EQ(Database::MaxScore(), 100);
    EXPECT_EQ(Count(events, "level_1_end_win"), 1);

    // The gift percentage goes from 0 to 25 when the delayed finish runs. The tests here poll it
    // as the sign that an ending has been fully handled.
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));
    EXPECT_NEAR(Now() - tWin, 6.2f, kFrameSlack);
    EXPECT_EQ(Database::MaxLevel(), 2);
    // The view keeps the level that was just played, although MaxLevel has already moved on to 2.
    EXPECT_EQ(afterGame->_levelId, 1);
    EXPECT_EQ(Database::TotalLives(), 12);  // two satellites alive
    EXPECT_EQ(Count(events, "post_score"), 1);

    // The swap: Level1 goes, then Level2 comes into a fresh scene.
    WaitForLevel();
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Level1"));
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Level2"));
    EXPECT_EQ(ActiveLevel::controller->Level, 2);
    EXPECT_EQ(afterGame->buttonText->Text(), "NEXT LEVEL");

    afterGame->OnButtonClick();  // "NEXT LEVEL": normal mode
    EXPECT_EQ(gm->State(), State::Playing);
    EXPECT_NEAR(SecondsUntil([this] { return !Current().player->isFinished; }), 3.5f, kFrameSlack);
}

TEST_F(LevelFlowTest, LossKeepsTheLevelTakesALifeAndRestartsInFastMode) {
    Boot();
    PlayUntilLive(true);
    // A handle and not a plain pointer, because it is asked about the controller after the scene
    // that owned it is gone.
    const engine::Handle<LevelController> first(Current().controller);
    const float tLose = Now();
    Lose();
    EXPECT_TRUE(Logged("OnLose"));
    // A loss stores a score too: 0 here, as no segment was opened, and not the -1 of a missing
    // entry.
    EXPECT_EQ(StoredBest(1), 0);
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));
    // A loss takes about 1.1 s longer to finish than a win, 7.3 s against 6.2 s.
    EXPECT_NEAR(Now() - tLose, 7.3f, kFrameSlack);
    EXPECT_EQ(Database::MaxLevel(), 1);
    EXPECT_EQ(Database::TotalLives(), 9);
    EXPECT_EQ(Count(events, "level_1_end_lose"), 1);

    WaitForLevel();
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Level1"));
    EXPECT_TRUE(first.IsDestroyed());  // a fresh scene
    EXPECT_TRUE(ActiveLevel::Has());
    EXPECT_EQ(afterGame->buttonText->Text(), "RESTART");
    afterGame->OnButtonClick();
    // RESTART uses the fast intro of 2.0 s, where NEXT LEVEL after a win uses the normal one of
    // 3.5 s.
    EXPECT_NEAR(SecondsUntil([this] { return !Current().player->isFinished; }), 2.0f, kFrameSlack);
}

TEST_F(LevelFlowTest, OutOfLivesOpensTheOfferInsteadOfPlaying) {
    // With a single life the loss brings the count to 0, and the button must then open the offer
    // and leave the manager in Waiting.
    Database::SetTotalLives(1);
    Boot();
    PlayUntilLive(true);
    Lose();
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));
    WaitForLevel();
    EXPECT_EQ(Database::TotalLives(), 0);
    afterGame->OnButtonClick();
    EXPECT_TRUE(afterGame->offerView->ActiveSelf());
    EXPECT_EQ(gm->State(), State::Waiting);

    // The store is not available: the purchase fails back to the view, no lives added.
    afterGame->OnGet20LivesButtonClick();
    EXPECT_EQ(Database::TotalLives(), 0);
}

// Play is still possible when the attempt starts with 0 lives, since PlayButtonClicked is called
// directly and not through the after-game view. The loss must then hold the count at 0, in the
// store and in the text on the view.
TEST_F(LevelFlowTest, LossAtNoLivesLeavesNoneNotMinusOne) {
    Database::SetTotalLives(0);
    Boot();
    PlayUntilLive(true);
    Lose();
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));
    EXPECT_EQ(Database::TotalLives(), 0);
    EXPECT_EQ(afterGame->totalLives->Text(), "0");
}

// Winning level 13 moves past the end of the list. The load that follows logs this, puts MaxLevel
// back to 1 and brings Level1, while the view still reports 13 as the level played.
TEST_F(LevelFlowTest, WinningTheLastLevelStartsAgainAtLevelOne) {
    Database::SetMaxLevel(13);
    Boot();
    ASSERT_EQ(ActiveLevel::controller->Level, 13);
    PlayUntilLive(true);
    Win();
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));
    EXPECT_EQ(afterGame->_levelId, 13);
    WaitForLevel();
    EXPECT_TRUE(Logged("User Reached Max Level"));
    EXPECT_EQ(Database::MaxLevel(), 1);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Level1"));
    EXPECT_FALSE(engine::SceneManager::IsLoaded("Level13"));
    EXPECT_EQ(afterGame->buttonText->Text(), "START LEVEL 1");
}

TEST_F(LevelFlowTest, UnloadHandsUserReachedMaxLevelToItsCaller) {
    Database::SetMaxLevel(13);
    Boot();
    std::vector<LoadStatus> results;
    // One past the last level, the state a win on level 13 leads to, set directly so that the
    // status handed to the callback can be checked without playing.
    Database::SetMaxLevel(14);
    gm->UnloadLevel(
        true, [&](LoadStatus s) { results.push_back(s); }, -1);
    WaitForLevel();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], LoadStatus::UserReachedMaxLevel);

    // The first swap has put MaxLevel back in range, so this one reports a plain Loaded. The
    // callback writes to a local vector by reference, so the test has to wait for it before it
    // returns.
    gm->UnloadLevel(
        false, [&](LoadStatus s) { results.push_back(s); }, -1);
    WaitForLevel();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], LoadStatus::Loaded);
}

TEST_F(LevelFlowTest, OnlyTheFirstEndingCounts) {
    Boot();
    PlayUntilLive(true);
    Win();
    // These calls go straight to the player without touching isFinished, so the guard against a
    // second ending has to be in the code behind them.
    Current().player->OnLose();  // a later contact
    Current().player->OnWin();   // and a second arrival
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() > 0; }, 10));
    // Leaves time for a wrongly accepted second ending to finish. A loss ends about 1.1 s after a
    // win, so 3 s covers it, and a second finish would show as 50 instead of 25.
    Engine::RunSeconds(3);
    EXPECT_EQ(Database::GiftPercentage(), 25);
    EXPECT_EQ(Database::MaxLevel(), 2);
    EXPECT_EQ(Count(events, "level_1_end_win"), 1);
    EXPECT_EQ(Count(events, "level_1_end_lose"), 0);
}

TEST_F(LevelFlowTest, PlayDuringASwapDoesNothing) {
    Boot();
    PlayUntilLive(true);
    Win();
    // The swap passes through Unloading and then Loading. Play is tried in both, because in the
    // first the old controller is on its way out and in the second there is none.
    ASSERT_TRUE(Engine::RunUntil([this] { return gm->State() == State::Unloading; }, 10));
    const int attempts = Database::Attempt();
    gm->PlayButtonClicked(true);  // the old level is on its way out
    EXPECT_EQ(gm->State(), State::Unloading);
    ASSERT_TRUE(Engine::RunUntil([this] { return gm->State() == State::Loading; }, 1));
    EXPECT_FALSE(ActiveLevel::Has());
    gm->PlayButtonClicked(true);         // no controller yet
    gm->UnloadLevel(true, nullptr, -1);  // nor a second swap
    EXPECT_EQ(Database::Attempt(), attempts);
    WaitForLevel();
    EXPECT_EQ(ActiveLevel::controller->Level, 2);
    // Shows that the ignored presses were not kept and replayed once level 2 arrived. Only a press
    // made in Waiting starts an attempt and raises the count.
    EXPECT_EQ(Count(screens, "Level2 View"), 0);
    gm->PlayButtonClicked(true);
    EXPECT_EQ(gm->State(), State::Playing);
    EXPECT_EQ(Database::Attempt(), attempts + 1);
}

TEST_F(LevelFlowTest, PendingLevelCallsDieWithTheLevelScene) {
    Boot();
    PlayUntilLive(true);
    Win();
    // Removes the scene while the win is still waiting for its finish at 6.2 s. The 8 s that
    // follow pass that moment, so a call that outlived its scene would change the gift percentage
    // or MaxLevel.
    engine::SceneManager::UnloadSceneAsync("Level1");
    Engine::RunSeconds(8);
    EXPECT_EQ(Database::GiftPercentage(), 0);  // Finish never came
    EXPECT_EQ(Database::MaxLevel(), 1);
}

TEST_F(LevelFlowTest, SoundSceneFollowsTheSettingAndIsNeverLoadedTwice) {
    // Replaces the false that SetUp stores, and has to come before Boot so that start-up already
    // sees the setting.
    Database::SetHasSoundEffect(true);
    Boot();
    gm->GenerateScene(false, false, false, true, false);
    // Both requests are made before a frame has run, so the second must notice a load that may
    // still be pending and not just a scene already loaded.
    gm->GenerateScene(false, false, false, true, false);
    Engine::RunFrames(2);
    int copies = 0;
    // Scenes are counted by name, because IsLoaded gives a yes or no and would not show a second
    // copy.
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i)->Name() == GameManager::kSoundScene) ++copies;
    EXPECT_EQ(copies, 1);

    engine::AudioSystem::Get().SetMuted(true);
    Engine::RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(GameManager::kSoundScene));
    EXPECT_TRUE(Logged("OnMuteStateChanged : True"));
    engine::AudioSystem::Get().SetMuted(false);
    Engine::RunFrames(2);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(GameManager::kSoundScene));
}

TEST_F(LevelFlowTest, ContinueCountsAnAttemptAndRevivesAtTheDeathPosition) {
    Boot();
    Gaming::AfterGameView.Reset();  // the older lose view: no swap after the loss
    PlayUntilLive(true);
    Current().player->transform().SetPosition({3, 4, 0});
    Engine::RunFrames(2);
    Lose();
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));
    // Copied before the revive, so the comparison below does not depend on what the player's field
    // holds later.
    const engine::Vec2 death = Current().player->deathPosition;
    const int attempts = Database::Attempt();
    gm->ContinueClicked();
    EXPECT_EQ(Database::Attempt(), attempts + 1);
    Engine::RunSeconds(1.1f);
    EXPECT_NEAR(Current().player->transform().Position().x, death.x, 1e-4f);
    EXPECT_NEAR(Current().player->transform().Position().y, death.y, 1e-4f);
    // The revive goes live 5.0 s after ContinueClicked, and 1.1 s of that was spent above to let
    // the player be moved.
    EXPECT_NEAR(SecondsUntil([this] { return !Current().player->isFinished; }), 5.0f - 1.1f, kFrameSlack);
    EXPECT_TRUE(Current().controller->CanScore);
    // The revived attempt may end again.
    const float t = Now();
    Win();
    // The second ending adds another 25. If the guard against repeated endings stayed set after a
    // revive, the value would remain at 25.
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 50; }, 10));
    EXPECT_NEAR(Now() - t, 6.2f, kFrameSlack);
    EXPECT_EQ(Database::MaxLevel(), 2);
}

// No path table or segment is set, and the rig's plain fairy object opens none, so moving the
// player to x = 8 earns nothing. An entry of 0 is still stored for the level.
TEST_F(LevelFlowTest, WinBeforeAnySegmentStoresZero) {
    Boot();
    PlayUntilLive(true);
    Current().player->transform().SetPosition({8, 0, 0});
    Engine::RunFrames(3);
    Win();
    EXPECT_EQ(Database::CurrentScore(), 0);
    EXPECT_EQ(StoredBest(1), 0);
    EXPECT_EQ(Database::MaxScore(), 0);
}

// ---- scoring ----

class ScoringTest : public LevelFlowTest {
protected:
    // Starts each scoring test with a live attempt on a first segment of 100 points, out of a path
    // of 200. Unless a test opens another segment, the score is 100 minus 10 points per unit left
    // to (10, 0), and the bar is the score divided by 200.
    void SetUp() override {
        LevelFlowTest::SetUp();
        Boot();
        PlayUntilLive(true);
        level = Current().controller;
        level->SetPathTable({{0, 100}, {1, 100}}, 200);
        level->Path({0, 0}, {10, 0});
    }
    // The frames let the level's update read the new position. Without them the checks would see
    // the score of the previous one.
    void StandAt(float x) {
        Current().player->transform().SetPosition({x, 0, 0});
        Engine::RunFrames(3);
    }
    LevelController* level = nullptr;
};

// At x = 3 there are 7 units left, so fark is 70, the score is 100 - 70 = 30 and the bar shows 30
// / 200 = 0.15.
TEST_F(ScoringTest, ProgressTowardTheWaypointFillsTheBar) {
    StandAt(3);
    EXPECT_EQ(level->fark, 70);
    EXPECT_EQ(level->currentScore, 30);
    EXPECT_FLOAT_EQ(BarFill(), 0.15f);
}

// A remaining distance of 0 does not update the score: it stays at the 60 from x = 6 instead of
// rising to 100, and the bar stays at 60 / 200 = 0.3.
TEST_F(ScoringTest, StandingOnTheWaypointLeavesTheScoreUnchanged) {
    StandAt(6);
    StandAt(10);
    EXPECT_EQ(level->fark, 0);
    EXPECT_EQ(level->currentScore, 60);
    EXPECT_FLOAT_EQ(BarFill(), 0.3f);
}

TEST_F(ScoringTest, NegativeBankedSumLeavesTheBarAndStoresZero) {
    StandAt(2);
    ASSERT_FLOAT_EQ(BarFill(), 0.1f);
    // Behind the start, 15 units or 150 points are left, so the score is 100 - 150 = -50. The bar
    // keeps its last fill of 20 / 200, and the loss stores 0 and not the negative value.
    StandAt(-5);
    EXPECT_EQ(level->currentScore, -50);
    EXPECT_FLOAT_EQ(BarFill(), 0.1f);
    Lose();
    EXPECT_EQ(Database::CurrentScore(), 0);
    EXPECT_EQ(StoredBest(1), 0);
}

TEST_F(ScoringTest, NextSegmentBanksTheCurrentOne) {
    StandAt(7);
    // Opening a segment adds the score of the running one to SolidScore: 100 - 30 = 70 at x = 7.
    // At (10, 4) the new segment has 6 of its 10 units left and gives 40, so the attempt stands at
    // 110 and the bar at 110 / 200.
    level->Path({10, 0}, {10, 10});
    EXPECT_EQ(level->SolidScore, 70);
    Current().player->transform().SetPosition({10, 4, 0});
    Engine::RunFrames(3);
    EXPECT_EQ(level->AttemptScore(), 110);
    EXPECT_FLOAT_EQ(BarFill(), 0.55f);
}

// Lengths become points at 10 per unit. Both lengths are exact in binary, so the halves are true
// ties: 12.5 goes down to 12 and 17.5 up to 18. Rounding halves away from zero would give 13 for
// the first.
TEST_F(ScoringTest, ScorePointsRoundHalvesToEven) {
    level->Path({0, 0}, {1.25f, 0});  // 12.5 points
    EXPECT_EQ(level->distanceAB, 12);
    level->Path({0, 0}, {1.75f, 0});  // 17.5 points
    EXPECT_EQ(level->distanceAB, 18);
}

TEST_F(ScoringTest, BarReadsZeroWhileNoAttemptRuns) {
    StandAt(5);
    ASSERT_GT(BarFill(), 0.0f);
    // Set directly, with no OnWin or OnLose, so the empty bar comes from the flag alone and not
    // from the handling of an ending.
    Current().player->isFinished = true;
    Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
}

TEST_F(ScoringTest, PathOfNoLengthDoesNotDivideByZero) {
    // Sets the total to 0 while the segment opened in SetUp stays, so there is a score of 30 to
    // divide by it. A full bar is expected.
    level->SetPathTable({}, 0);
    StandAt(3);
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

TEST_F(LevelFlowTest, FirstLaunchKeepsTheScenePaletteLaterLaunchesDrawANewOne) {
    auto first = std::make_shared<ColorPalette>();
    for (int attempts : {0, 1}) {
        SCOPED_TRACE(attempts);
        // Each pass acts as a new launch in one test: the engine and the static state are cleared,
        // and the attempt count is set after that and before Boot, since it decides whether a
        // palette is drawn.
        Engine::Shutdown();
        Reset();
        Gaming::Reset();
        Database::SetAttempt(attempts);
        // The entries point into scenes that went with the old engine, and Current must not return
        // one of them.
        levels.clear();
        // Boot with a palette set by the scene.
        engine::SceneManager::ClearBuilders();
        gmPalette = first;
        Boot();
        EXPECT_EQ(gm->ActivePalette == first, attempts == 0);
        EXPECT_EQ(Gaming::colorPalette, gm->ActivePalette);
        EXPECT_EQ(Logged("GenerateColorPalette"), attempts > 0);
        // Cleared after the checks, so that lines of one pass cannot satisfy the check of the
        // next.
        logLines.clear();
    }
}

TEST_F(LevelFlowTest, GarbageIsCollectedEveryThirtiethFrame) {
    Boot();
    const int before = Engine::GarbageCollections();
    // Any 90 frames in a row hold exactly three multiples of 30, so the result does not depend on
    // the frame Boot ended on.
    Engine::RunFrames(90);
    EXPECT_EQ(Engine::GarbageCollections() - before, 3);
}

TEST_F(LevelFlowTest, ShiningRaisesTheBloomUpToOneAndRestoresThePalettes) {
    Boot();
    auto palette = std::make_shared<ColorPalette>();
    palette->IsDark = true;
    palette->BloomThreshold = 0.3f;
    gm->ActivePalette = palette;
    effects->SetBloomThreshold(0.5f);
    gm->Shining(true);
    // One call adds 0.2. From 0.7 two more would give 1.1, so the value must stop at 1.0. Turning
    // it off takes the 0.3 of the active palette and not the 0.5 set above.
    EXPECT_FLOAT_EQ(effects->BloomThreshold(), 0.7f);
    gm->Shining(true);
    gm->Shining(true);
    EXPECT_FLOAT_EQ(effects->BloomThreshold(), 1.0f);
    gm->Shining(false);
    EXPECT_FLOAT_EQ(effects->BloomThreshold(), 0.3f);
}

// Runs without the fixture, so it clears the shared state of each service itself, before and after
// use.
TEST(ServiceFacades, AnswerAsLoggedOutUninitialisedAndWithoutAStore) {
    Ads::Reset();
    std::vector<std::pair<AdEvent, int>> heard;
    Ads::ShowRewardedVideo([&](AdEvent e, const AdErrorRecord& r) { heard.emplace_back(e, r.code); });
    ASSERT_EQ(heard.size(), 1u);  // at once
    EXPECT_EQ(heard[0].first, AdEvent::AdError);
    EXPECT_EQ(heard[0].second, 999);

    Purchaser::Reset();
    int failures = 0;
    // This static callback refers to a local counter, so it must not be called once the test has
    // returned.
    Purchaser::AfterGamePurchased = [&](bool ok) { failures += ok ? 0 : 1; };
    Purchaser::Get20LivesForGameOverUI();
    engine::MainThread::RunPending();  // the store answers on a later frame
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Purchaser::_purchaseKey.empty());
    Purchaser::BuyProductID(Purchaser::reborn20);  // not from the view: not reported
    engine::MainThread::RunPending();
    EXPECT_EQ(failures, 1);
    Purchaser::Reset();

    engine::Device::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    // Set to true first, so that Init can be seen to clear it. With no network Init still answers
    // true, which means the caller goes on while IsOnline tells it the service is offline.
    PF::IsOnline = true;
    bool answer = false;
    PF::Init([&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_FALSE(PF::IsOnline);
    engine::Device::ResetOverrides();
    PF::Reset();
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

TEST_F(LevelFlowTest, RetryReplaysFromTheBirthPositionWithTheWaypointsReset) {
    Boot();
    Gaming::AfterGameView.Reset();  // the older score view: the level stays loaded
    PlayUntilLive(true);
    // A reference into the levels vector, which building another level could move. It holds here
    // because the level is not swapped.
    Level& level = Current();
    for (FairyWaypoint* w : level.waypoints) w->isReached = true;
    level.controller->SetPathTable({{0, 100}}, 100);
    level.controller->Path({0, 0}, {10, 0});
    level.player->transform().SetPosition({4, 0, 0});
    Engine::RunFrames(3);
    // 40 points: 6 of the 10 units are left at x = 4.
    const int scored = level.controller->AttemptScore();
    Lose();
    ASSERT_TRUE(Engine::RunUntil([] { return Database::GiftPercentage() == 25; }, 10));

    const float t0 = Now();
    // Retry keeps the scene, so what a reload would renew has to be put back by hand: the player
    // at the birth position, the waypoints unreached and linked from first to second, and the
    // first as the target.
    level.player->OnRetry();
    Engine::RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(level.player->transform().Position().x, -5.0f);
    for (FairyWaypoint* w : level.waypoints) EXPECT_FALSE(w->isReached);
    EXPECT_EQ(level.waypoints[0]->nextWaypoint.Get(), &level.waypoints[1]->gameObject());
    EXPECT_EQ(Gaming::ActiveTarget.Get(), &level.waypoints[0]->gameObject());
    ASSERT_TRUE(Engine::RunUntil([&] { return !level.player->isFinished; }, 5));
    // A retry takes 3.0 s to go live, against 2.0 s for the fast intro.
    EXPECT_NEAR(Now() - t0, 3.0f, kFrameSlack);
    EXPECT_EQ(level.controller->AttemptScore(), scored);  // scoring state kept
    EXPECT_TRUE(Engine::RunUntil([&] { return !fade->gameObject().ActiveSelf(); }, 3));
}

// Boot is not called, so there is no manager or menu here, and the level has to start its own
// attempt.
TEST_F(LevelFlowTest, TutorialSceneStartsAtOnceAndALossOnlyLogs) {
    engine::SceneManager::Register("Lesson", [this](engine::Scene&) {
        BuildLevel();
        // Set while the scene is being built, before the controller starts and can read it.
        Current().controller->Level = -99;
    });
    engine::SceneManager::LoadSceneAsync("Lesson");
    const float t0 = Now();
    // The list stays empty until the scene is built, so it is tested first: Current on an empty
    // vector is undefined.
    ASSERT_TRUE(Engine::RunUntil([this] { return !levels.empty() && !Current().player->isFinished; }, 6));
    EXPECT_NEAR(Now() - t0, 3.5f, 2 * kFrameSlack);  // the start comes a frame after the load
    EXPECT_EQ(Count(events, "level_-99_start"), 1);
    Current().player->transform().SetPosition({3, 0, 0});
    Engine::RunFrames(2);
    Lose();
    // Longer than the 7.3 s a normal loss takes, so a finish that was wrongly scheduled would have
    // run by now.
    Engine::RunSeconds(9);
    EXPECT_TRUE(Logged("OnLose"));
    EXPECT_EQ(Count(events, "level_-99_end_lose"), 0);
    EXPECT_TRUE(Database::ScoreOfLevel().empty());
    EXPECT_FLOAT_EQ(Current().player->transform().Position().x, 3.0f);  // no finish moves it
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

TEST_F(LevelFlowTest, NextLevelPressedDuringTheSwapStartsOnceTheLevelIsThere) {
    Boot();
    PlayUntilLive(true);
    Win();
    ASSERT_TRUE(Engine::RunUntil([this] { return gm->State() == State::Unloading; }, 10));
    // Unlike a direct PlayButtonClicked during a swap, which is dropped, a press on the view is
    // kept and starts level 2 without a second press.
    afterGame->OnButtonClick();  // queued by the view until the next level has loaded
    ASSERT_TRUE(Engine::RunUntil([this] { return gm->State() == State::Playing; }, 1));
    // Timed from the change to Playing and not from the press, because the wait for the load is
    // not part of the 3.5 s intro.
    const float t0 = Now();
    ASSERT_TRUE(Engine::RunUntil([this] { return !Current().player->isFinished; }, 6));
    EXPECT_NEAR(Now() - t0, 3.5f, 2 * kFrameSlack);
    EXPECT_EQ(Current().controller->Level, 2);
    EXPECT_TRUE(Current().controller->Enviroment->ActiveSelf());  // not the menu view
    EXPECT_EQ(Count(events, "level_2_start"), 1);
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

TEST_F(LevelFlowTest, TheFairysStartOpensTheFirstSegmentAndHandsOverThePath) {
    // Has to be set before Boot, since BuildLevel reads it when the scene is built.
    realFairy = true;
    Boot();
    PlayUntilLive(true);
    // Going live is not enough: in fast mode the fairy starts about 1.5 s later, and the first
    // segment is open once scoring is allowed.
    ASSERT_TRUE(Engine::RunUntil([this] { return Current().controller->CanScore; }, 3));
    LevelController& level = *Current().controller;
    // 15 units from (-5, 0) to (10, 0) and 10 more to (20, 0), at 10 points each, make 250. At the
    // origin 10 units of the first segment are left, so the score is 150 - 100 = 50 and the bar 50
    // / 250 = 0.2.
    EXPECT_EQ(level.TotalPath, 150 + 100);  // birth to waypoint 1, waypoint 1 to 2
    EXPECT_EQ(level.distanceAB, 150);
    EXPECT_EQ(level.B, (engine::Vec2{10, 0}));
    Current().player->transform().SetPosition({0, 0, 0});
    Engine::RunFrames(3);
    EXPECT_EQ(level.currentScore, 50);
    EXPECT_FLOAT_EQ(BarFill(), 0.2f);
}

}  // namespace
}  // namespace play_test
