#pragma once
// The player of OrbitScene with a body and the colliders the contact detectors look at:
// a trigger tagged "Player" under each satellite and one tagged "Center" on the centre.
// Effects and vibrations are recorded with the virtual time of each.
#include <vector>

#include "../PlayFixture.h"
#include "../player/OrbitScene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "kit/FakeHaptics.h"
#include "play/effects/ParticlePlayer.h"
#include "play/player/PlayerController.h"

namespace play_test {

class RecordingEffect : public ProjectNembra::ParticlePlayer {
public:
    struct Shot {
        float time;
        engine::Vec3 position;
        engine::Color color;
    };
    std::vector<Shot> plays;
    engine::Color color;
    void SetMainColor(engine::Color c) override { color = c; }
    void Play() override { plays.push_back({engine::Time::UnscaledTime(), transform().Position(), color}); }
};

class ContactTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Physics2D::Reset();
    }
    void TearDown() override {
        PlayTest::TearDown();
        engine::Physics2D::Reset();
    }

    // A player of `count` satellites resting at the given phases (spread when empty).
    void MakePlayer(int count, std::vector<float> phases = {}) {
        scene.Build(count);
        scene.centre->gameObject().SetTag("Center");
        scene.centre->gameObject().AddComponent<engine::CircleCollider2D>(1.0f)->SetIsTrigger(true);
        for (ProjectNembra::Orbitor* sat : scene.sats) {
            engine::Object* hit = engine::Object::Create("Collider", sat->transform());
            hit->SetTag("Player");
            hit->AddComponent<engine::CircleCollider2D>(0.5f)->SetIsTrigger(true);
        }
        scene.player->AddComponent<engine::Rigidbody2D>();
        player = scene.player->AddComponent<ProjectNembra::PlayerController>();
        oneKill = engine::Object::Create("OneKill")->AddComponent<RecordingEffect>();
        player->OneKillAnim = oneKill;
        scene.Activate();
        for (size_t k = 0; k < phases.size(); ++k) scene.sats[k]->percentage = phases[k];
        engine::Engine::RunFrames(2);
    }
    // A static obstacle of radius 0.3 far from everything; Touch moves it onto a satellite.
    template <class Detector>
    Detector* Obstacle() {
        engine::Object* o = engine::Object::Create("Obstacle");
        o->transform().SetPosition({50, 50});
        o->AddComponent<engine::CircleCollider2D>(0.3f);
        return o->AddComponent<Detector>();
    }
    static void MoveOnto(engine::Component& obstacle, engine::Vec3 where) {
        obstacle.transform().SetPosition({where.x, where.y, 0});
    }
    void Touch(engine::Component& obstacle, int satellite) {
        MoveOnto(obstacle, scene.sats[satellite]->transform().Position());
    }
    // The attempt is live.
    void GoLive() { player->isFinished = false; }
    static void Step(int frames = 2) { engine::Engine::RunFrames(frames); }
    static float Now() { return engine::Time::UnscaledTime(); }

    OrbitScene scene;
    ProjectNembra::PlayerController* player = nullptr;
    RecordingEffect* oneKill = nullptr;
    engine::FakeHaptics::Scope haptics;
};

}  // namespace play_test
