// Pictures of the hazard levels (9 to 13) as a player sees them, flown by the pilot: the
// menu, then a frame every two seconds of flight and one whenever the centre is near a
// hazard. Off by default; with NEMBRA_HAZARD_PICTURES=<folder> set,
//     play_tests --gtest_also_run_disabled_tests --gtest_filter='*HazardPictures*'
// writes H<level>-<moment>.png there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../scenes/SceneFixture.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotEyes.h"
#include "kit/pilot/PilotRun.h"
#include "play/hazards/BlackHoleController.h"
#include "play/hazards/BombController.h"
#include "play/hazards/LavaController.h"
#include "play/hazards/TrapControll.h"
#include "play/player/PlayerController.h"
#include "play/scenes/MainSceneBuilder.h"

using namespace ProjectNembra;

namespace {

class HazardPicturesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Stored before Fly boots a level. SetUp runs again between levels, so each flight starts
        // with ten lives.
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        ZelkoraAddOns::Database::SetTotalLives(10);
    }

    void Shoot(engine::RenderSystem& render, engine::VideoSystem& video, const std::string& name) {
        // Draws first, so the saved picture shows the current state and not the previous frame.
        render.DrawFrame();
        EXPECT_TRUE(video.SaveScreenshot(dir_ / (prefix_ + "-" + name + ".png")));
    }

    // The distance from the centre to the nearest hazard, and its kind.
    static float NearestHazard(std::string& kind) {
        // With no player or no hazard this large value is returned and kind stays untouched, so
        // the caller's distance test fails.
        float best = 1e9f;
        PlayerController* p = engine::Object::FindObjectOfType<PlayerController>();
        if (!p) return best;
        const engine::Vec2 c = p->transform().Position().xy();
        auto consider = [&](engine::Component& h, const char* what) {
            const float d = (h.transform().Position().xy() - c).Length();
            // Strictly nearer, so on a tie the kind searched first wins: bomb, hole, lava, then
            // trap.
            if (d < best) {
                best = d;
                kind = what;
            }
        };
        for (auto* h : engine::Object::FindObjectsOfType<BombController>()) consider(*h, "bomb");
        for (auto* h : engine::Object::FindObjectsOfType<BlackHoleController>()) consider(*h, "hole");
        for (auto* h : engine::Object::FindObjectsOfType<LavaController>()) consider(*h, "lava");
        for (auto* h : engine::Object::FindObjectsOfType<TrapControll>()) consider(*h, "trap");
        return best;
    }

    void Fly(int level) {
        prefix_ = "H" + std::to_string(level);
        engine::HeadlessVideoSystem video;
        // Both objects live on this stack frame while the engine holds a pointer to render, hence
        // the RemoveSystem call at the end.
        engine::RenderSystem render(video);
        engine::Engine::AddSystem(&render);
        ASSERT_TRUE(PilotRun::Boot(level)) << Joined(errors);
        engine::Engine::RunSeconds(1.0f);
        Shoot(render, video, "menu");
        engine::Vec2 at;
        ASSERT_TRUE(PilotRun::FindButton(MainSceneBuilder::kPlayLabel, at));
        PilotRun::Tap(at);
        Pilot pilot;
        const float t0 = engine::Time::UnscaledTime();
        // Zero makes both kinds of picture due from the first live frame.
        float nextPeriodic = 0, nextNear = 0;
        int periodic = 0, nearShots = 0;
        // Ends when the pilot has finished or after 120 seconds, so a stuck flight cannot run
        // forever.
        while (engine::Time::UnscaledTime() - t0 < 120 && !pilot.stats().finished) {
            engine::Engine::Step();
            pilot.Step();
            const float now = engine::Time::UnscaledTime();
            // Skips only the pictures; the engine and the pilot have already stepped, so play goes
            // on towards the next live moment.
            if (!PilotEyes::Look().live) continue;
            if (now >= nextPeriodic) {
                Shoot(render, video, "f" + std::to_string(periodic++));
                // Counted from the picture just taken: one at 10.5 makes the next due at 14.5.
                nextPeriodic = now + 4;
            }
            std::string kind;
            // The scene search comes last, so it runs only when a picture is still allowed. The
            // counter is shared by all kinds, giving names such as near-bomb-0 and then
            // near-lava-1, at most twelve per level.
            if (nearShots < 12 && now >= nextNear && NearestHazard(kind) < 9) {
                Shoot(render, video, "near-" + kind + "-" + std::to_string(nearShots++));
                nextNear = now + 1;
            }
        }
        engine::Engine::RunSeconds(0.5f);
        Shoot(render, video, "end");
        pilot.ReleaseAll();
        engine::Engine::Shutdown();
        engine::Engine::RemoveSystem(&render);
    }

    // Set by the test and not by SetUp, so it survives the restarts between levels.
    std::filesystem::path dir_;
    std::string prefix_;
};

TEST_F(HazardPicturesTest, DISABLED_HazardPictures) {
    const char* dir = std::getenv("NEMBRA_HAZARD_PICTURES");
    if (!dir || !*dir) GTEST_SKIP() << "set NEMBRA_HAZARD_PICTURES to a folder to get the pictures";
    dir_ = dir;
    std::filesystem::create_directories(dir_);
    for (int level = 9; level <= 13; ++level) {
        Fly(level);
        // Fly shuts the engine down, so the fixture is rebuilt for the next level. After level 13
        // the extra SetUp pairs with the TearDown that GoogleTest runs itself.
        TearDown();
        SetUp();
    }
}

}  // namespace
