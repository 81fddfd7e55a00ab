/*
 * Tests the whole player: pulling satellites give directions, their sum becomes a force on a 2D
 * body, and drag limits the speed. The fixture adds the body, the player component, a death effect
 * and a target zone to the shared scene while its root is off, then switches it on and runs one
 * frame. Tests act through the touch components or the player's own calls and read the outcome
 * from the body, the look log, the recorded sounds and the recorded effects. Physics and the
 * obstacle signal are static state, so they are cleared around each test.
 */
#include "../PlayFixture.h"

#include <cmath>

#include "../sound/SoundRig.h"
#include "OrbitScene.h"
#include "core/registry/Gaming.h"
#include "engine/camera/Camera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/touch/TouchSelector.h"
#include "engine/tween/Tween.h"
#include "play/effects/ParticlePlayer.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/OrbitDetection.h"
#include "play/player/PlayerController.h"
#include "play/player/PullRule.h"
#include "play/warnings/ForwardObstacles.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kFrame = engine::Time::kDefaultFrameTime;

// Notes the virtual time of each call and does not pass it on to the base class, so tests can
// check when an effect was started and how often.
class RecordingParticles : public ParticlePlayer {
public:
    std::vector<float> plays;
    void Play() override { plays.push_back(engine::Time::UnscaledTime()); }
};

class PlayerTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Physics2D::Reset();
        ForwardObstacles::AlreadyRised = false;
        ForwardObstacles::Listener.Clear();
    }
    void TearDown() override {
        // The tests' listeners hold references to local variables that no longer exist once the
        // test body has ended, so they are dropped before anything else is taken down.
        ForwardObstacles::Listener.Clear();
        ForwardObstacles::AlreadyRised = false;
        PlayTest::TearDown();
        engine::Physics2D::Reset();
    }
    // A player of `count` satellites with its body; `phases` (when given) replace the
    // spread start phases before the satellites start.
    void Make(int count, std::vector<float> phases = {}) {
        scene.Build(count);
        body = scene.player->AddComponent<engine::Rigidbody2D>();
        player = scene.player->AddComponent<PlayerController>();
        player->pivotCenter = scene.pivot;
        engine::Object* fx = engine::Object::Create("DeathAnim", scene.player->transform());
        death = fx->AddComponent<RecordingParticles>();
        player->DeathAnim = death;
        // The zone look is never handed to the player, which finds it by itself; the zone is
        // therefore created before the root is switched on.
        engine::Object* zone = engine::Object::Create("TargetZone");
        zone->transform().SetPosition({0, 40});
        auto* zoneLook = zone->AddComponent<play_test::RecordingTargetLook>();
        zoneLook->log = scene.log.get();
        scene.Activate();
        // Written after switching on, because the player spreads its own phases as it wakes and
        // would overwrite earlier ones. It must still come before the frame below, in which the
        // satellites take their places. A shorter list leaves the remaining satellites on their
        // spread phases.
        for (size_t k = 0; k < phases.size(); ++k) scene.sats[k]->percentage = phases[k];
        Engine::RunFrames(1);
    }
    Vec2 Velocity() const { return body->Velocity(); }
    static float Now() { return engine::Time::UnscaledTime(); }

    play_test::OrbitScene scene;
    engine::Rigidbody2D* body = nullptr;
    PlayerController* player = nullptr;
    RecordingParticles* death = nullptr;
};

TEST_F(PlayerTest, SetUpGivesMassDragsAndSpreadPhasesAndRegisters) {
    Make(4);
    EXPECT_EQ(Gaming::playerController.Get(), player);
    EXPECT_EQ(player->orbitCount, 4);
    EXPECT_EQ(player->orbitorList.size(), 4u);
    EXPECT_EQ(player->orbitStyles.size(), 4u);
    // Mass is the satellite count plus 0.5, and both drags are 0.75 of the mass: 4.5 * 0.75 =
    // 3.375. A changed count therefore changes all three.
    EXPECT_FLOAT_EQ(body->Mass(), 4.5f);
    EXPECT_FLOAT_EQ(body->Drag(), 3.375f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 3.375f);
    EXPECT_FLOAT_EQ(body->GravityScale(), 0);
    const float phases[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(scene.sats[k]->percentage, phases[k]) << k;
    EXPECT_TRUE(player->targetZoneStyle);
    EXPECT_TRUE(player->centerStyle);
}

TEST_F(PlayerTest, ManualPhasesSetOnlyTheOwnAndTheFirstOther) {
    scene.Build(3);
    scene.player->AddComponent<engine::Rigidbody2D>();
    player = scene.player->AddComponent<PlayerController>();
    player->ManuelPercentage = true;
    player->percentageMine = 0.1f;
    player->percentageVesk = 0.6f;
    scene.sats[2]->percentage = 0.9f;
    scene.Activate();
    // Read before any frame has run, so the phases are already set when the player wakes. The
    // third satellite keeps the 0.9 given by hand.
    EXPECT_FLOAT_EQ(scene.sats[0]->percentage, 0.1f);
    EXPECT_FLOAT_EQ(scene.sats[1]->percentage, 0.6f);
    EXPECT_FLOAT_EQ(scene.sats[2]->percentage, 0.9f);
}

TEST_F(PlayerTest, LostSatelliteIsSkippedUntilCollectedAgainThenMassAndDragShrink) {
    Make(4, {0.25f, 0.25f, 0.25f, 0.5f});
    for (int k : {0, 1, 2}) scene.selectables[k]->Select();
    Engine::RunFrames(3);
    EXPECT_EQ(player->pushCount, 3);
    // A hazard destroys satellite 2's orbit and collects again 0.1 s later.
    engine::Object::Destroy(&scene.looks[2]->gameObject());
    // The delay leaves several frames in which the player's list still holds the destroyed
    // satellite, which is the state this test is about.
    engine::Tween::DelayedCall(0.1f, [this] { player->CollectOrbits(); });
    Engine::RunFrames(1);
    ASSERT_TRUE(player->orbitorList[2].IsDestroyed());
    Engine::RunFrames(3);  // still listed: skipped, never read
    // Two of the three pulling satellites are left, and the push count follows at once. The orbit
    // count stays 4 until the next collection.
    EXPECT_EQ(player->pushCount, 2);
    EXPECT_EQ(player->orbitCount, 4);
    Engine::RunSeconds(0.1f);
    EXPECT_EQ(player->orbitCount, 3);
    EXPECT_EQ(player->orbitorList.size(), 3u);
    // Three satellites give a mass of 3.5 and drags of 3.5 * 0.75 = 2.625.
    EXPECT_FLOAT_EQ(body->Mass(), 3.5f);
    EXPECT_FLOAT_EQ(body->Drag(), 2.625f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 2.625f);
}

TEST_F(PlayerTest, OneOfThreePullingDoesNotMoveAndClearsTheLead) {
    Make(3);
    player->CanDetectForward = true;
    // The raised signal and the moved pivot stand in for an earlier flight, so there is something
    // to clear when the pull turns out too weak to move the player.
    ForwardObstacles::AlreadyRised = true;
    std::vector<bool> signals;
    ForwardObstacles::Listener.Add([&](bool b) { signals.push_back(b); });
    scene.pivot->SetLocalPosition({1, 1, 0});
    scene.selectables[1]->Select();
    Engine::RunSeconds(1);
    EXPECT_EQ(player->pushCount, 1);
    EXPECT_LT(Velocity().Length(), 1e-5f);
    EXPECT_EQ(scene.pivot->LocalPosition(), (Vec3{0, 0, 0}));
    // Exactly one false arrives during the whole second, so the signal is sent when it changes and
    // not on every frame.
    EXPECT_EQ(signals, std::vector<bool>{false});
}

TEST_F(PlayerTest, TwoOfThreeAtRightAnglesPushWithFifteenFifteenAndLeanTheCamera) {
    Make(3, {0, 0.25f, 0.5f});
    scene.selectables[0]->Select();
    scene.selectables[1]->Select();
    Engine::RunFrames(3);  // inside the straight 0.1 s jump: directions exact
    EXPECT_FLOAT_EQ(player->negativeCount, 1);
    // The directions (1, 0) and (0, 1) add up to (1, 1), and the balance of two pulling out of
    // three gives a factor of 1, so the force is 15 on each axis.
    const Vec2 force = player->absoluteDir * static_cast<float>(player->SpeedMultiply * player->pushCount);
    EXPECT_NEAR(force.x, 15, 1e-3f);
    EXPECT_NEAR(force.y, 15, 1e-3f);
    // The camera lead has length 2.5 and points along the force: 2.5 / sqrt(2) is about 1.7678 on
    // each axis.
    EXPECT_NEAR(player->calculatedOffsetVector.x, 1.7678f, 1e-3f);
    EXPECT_NEAR(player->calculatedOffsetVector.y, 1.7678f, 1e-3f);
    Engine::RunSeconds(1.1f);
    // The pivot has moved to the lead (the lead itself drifts a little with the swing).
    EXPECT_NEAR(scene.pivot->LocalPosition().x, player->cameraOffsetVector.x, 0.2f);
    EXPECT_GT(Velocity().x, 0);
    EXPECT_GT(Velocity().y, 0);
}

TEST_F(PlayerTest, TwoOfFiveHoldStillThreeOfFiveMove) {
    // Satellites 1 to 3 share phase 0 and pull the same way, so they cannot cancel one another
    // out. Whether the centre moves depends on their number alone.
    Make(5, {0, 0, 0, 0, 0.5f});
    scene.selectables[1]->Select();
    scene.selectables[2]->Select();
    Engine::RunSeconds(0.5f);
    EXPECT_LT(Velocity().Length(), 1e-5f);
    scene.selectables[3]->Select();
    Engine::RunFrames(3);
    // With the third satellite the pulling side outweighs the other two, and the player starts to
    // move.
    EXPECT_FLOAT_EQ(player->negativeCount, 2);
    Engine::RunSeconds(0.5f);
    EXPECT_GT(Velocity().x, 0.5f);
}

// One row of the table: how many satellites there are, how many of them pull, and the resulting
// factor. The factor does not grow evenly: for five satellites it is 0, 1, 3 and 4 with two to
// five pulling.
struct SteadyCase {
    int orbits;
    int pulling;
    float factor;  // force = 15 * factor * S, S the summed directions (all pull the same way)
};

class SteadySpeed : public PlayerTest, public ::testing::WithParamInterface<SteadyCase> {};

// Every satellite rests at phase 0, so those that pull all pull along +x. The centre then
// settles at force / (mass * drag), with mass N + 0.5 and drag 0.75 * mass.
TEST_P(SteadySpeed, CentreSettlesAtForceOverMassAndDrag) {
    const SteadyCase c = GetParam();
    Make(c.orbits, std::vector<float>(c.orbits, 0.0f));
    for (int k = 0; k < c.pulling; ++k) scene.selectables[k]->Select();
    // Even the slowest case, one satellite with a drag of 1.125, is within about 0.01 percent of
    // its final speed after 8 s.
    Engine::RunSeconds(8);
    const float mass = c.orbits + 0.5f;
    // With three of three pulling, the force is 15 * 2 * 3 = 90 and the mass 3.5, so the speed
    // settles at 90 / (3.5 * 0.75 * 3.5), about 9.8.
    const float steady = 15 * c.factor * c.pulling / (mass * 0.75f * mass);
    const Vec2 v = Velocity();
    // A standing centre is checked on its own: the relative tolerance below would be zero, and a
    // zero velocity has no angle worth comparing.
    if (c.factor == 0) {
        EXPECT_LT(v.Length(), 1e-5f);
        return;
    }
    EXPECT_NEAR(v.Length(), steady, steady * 0.03f);
    EXPECT_NEAR(v.AngleDeg(), 0, 6);
}

INSTANTIATE_TEST_SUITE_P(Players, SteadySpeed,
                         ::testing::Values(SteadyCase{1, 1, 1}, SteadyCase{2, 1, 0}, SteadyCase{2, 2, 1},
                                           SteadyCase{3, 1, 0}, SteadyCase{3, 2, 1}, SteadyCase{3, 3, 2},
                                           SteadyCase{5, 2, 0}, SteadyCase{5, 3, 1}, SteadyCase{5, 4, 3},
                                           SteadyCase{5, 5, 4}),
                         [](const auto& info) {
                             // Gives names such as N3Pulling2. They must be unique within the
                             // suite and contain no spaces or punctuation.
                             return "N" + std::to_string(info.param.orbits) + "Pulling" +
                                    std::to_string(info.param.pulling);
                         });

TEST_F(PlayerTest, OneSatelliteReachesTheSteadySpeedOfForceOverMassAndDrag) {
    Make(1);  // own satellite at 0.25: straight up
    scene.selectables[0]->Select();
    Engine::RunSeconds(10);
    // Force 15 on mass 1.5 with drag 1.125: v = 15 / (1.5 * 1.125).
    const float steady = 15.0f / (1.5f * 1.125f);
    const Vec2 v = Velocity();
    EXPECT_NEAR(v.Length(), steady, steady * 0.01f);
    EXPECT_NEAR(v.AngleDeg(), 90, 6);
    // At about 8.9 units per second, ten seconds would cover 89 units. Building up the speed costs
    // roughly 8 of them, so 60 leaves ample room.
    EXPECT_GT(player->transform().Position().y, 60);
}

TEST_F(PlayerTest, DeathPositionFreezesWhenTheAttemptEnds) {
    Make(1);
    scene.selectables[0]->Select();
    Engine::RunSeconds(1);
    // Ends the attempt without calling OnLose, so the satellite keeps pulling and the body keeps
    // flying.
    player->isFinished = true;
    Engine::RunFrames(2);
    const Vec2 frozen = player->deathPosition;
    Engine::RunSeconds(1);
    EXPECT_EQ(player->deathPosition, frozen);
    // Shows that the player really moved on during that second; otherwise an unchanged death
    // position would prove nothing.
    EXPECT_GT(player->transform().Position().y, frozen.y + 1);
}

TEST_F(PlayerTest, ForwardProbeRaisesAndClearsTheSignal) {
    Make(1);
    engine::Object* rock = engine::Object::Create("Rock");
    // Straight above the player, in the direction in which the only satellite pulls from its phase
    // 0.25. With radius 1 the near edge is at y = 11.
    rock->transform().SetPosition({0, 12});
    rock->AddComponent<engine::CircleCollider2D>(1.0f);
    player->CanDetectForward = true;
    std::vector<bool> signals;
    ForwardObstacles::Listener.Add([&](bool b) { signals.push_back(b); });
    scene.selectables[0]->Select();
    Engine::RunFrames(6);
    EXPECT_EQ(player->totalHit, 1);
    EXPECT_EQ(player->ClosestColliders[0], rock->GetComponent<engine::CircleCollider2D>());
    scene.selectables[0]->Deselect();
    Engine::RunFrames(3);
    // The rock is ahead for several frames, yet true is sent once, and the release sends a single
    // false.
    EXPECT_EQ(signals, (std::vector<bool>{true, false}));
}

TEST_F(PlayerTest, LossPlaysHitThenLoseKillsEverythingAndShowsTheDeath) {
    play_test::SoundRig sounds;
    Make(2, {0.25f, 0.75f});
    sounds.Event(EventName::OnHit, "hit");
    sounds.Event(EventName::OnLose, "lose");
    auto* probe = engine::Object::Create("Probe", scene.player->transform())->AddComponent<OrbitDetection>();
    // The probe was added after the player had collected its parts, so it has to collect again
    // before it knows the probe.
    player->CollectOrbits();
    probe->_isDetected = true;
    probe->_point = {1, 2};
    int losses = 0;
    player->onLose.Add([&] { ++losses; });

    scene.selectables[1]->Select();
    Engine::RunFrames(2);
    const float t0 = Now();
    // Set before the call, so OnLose runs on an attempt that is already over.
    player->isFinished = true;
    player->OnLose();
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(probe->_isDetected);
    EXPECT_EQ(probe->_point, Vec2{});
    EXPECT_FALSE(scene.sats[1]->isPulling);  // released at once
    Engine::RunFrames(2);
    EXPECT_EQ(player->pushCount, 0);

    // Covers the whole sequence, counted from the call: hit sound at once, centre dying at 0.1 s,
    // death effect at 0.7 s, lose sound at 0.9 s. By its end the satellites have switched
    // themselves off too.
    Engine::RunSeconds(1.2f);
    ASSERT_EQ(sounds.Played(), (std::vector<std::string>{"hit", "lose"}));
    EXPECT_NEAR(sounds.TimesOf("hit")[0], t0, 1e-6f);
    EXPECT_NEAR(sounds.TimesOf("lose")[0] - t0, 0.9f, kFrame + 1e-4f);
    ASSERT_EQ(death->plays.size(), 1u);
    EXPECT_NEAR(death->plays[0] - t0, 0.7f, kFrame + 1e-4f);
    auto dies = scene.log->TimesOf("centre dies");
    ASSERT_EQ(dies.size(), 1u);
    EXPECT_NEAR(dies[0] - t0, 0.1f, kFrame + 1e-4f);
    for (Orbitor* s : scene.sats) EXPECT_FALSE(s->gameObject().ActiveSelf());
}

TEST_F(PlayerTest, LossWithoutSoundsOrWithSoundsOffStillProceeds) {
    play_test::SoundRig sounds;
    Make(1);
    sounds.Event(EventName::OnHit, "hit");  // no lose sound: both are skipped
    int losses = 0;
    player->onLose.Add([&] { ++losses; });
    player->OnLose();
    Engine::RunSeconds(1);
    // The callback and the death effect must not depend on the sounds, so both are still expected
    // here.
    EXPECT_TRUE(sounds.Played().empty());
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(death->plays.size(), 1u);

    sounds.Event(EventName::OnWin, "win");
    // This setting is shared and outlives the call, so it is switched on again further down.
    // Winning must still notify its listeners while sounds are off.
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    int wins = 0;
    player->onWin.Add([&] { ++wins; });
    player->OnWin();
    EXPECT_TRUE(sounds.Played().empty());
    EXPECT_EQ(wins, 1);
    ZelkoraAddOns::Database::SetHasSoundEffect(true);
    player->OnWin();
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"win"});
}

TEST_F(PlayerTest, OpeningSequenceOfOneSatellite) {
    Make(1);
    const float t0 = Now();
    player->FadeInAllAndStart();
    // The satellite turns idle when it starts orbiting, which is the last step of the opening, so
    // this moment measures the full 3.5 s.
    Engine::RunUntil([&] { return scene.sats[0]->isIdle; }, 5);
    EXPECT_NEAR(Now() - t0, 3.5f, kFrame + 1e-4f);
    EXPECT_EQ(scene.log->TimesOf("centre slowly").size(), 1u);
    auto orbit = scene.log->TimesOf("orbit 0");
    auto line = scene.log->TimesOf("line 0");
    ASSERT_EQ(orbit.size(), 1u);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(orbit[0] - t0, 1.0f, kFrame + 1e-4f);
    // The line comes after more than one wait, and each wait can end up to a frame late, hence two
    // frames of slack.
    EXPECT_NEAR(line[0] - t0, 2.4f, 2 * kFrame + 1e-4f);
}

TEST_F(PlayerTest, OpeningSequenceOfFiveSatellites) {
    Make(5);
    const float t0 = Now();
    player->FadeInAllAndStart();
    Engine::RunSeconds(6);
    // The own orbit appears first, the others follow from 2.2 s in steps of 0.2 s. The lines wait
    // until all orbits are shown and then come 0.1 s apart, starting at 4.0 s.
    const float orbits[] = {1.0f, 2.2f, 2.4f, 2.6f, 2.8f};
    const float lines[] = {4.0f, 4.1f, 4.2f, 4.3f, 4.4f};
    for (int k = 0; k < 5; ++k) {
        auto o = scene.log->TimesOf("orbit " + std::to_string(k));
        auto l = scene.log->TimesOf("line " + std::to_string(k));
        ASSERT_EQ(o.size(), 1u) << k;
        ASSERT_EQ(l.size(), 1u) << k;
        EXPECT_NEAR(o[0] - t0, orbits[k], 2 * kFrame + 1e-4f) << k;
        EXPECT_NEAR(l[0] - t0, lines[k], 2 * kFrame + 1e-4f) << k;
    }
    for (Orbitor* s : scene.sats) EXPECT_TRUE(s->isIdle);
}

TEST_F(PlayerTest, OtherOrbitsFadeInStepByStep) {
    Make(4);
    for (bool wait : {true, false}) {
        // Both rounds log the same names, so without clearing, the second would find two entries
        // for each orbit.
        scene.log->calls.clear();
        const float t0 = Now();
        player->ShowOtherOrbits(wait);
        Engine::RunSeconds(5);
        for (int k = 1; k <= 3; ++k) {
            auto o = scene.log->TimesOf("orbit " + std::to_string(k));
            auto l = scene.log->TimesOf("line " + std::to_string(k));
            ASSERT_EQ(o.size(), 1u);
            ASSERT_EQ(l.size(), 1u);
            EXPECT_NEAR(o[0] - t0, 0.75f * (k - 1), kFrame + 1e-4f);
            // The line follows its orbit after 3 s when waiting and after 1 s otherwise. The
            // latest one is satellite 3 with waiting, at 1.5 + 3 = 4.5 s, which is still inside
            // the 5 s run.
            EXPECT_NEAR(l[0] - t0, 0.75f * (k - 1) + (wait ? 3 : 1), kFrame + 1e-4f);
        }
    }
}

TEST_F(PlayerTest, FreezeOthersAffectsOnlyTheFirstOther) {
    Make(3);
    player->StartOthersOrbiting();
    Engine::RunSeconds(1.5f);
    player->FreezeOthersRotation(0.4f);
    EXPECT_TRUE(scene.sats[1]->isFreezed);
    EXPECT_FALSE(scene.sats[2]->isFreezed);
    // A stopped satellite is no longer idle, so this shows that the second of the others goes on
    // orbiting.
    EXPECT_TRUE(scene.sats[2]->isIdle);
}

TEST_F(PlayerTest, PausedSatelliteStillReturnsOnReleaseAndWalksOnlyAfterResume) {
    Make(2, {0.25f, 0.5f});
    player->StartOthersOrbiting();
    Engine::RunSeconds(1.5f);
    Orbitor* sat = scene.sats[1];
    scene.selectables[1]->Select();
    Engine::RunSeconds(0.5f);
    player->PauseAll();
    // Released while paused: the pause holds back the walk along the path, but the 0.1 s return to
    // the last position has to run all the same.
    scene.selectables[1]->Deselect();
    Engine::RunSeconds(0.1f + 2 * kFrame);
    EXPECT_LT(Vec3::Distance(sat->transform().LocalPosition(), sat->LastPosition), 1e-3f);
    // Remembered after the return has ended, so the next second compares a satellite that should
    // stand still, and the one after the resume a satellite that should walk.
    const Vec3 rest = sat->transform().Position();
    Engine::RunSeconds(1);
    EXPECT_LT(Vec3::Distance(sat->transform().Position(), rest), 1e-4f);
    player->ResumeAll();
    Engine::RunSeconds(1);
    EXPECT_GT(Vec3::Distance(sat->transform().Position(), rest), 0.1f);
}

TEST_F(PlayerTest, ReviveBringsEverythingBackAndResumes) {
    Make(2, {0.25f, 0.5f});
    player->StartMeOrbiting();
    player->StartOthersOrbiting();
    Engine::RunSeconds(1.5f);
    player->StopAndKillOrbits(true);
    // Time enough for the satellites to finish dying; a switched-off object is the state from
    // which the revival has to recover.
    Engine::RunSeconds(1);
    for (Orbitor* s : scene.sats) EXPECT_FALSE(s->gameObject().ActiveSelf());
    player->ReviveAll();
    EXPECT_EQ(scene.log->TimesOf("centre revives").size(), 1u);
    for (Orbitor* s : scene.sats) {
        EXPECT_TRUE(s->gameObject().ActiveSelf());
        EXPECT_TRUE(s->isIdle);
        EXPECT_EQ(s->transform().LocalScale(), (Vec3{1, 1, 1}));
    }
    // Stopping puts the walker under manual control. False means that it moves along its path by
    // itself again.
    EXPECT_FALSE(scene.sats[1]->walker->modifyManuel);
}

// The whole loop headless: a touch selects the satellite through the touch selector, the
// centre flies its way, the release lets it coast to a stop with the satellite back on
// its path.
TEST_F(PlayerTest, TouchPullsTheCentreAndReleaseReturnsTheSatellite) {
    engine::Object* cam = engine::Object::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    engine::Object::Create("Selector")->AddComponent<engine::TouchSelector>();
    Make(1);
    Orbitor* sat = scene.sats[0];
    // A finger is given in screen points, so the satellite's world position is projected through
    // the same camera that the touch selector is meant to use.
    const Vec2 onScreen = camera->WorldToScreenPoint(sat->transform().Position()).xy();
    engine::Input::PressFinger(1, onScreen);
    Engine::RunFrames(2);
    ASSERT_TRUE(sat->isPulling);

    Engine::RunSeconds(3);
    const Vec2 v = Velocity();
    EXPECT_NEAR(v.AngleDeg(), 90, 6);
    // v(t) = v_steady (1 - e^(-drag t)) after 3 s: about 8.6.
    EXPECT_GT(v.Length(), 8.0f);
    EXPECT_LT(v.Length(), 8.9f);

    engine::Input::ReleaseFinger(1);
    Engine::RunFrames(2);
    EXPECT_FALSE(sat->isPulling);
    // Coasting with a drag of 1.125 for 5 s leaves about 0.4 percent of the speed, roughly 0.03,
    // well below the limit.
    Engine::RunSeconds(5);
    EXPECT_LT(Velocity().Length(), 0.1f);
    const Vec3 c = scene.centre->Position();
    // Measured from the centre and not from the origin, because the player has flown a long way by
    // now. The radius must be the resting 3 again.
    EXPECT_NEAR(Vec2::Distance(sat->transform().Position().xy(), c.xy()), 3, 0.05f);
    EXPECT_EQ(sat->walker->spline, scene.generator->_shortSpline);
}

}  // namespace

namespace {

TEST_F(PlayerTest, SetTargetPointsTheOwnSatelliteAndTheRegistryAtIt) {
    Make(2);
    engine::Object* waypoint = engine::Object::Create("Waypoint 3");
    player->SetTarget(&waypoint->transform());
    EXPECT_EQ(scene.sats[0]->TargetZone.Get(), waypoint);
    // The other satellites walk a fixed route and get no target.
    EXPECT_FALSE(scene.sats[1]->TargetZone);
    EXPECT_EQ(Gaming::ActiveTargetTransform(), &waypoint->transform());
}

TEST_F(PlayerTest, OneKillEffectIsPlacedColouredAndPlayed) {
    // Records the colour as well, so the test can tell that the effect was tinted and not only
    // played.
    class ColourParticles : public RecordingParticles {
    public:
        engine::Color color;
        void SetMainColor(engine::Color c) override { color = c; }
    };
    Make(1);
    auto* fx = engine::Object::Create("OneKill")->AddComponent<ColourParticles>();
    player->OneKillAnim = fx;
    player->OneKillEffect({3, 4}, engine::Color{1, 0, 0, 1});
    EXPECT_EQ(fx->transform().Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(fx->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(fx->plays.size(), 1u);
    player->ImpactAnim = {};
    player->ImpactEffect({1, 1, 0}, 45, engine::Color{0, 1, 0, 1});  // no impact effect: nothing
}

TEST_F(PlayerTest, ProbeReportsTheFirstContactButNotTheFairysWaypoints) {
    Make(1);
    auto* probe = engine::Object::Create("Probe", scene.player->transform())->AddComponent<OrbitDetection>();
    probe->transform().SetLocalPosition({10, 0, 0});
    player->CollectOrbits();
    engine::Object* waypoint = engine::Object::Create("Waypoint");
    // With radius 0.5 the waypoint spans x from 10 to 11 and its edge touches the probe at 10, so
    // it is ignored for what it is and not for its distance.
    waypoint->transform().SetPosition({10.5f, 0});
    waypoint->AddComponent<engine::CircleCollider2D>(0.5f)->SetIsTrigger(true);
    Engine::RunFrames(2);
    EXPECT_FALSE(probe->GetPoint().isDetected);
    EXPECT_EQ(player->GetContactPoint(), Vec2{});

    // Removed first, so that the next result can only come from the wall.
    engine::Object::Destroy(waypoint);
    engine::Object* wall = engine::Object::Create("Wall");
    // The wall's near edge is at x = 10.5, half a unit from the probe's middle, so the probe has
    // to reach at least that far.
    wall->transform().SetPosition({11.5f, 0});
    wall->AddComponent<engine::CircleCollider2D>(1.0f);
    Engine::RunFrames(2);
    const Detection2D hit = probe->GetPoint();
    EXPECT_TRUE(hit.isDetected);
    EXPECT_TRUE(probe->_isDetected);
    EXPECT_NE(hit.point, Vec2{});
    // GetPoint stores the contact in the probe besides returning it, and the player passes on the
    // same point. Reset clears the stored contact.
    EXPECT_EQ(player->GetContactPoint(), hit.point);
    probe->Reset();
    EXPECT_FALSE(probe->_isDetected);
    EXPECT_EQ(probe->_point, Vec2{});
}

}  // namespace
