// What a player hears in level 1, on the silent back end that records every sound started:
// the satellites' select and deselect clicks and the buttons' click.
#include <gtest/gtest.h>

#include "../scenes/SceneFixture.h"
#include "core/store/Database.h"
#include "engine/audio/AudioSystem.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotRun.h"
#include "play/scenes/MainSceneBuilder.h"
#include "play/sound/SoundScene.h"

using namespace ProjectNembra;

namespace {

// The sound effect setting is left to each test, since it is what they differ in.
class PilotSoundsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ZelkoraAddOns::Database::SetTotalLives(10);
    }
    // The cast is to a reference, so any other audio back end throws std::bad_cast instead of
    // giving counts that mean nothing.
    static engine::SilentAudioSystem& Audio() {
        return dynamic_cast<engine::SilentAudioSystem&>(engine::AudioSystem::Get());
    }
};

TEST_F(PilotSoundsTest, ALevelOneRunClicksOnEveryTapAndOnThePlayButton) {
    ZelkoraAddOns::Database::SetHasSoundEffect(true);
    ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
    Pilot pilot;
    const PilotRun::Result r = PilotRun::PressAndFly(pilot, MainSceneBuilder::kPlayLabel, 240);
    EXPECT_EQ(r.outcome, PilotRun::Outcome::Won);
    // With no taps, the select and deselect counts below would have nothing to show, so the test
    // stops here.
    ASSERT_GT(r.taps, 0);
    engine::SilentAudioSystem& audio = Audio();
    EXPECT_GE(audio.CountOf(SoundScene::kClickSound), 1);
    EXPECT_GE(audio.CountOf(SoundScene::kSelectSound), 1);
    // At least one of each is asked for, because two zeros would also pass the equality below.
    EXPECT_GE(audio.CountOf(SoundScene::kDeselectSound), 1);
    // Each satellite that was held was let go again.
    EXPECT_EQ(audio.CountOf(SoundScene::kSelectSound), audio.CountOf(SoundScene::kDeselectSound));
}

TEST_F(PilotSoundsTest, WithSoundEffectsOffNoClickIsHeard) {
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
    Pilot pilot;
    const PilotRun::Result r = PilotRun::PressAndFly(pilot, MainSceneBuilder::kPlayLabel, 240);
    // The win shows that the zero counts come from a full flight with its button press and taps,
    // not from a run that never started.
    EXPECT_EQ(r.outcome, PilotRun::Outcome::Won);
    engine::SilentAudioSystem& audio = Audio();
    EXPECT_EQ(audio.CountOf(SoundScene::kClickSound), 0);
    EXPECT_EQ(audio.CountOf(SoundScene::kSelectSound), 0);
}

}  // namespace
