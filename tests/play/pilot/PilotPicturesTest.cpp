// Pictures of the game as a player sees it, flown by the pilot: the menu, the intro, the
// fairy speaking, a held satellite, near the target, the after-game view and the next
// level behind the menu. Off by default; with NEMBRA_PILOT_PICTURES=<folder> set,
//     play_tests --gtest_also_run_disabled_tests --gtest_filter='*PilotPictures*'
// writes L<level>-<moment>.png there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../scenes/SceneFixture.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIText.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotEyes.h"
#include "kit/pilot/PilotRun.h"
#include "play/fairy/FairyController.h"
#include "play/scenes/MainSceneBuilder.h"

using namespace ProjectNembra;

namespace {

// Fly sets prefix_ for each level and the test sets dir_ once; Shoot joins the two, so a picture
// of level 8 is named L8-1-menu.png. Sound effects are turned off before a flight starts.
class PilotPicturesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        ZelkoraAddOns::Database::SetTotalLives(10);
    }

    // Draws a frame right before saving, so the picture shows the scene as it is at the call. A
    // failed save fails the test and names the file, but the flight goes on.
    void Shoot(engine::RenderSystem& render, engine::VideoSystem& video, const std::string& name) {
        render.DrawFrame();
        const std::filesystem::path file = dir_ / (prefix_ + "-" + name + ".png");
        EXPECT_TRUE(video.SaveScreenshot(file)) << file;
    }

    // Text alone is not enough: it must also sit on an object that is active in the hierarchy, so
    // words left in a hidden bubble do not count. One speaking fairy is enough.
    static bool FairySpeaks() {
        for (FairyController* f : engine::Object::FindObjectsOfType<FairyController>()) {
            engine::UIText* text = f->idomText.Get();
            if (text && !text->Text().empty() && text->gameObject().ActiveInHierarchy()) return true;
        }
        return false;
    }

    // Boots `level`, presses Play and flies, shooting the moments on the way.
    void Fly(int level) {
        prefix_ = "L" + std::to_string(level);
        engine::HeadlessVideoSystem video;
        engine::RenderSystem render(video);
        engine::Engine::AddSystem(&render);
        ASSERT_TRUE(PilotRun::Boot(level)) << Joined(errors);
        engine::Engine::RunSeconds(1.0f);
        Shoot(render, video, "1-menu");
        engine::Vec2 at;
        // Without a Play button there is nothing to fly, so the flight ends here.
        ASSERT_TRUE(PilotRun::FindButton(MainSceneBuilder::kPlayLabel, at));
        PilotRun::Tap(at);
        engine::Engine::RunSeconds(0.8f);
        Shoot(render, video, "2-intro");
        // The two intro pictures fall 0.8 s and 2.0 s after the tap on Play.
        engine::Engine::RunSeconds(1.2f);
        Shoot(render, video, "3-intro-later");

        Pilot pilot;
        bool spoke = false, held = false, near = false, flightShot = false;
        // The 240 s limit counts from here, after the two seconds of intro.
        const float t0 = engine::Time::UnscaledTime();
        // Negative until the first live view, whose time then becomes the start of the flight.
        float flightStart = -1;
        // Starting from 0, the first live frame is shot at once as f0; each later picture waits
        // two seconds from the one before.
        float nextPeriodic = 0;
        int periodic = 0;
        while (engine::Time::UnscaledTime() - t0 < 240 && !pilot.stats().finished) {
            // The engine steps first, so the pilot looks at the new frame; the touches it gives
            // are seen by the next engine step.
            engine::Engine::Step();
            pilot.Step();
            if (!spoke && FairySpeaks()) {
                // Only the engine runs during these 0.6 s; the pilot makes no new choices until
                // the loop goes on.
                engine::Engine::RunSeconds(0.6f);
                Shoot(render, video, "4-fairy");
                spoke = true;
            }
            const PilotView view = PilotEyes::Look();
            // Must come before the checks below, which subtract flightStart once the view is live
            // and would otherwise count from -1.
            if (view.live && flightStart < 0) flightStart = engine::Time::UnscaledTime();
            if (!held && view.live && pilot.Holding() > 0 && engine::Time::UnscaledTime() - flightStart > 2) {
                Shoot(render, video, "5-held");
                held = true;
            }
            if (!flightShot && view.live && engine::Time::UnscaledTime() - flightStart > 8) {
                Shoot(render, video, "6-flight");
                flightShot = true;
            }
            // Every two seconds of flight, numbered, for a closer look at the camera's work.
            if (view.live && flightStart >= 0 && engine::Time::UnscaledTime() >= nextPeriodic) {
                Shoot(render, video, "f" + std::to_string(periodic++));
                nextPeriodic = engine::Time::UnscaledTime() + 2;
            }
            // Both positions are in pixels, so the 6 units are scaled too: at 60 pixels a unit the
            // picture is taken within 360 pixels. Neither position is read unless the view has it.
            if (!near && view.live && view.hasCentre && view.hasTargetZone &&
                (view.targetZone - view.centre).Length() < 6 * view.pixelsPerUnit) {
                Shoot(render, video, "7-near-target");
                near = true;
            }
        }
        // The loop can also end on the time limit with satellites still held; their touches must
        // be lifted before the next button is tapped.
        pilot.ReleaseAll();
        // A lost flight fails the test but does not stop it, so the closing pictures are still
        // taken.
        EXPECT_TRUE(pilot.stats().won) << "level " << level;
        engine::Engine::RunSeconds(0.3f);
        Shoot(render, video, "8-end");
        // The result is not used: the after-game picture is taken either way, and FindButton below
        // decides whether there is something to tap.
        PilotRun::WaitForButton("NEXT LEVEL", 30);
        engine::Engine::RunSeconds(0.5f);
        Shoot(render, video, "9-after-game");
        if (PilotRun::FindButton("NEXT LEVEL", at)) {
            PilotRun::Tap(at);
            engine::Engine::RunSeconds(3.0f);
            Shoot(render, video, "10-next-level");
        }
        engine::Engine::Shutdown();
        engine::Engine::RemoveSystem(&render);
    }

    std::filesystem::path dir_;
    std::string prefix_;
};

TEST_F(PilotPicturesTest, DISABLED_PilotPictures) {
    const char* dir = std::getenv("NEMBRA_PILOT_PICTURES");
    // A variable that is set but empty skips the test too; the null check has to come first.
    if (!dir || !*dir) GTEST_SKIP() << "set NEMBRA_PILOT_PICTURES to a folder to get the pictures";
    dir_ = dir;
    std::filesystem::create_directories(dir_);
    Fly(1);
    // The framework sets up before the first flight and tears down after the last; the pairs in
    // between are called by hand to give each level a fresh world.
    TearDown();
    SetUp();
    Fly(8);
    TearDown();
    SetUp();
    Fly(13);
}

}  // namespace
