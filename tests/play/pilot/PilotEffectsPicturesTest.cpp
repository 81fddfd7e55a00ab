// Pictures of the effects a player sees around the pull in level 1: a held satellite with
// its trail, the pull dots and the satellites' keys; a satellite lost (the one-kill burst);
// the lost attempt (the death flash, then the death burst); the ring of a continue. Off by
// default; with NEMBRA_PILOT_PICTURES=<folder> set,
//     play_tests --gtest_also_run_disabled_tests --gtest_filter='*PilotPictures*'
// writes E-<moment>.png there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../scenes/SceneFixture.h"
#include "core/registry/Gaming.h"
#include "core/registry/OrbitLook.h"
#include "core/store/Database.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotEyes.h"
#include "kit/pilot/PilotRun.h"
#include "play/contacts/ContactRules.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/LevelController.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/MainSceneBuilder.h"

using namespace ProjectNembra;

namespace {

class PilotEffectsPicturesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ZelkoraAddOns::Database::SetHasSoundEffect(false);
        ZelkoraAddOns::Database::SetTotalLives(10);
    }
    void Shoot(const std::string& name) {
        render_->DrawFrame();
        const std::filesystem::path file = dir_ / ("E-" + name + ".png");
        EXPECT_TRUE(video_.SaveScreenshot(file)) << file;
    }

    std::filesystem::path dir_;
    engine::HeadlessVideoSystem video_;
    engine::RenderSystem* render_ = nullptr;
};

TEST_F(PilotEffectsPicturesTest, DISABLED_PilotPicturesOfEffects) {
    const char* dir = std::getenv("NEMBRA_PILOT_PICTURES");
    if (!dir || !*dir) GTEST_SKIP() << "set NEMBRA_PILOT_PICTURES to a folder to get the pictures";
    dir_ = dir;
    std::filesystem::create_directories(dir_);
    engine::RenderSystem render(video_);
    render_ = &render;
    engine::Engine::AddSystem(&render);
    ASSERT_TRUE(PilotRun::Boot(1)) << Joined(errors);
    engine::Vec2 at;
    ASSERT_TRUE(PilotRun::FindButton(MainSceneBuilder::kPlayLabel, at));
    PilotRun::Tap(at);

    // Fly until the pilot holds two satellites with the camera on the player (the
    // fly-through has ended).
    Pilot pilot;
    bool held = false;
    const float t0 = engine::Time::UnscaledTime();
    float live = -1;
    while (engine::Time::UnscaledTime() - t0 < 90 && !held) {
        engine::Engine::Step();
        pilot.Step();
        const float now = engine::Time::UnscaledTime();
        if (PilotEyes::Look().live && live < 0) live = now;
        if (live >= 0 && now - live > 9 && pilot.Holding() >= 2) {
            engine::Engine::RunSeconds(0.4f);
            Shoot("1-held-trail-dots-keys");
            held = true;
        }
    }
    ASSERT_TRUE(held);
    pilot.ReleaseAll();
    engine::Engine::RunSeconds(0.5f);

    PlayerController* player = Gaming::playerController.Get();
    ASSERT_NE(player, nullptr);
    // A satellite lost as an obstacle costs it: the one-kill burst where it was.
    for (const auto& handle : player->orbitorList) {
        Orbitor* s = handle.Get();
        if (!s || s->isMine) continue;
        OrbitLook* look = s->orbitStyle.Get();
        engine::Transform* orbit = s->transform().Parent();
        ASSERT_TRUE(look && orbit);
        ContactRules::LoseSatellite(*player, orbit->gameObject(), look->primaryColor, s->transform().Position().xy());
        break;
    }
    engine::Engine::RunSeconds(0.15f);
    Shoot("2-one-kill");
    engine::Engine::RunSeconds(0.6f);

    // The attempt lost: the death effect's flash at once, the death burst 0.7 s later.
    ContactRules::LoseAttempt(*player);
    engine::Engine::RunSeconds(0.12f);
    Shoot("3-death-flash");
    engine::Engine::RunSeconds(0.75f);
    Shoot("4-death-burst");

    // The room given on a continue.
    if (LevelController* level = ActiveLevel::controller.Get())
        if (engine::Object* ring = level->RebornCorrectionCollider.Get()) ring->SetActive(true);
    engine::Engine::RunSeconds(0.1f);
    Shoot("5-reborn-ring");

    engine::Engine::Shutdown();
    engine::Engine::RemoveSystem(&render);
}

}  // namespace
