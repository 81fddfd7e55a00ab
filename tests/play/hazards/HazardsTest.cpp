/*
 * Exercises lava, bombs, black holes and traps on the contact rig, with real physics steps and
 * engine time but no level scene. A typical test makes the player, builds the hazards, starts
 * counting losses, goes live, moves something into contact and steps. Results are read from the
 * player's state, the loss counter, the recorded effect plays and the haptics. The player must
 * exist before Build() and Count(), since one passes on its satellites and the other subscribes to
 * its event.
 */
#include <set>
#include <string>
#include <vector>

#include <cmath>
#include "../contacts/ContactRig.h"
#include "core/registry/Gaming.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/spawner/ObjectSpawner.h"
#include "engine/tween/Tween.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "play/contacts/CollisionDetection.h"
#include "play/contacts/ContactRules.h"
#include "play/flow/PlayHooks.h"
#include "play/hazards/BlackHoleController.h"
#include "play/hazards/BombController.h"
#include "play/hazards/LavaController.h"
#include "play/hazards/LavaDetection.h"
#include "play/hazards/RingMesh.h"
#include "play/hazards/TrapControll.h"
#include "play/player/Orbitor.h"
#include "play/scenes/HazardBuilder.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::HapticPattern;
using engine::Object;
using engine::SpawnMode;
using engine::Vec2;
using engine::Vec3;

namespace {

// Spawns are noticed on frame boundaries, so a measured gap may differ from the drawn one by about
// a frame.
constexpr float kFrame = engine::Time::kDefaultFrameTime;

class Hazards : public play_test::ContactTest {
protected:
    void TearDown() override {
        // The hooks are static and would carry over into the next test, so they are cleared before
        // the rig goes away.
        PlayHooks::Reset();
        play_test::ContactTest::TearDown();
    }
    void Count() {
        // Counts only losses raised after this call. The handler captures the fixture, and a
        // second call in one test would count each loss twice.
        player->onLose.Add([this] { ++losses; });
    }
    int Failures() const {
        int n = 0;
        // The comparison adds 1 for each failure haptic, which lets a test tell one reported loss
        // from two.
        for (HapticPattern q : haptics->Played()) n += q == HapticPattern::Failure;
        return n;
    }
    // The hazards of `level` under a fresh environment far from the player.
    HazardBuilder::Parts Build(const LevelData& level) {
        // Kept in the fixture because the bombs' idle hook is later called with this same
        // environment.
        env = Object::Create("Enviroment");
        return HazardBuilder::Build(*env, level, {}, scene.sats);
    }
    Object* LavaObject() {
        Object* o = Object::Create("LavaObject");
        o->SetTag(HazardBuilder::kLavaTag);
        // Parked far from the rig so that it touches nothing until a test moves it onto a
        // satellite. Contact is recognised by the tag and reported through the trigger.
        o->transform().SetPosition({60, 60});
        o->AddComponent<engine::CircleCollider2D>(0.3f)->SetIsTrigger(true);
        return o;
    }
    void PutPlayerAt(Vec2 p) { scene.player->transform().SetPosition({p.x, p.y, 0}); }

    Object* env = nullptr;
    int losses = 0;
};

// ---------------------------------------------------------------- lava

TEST_F(Hazards, LavaCycleRunsItsSceneModeThenPausesAndSpawnsAtRandomGapsOverAndOver) {
    // A fixed seed makes the random gaps, and with them the spawn count, repeatable.
    engine::Random::InitState(11);
    Object* o = Object::Create("Lava");
    auto* spawner = o->AddComponent<engine::ObjectSpawner>(SpawnMode::FixedInterval);
    spawner->minGap = 1;  // the scene's own setting for the first period
    std::vector<float> spawns;
    spawner->makeObject = [](engine::ObjectSpawner& s) { return Object::Create("Drop", s.transform()); };
    spawner->onSpawn = [&](Object&) { spawns.push_back(Now()); };
    auto* lava = o->AddComponent<LavaController>();
    lava->ultimateSpawner = spawner;

    struct Probe {
        float at;
        SpawnMode mode;
    };
    // The probes sit 0.1 s on either side of each switch: work until 5 s, pause until 10 s, random
    // gaps until 15 s, pause until 20 s, then work again. They must stay in ascending order, as
    // time only runs forward.
    const Probe probes[] = {{4.9f, SpawnMode::FixedInterval}, {5.1f, SpawnMode::Input},       {9.9f, SpawnMode::Input},
                            {10.1f, SpawnMode::RandomGaps},   {14.9f, SpawnMode::RandomGaps}, {15.1f, SpawnMode::Input},
                            {20.1f, SpawnMode::RandomGaps}};
    for (const Probe& p : probes) {
        Engine::RunUntil([&] { return Now() >= p.at; }, 30);
        EXPECT_EQ(spawner->Mode(), p.mode) << "at " << p.at;
    }
    // The cycle has replaced the gap of 1 set above with its own range.
    EXPECT_FLOAT_EQ(spawner->minGap, LavaController::kMinGap);
    EXPECT_FLOAT_EQ(spawner->maxGap, LavaController::kMaxGap);
    // Nothing spawns during a pause; the work periods spawn at gaps within the range.
    for (float t : spawns) EXPECT_FALSE(t > 5.05f && t < 10.0f) << t;
    int inSecond = 0;
    for (size_t i = 1; i < spawns.size(); ++i) {
        // Keeps only pairs lying wholly inside the second work period, so the long gap across a
        // pause is not measured against the range.
        if (spawns[i - 1] < 10.5f || spawns[i] > 14.9f) continue;
        ++inSecond;
        EXPECT_GE(spawns[i] - spawns[i - 1], LavaController::kMinGap - kFrame);
        EXPECT_LE(spawns[i] - spawns[i - 1], LavaController::kMaxGap + kFrame);
    }
    // Guards against the loop above passing because it compared next to nothing.
    EXPECT_GT(inSecond, 8);
}

TEST_F(Hazards, LavaCycleEndsWithItsObject) {
    Object* o = Object::Create("Lava");
    auto* spawner = o->AddComponent<engine::ObjectSpawner>(SpawnMode::RandomGaps);
    o->AddComponent<LavaController>()->ultimateSpawner = spawner;
    Engine::RunSeconds(1);
    // Shows that the timeline was running, so that the zero after the destruction means something.
    EXPECT_GT(engine::Tween::ActiveCount(), 0);
    Object::Destroy(o);
    Engine::RunSeconds(6);  // the pause would have begun at 5 s
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(Hazards, LavaTakesAnOtherSatelliteAndItsEffectPlaysAtTheLava) {
    MakePlayer(3);
    Build({});
    Count();
    GoLive();
    Object* lava = LavaObject();
    // A handle turns false once its object is destroyed, whereas a raw pointer could not be tested
    // afterwards.
    const engine::Handle<Orbitor> touched(scene.sats[1]);
    // The offset of 0.4 still touches the satellite but is far above the tolerance of 0.001, so
    // the checks can tell an effect played at the lava from one played at the satellite.
    const Vec3 at = scene.sats[1]->transform().Position() + Vec3{0.4f, 0, 0};
    lava->transform().SetPosition(at);
    Step();
    EXPECT_FALSE(player->isFinished);
    EXPECT_EQ(losses, 0);
    ASSERT_EQ(oneKill->plays.size(), 1u);
    EXPECT_NEAR(oneKill->plays[0].position.x, at.x, 1e-3f);
    EXPECT_NEAR(oneKill->plays[0].position.y, at.y, 1e-3f);
    EXPECT_FALSE(touched);  // its orbit object was destroyed
}

// The parameter is the number of satellites. Satellite 0 is the player's own among three, and the
// last one left when there is just one.
class LavaLethal : public Hazards, public ::testing::WithParamInterface<int> {};

TEST_P(LavaLethal, OnTheOwnOrTheLastSatelliteEndsTheAttempt) {
    MakePlayer(GetParam());
    Build({});
    Count();
    GoLive();
    LavaObject()->transform().SetPosition(scene.sats[0]->transform().Position());
    Step();
    EXPECT_TRUE(player->isFinished);
    EXPECT_EQ(losses, 1);
    // A lethal touch ends the whole attempt, so the effect for losing a single satellite must not
    // play.
    EXPECT_TRUE(oneKill->plays.empty());
}

INSTANTIATE_TEST_SUITE_P(OwnOfThreeAndLastOfOne, LavaLethal, ::testing::Values(3, 1));

TEST_F(Hazards, ASatelliteTouchingTwoLavaObjectsInOneStepIsLostOnce) {
    MakePlayer(3);
    Build({});
    Count();
    GoLive();
    const Vec3 at = scene.sats[2]->transform().Position();
    LavaObject()->transform().SetPosition(at);
    // Both triggers overlap the satellite within the same physics step, so two contacts arrive for
    // one satellite.
    LavaObject()->transform().SetPosition(at + Vec3{0.2f, 0, 0});
    Step();
    EXPECT_EQ(oneKill->plays.size(), 1u);
    EXPECT_EQ(Failures(), 1);
    EXPECT_FALSE(player->isFinished);
}

TEST_F(Hazards, ASatelliteTouchingLavaAndAnObstacleInOneStepIsLostOnce) {
    MakePlayer(3);
    Build({});
    auto* rock = Obstacle<CollisionDetection>();
    Count();
    GoLive();
    const Vec3 at = scene.sats[1]->transform().Position();
    LavaObject()->transform().SetPosition(at);
    MoveOnto(*rock, at);
    Step();
    EXPECT_EQ(oneKill->plays.size(), 1u);
    EXPECT_EQ(Failures(), 1);
    EXPECT_FALSE(player->isFinished);
    // Gives the loss time to be carried through before counting: three satellites become two, and
    // a double loss would leave one.
    Engine::RunSeconds(0.5f);
    EXPECT_EQ(player->orbitCount, 2);
}

TEST_F(Hazards, LavaDoesNothingWhileNoAttemptIsLive) {
    MakePlayer(3);
    Build({});
    Count();
    // Leaves isFinished true whichever value it had; the assignment runs only if the flag was
    // false. GoLive() is deliberately not called in this test.
    ASSERT_TRUE(player->isFinished || (player->isFinished = true));
    LavaObject()->transform().SetPosition(scene.sats[1]->transform().Position());
    Step();
    EXPECT_TRUE(oneKill->plays.empty());
    EXPECT_EQ(losses, 0);
}

// ---------------------------------------------------------------- bombs

class Bombs : public Hazards {
protected:
    // Puts one bomb at (30, 0), away from the player, and brings it to its idle look before the
    // attempt goes live. The idle hook is available only after the build, and the player is moved
    // into reach by each test itself.
    void Make(float radius = 10) {
        MakePlayer(3);
        LevelData level;
        BombData b;
        b.position = {30, 0};
        b.radius = radius;
        level.bombs.push_back(b);
        // at() throws if the builder returned no bomb, instead of handing out a bad pointer.
        bomb = Build(level).bombs.at(0);
        Step();
        ASSERT_TRUE(PlayHooks::StartBombsIdle);
        PlayHooks::StartBombsIdle(*env);
        Count();
        GoLive();
    }
    // Runs until `t` seconds after `t0`, noting every counter text that shows.
    void RunTo(float t0, float t) {
        Engine::RunUntil(
            [&] {
                // The predicate runs repeatedly while time passes, so it doubles as a recorder. A
                // text is stored only when it differs from the previous one, which reduces many
                // frames of "3" to one entry. Later calls extend the same list.
                const std::string s = bomb->CounterText();
                if (texts.empty() || texts.back() != s) texts.push_back(s);
                return Now() >= t0 + t;
            },
            30);
    }
    BombController* bomb = nullptr;
    std::vector<std::string> texts;
};

TEST_F(Bombs, IdleLookSetsTheReachToHalfTheRadiusAndTheRingNegative) {
    Make(8);
    // A radius of 8 gives a reach of 4 and a ring radius of -4; the default of 10 used elsewhere
    // gives a reach of 5.
    EXPECT_FLOAT_EQ(bomb->activationCollider->Radius(), 4);
    EXPECT_FLOAT_EQ(bomb->ringMesh->radius, -4);
    EXPECT_TRUE(bomb->highLight->ActiveSelf());
    EXPECT_FALSE(bomb->bombMain->ActiveSelf());
    // Circle and fill share one material of this bomb's own.
    EXPECT_EQ(bomb->circleMesh->SharedMaterial(), bomb->highLightSprite->SharedMaterial());
    EXPECT_FLOAT_EQ(bomb->highLightSprite->SharedMaterial()->GetFloat("_Cutoff"), 0);
}

TEST_F(Bombs, CountsThreeTwoOneNeverZeroAndKillsTheCentreStillInsideAtEightSeconds) {
    Make();
    PutPlayerAt({30, 0});
    Step(1);
    // Time zero for the test is the end of the step in which the bomb was triggered. The margins
    // of 0.1 s around the kill check absorb that small offset.
    const float t0 = Now();
    ASSERT_TRUE(bomb->isTriggered);
    RunTo(t0, 1.4f);
    // The fill starts at a cutoff of 0 and must have moved visibly by now.
    EXPECT_GT(bomb->highLightSprite->SharedMaterial()->GetFloat("_Cutoff"), 0.1f);
    RunTo(t0, 7.9f);
    EXPECT_EQ(losses, 0);
    // The explosion is already showing just before 8 s although nobody has lost yet: the look and
    // the kill check are separate moments.
    EXPECT_TRUE(bomb->explosion->ActiveSelf());
    RunTo(t0, 8.1f);
    EXPECT_EQ(losses, 1);
    // The empty entries are the text before and after the countdown. A "0" shown even for one
    // sampled frame would add an entry and fail.
    EXPECT_EQ(texts, (std::vector<std::string>{"", "3", "2", "1", ""}));
}

TEST_F(Bombs, EscapingBeforeTheKillCheckSurvives) {
    Make();
    PutPlayerAt({30, 0});
    Step(1);
    const float t0 = Now();
    RunTo(t0, 4);
    // Leaves halfway through the countdown, which keeps running; only CanKill changes.
    PutPlayerAt({0, 0});
    RunTo(t0, 5);
    EXPECT_FALSE(bomb->CanKill);
    RunTo(t0, 8.5f);
    EXPECT_EQ(losses, 0);  // escaped
}

TEST_F(Bombs, ComingBackBeforeTheKillCheckIsDeadlyAgainAndDoesNotRestartTheCountdown) {
    Make();
    PutPlayerAt({30, 0});
    Step(1);
    const float t1 = Now();
    RunTo(t1, 3);
    PutPlayerAt({0, 0});
    RunTo(t1, 4);
    EXPECT_FALSE(bomb->CanKill);
    // One unit from the bomb's middle, well inside the reach of 5.
    PutPlayerAt({31, 0});
    RunTo(t1, 5);
    EXPECT_TRUE(bomb->CanKill);
    RunTo(t1, 7.9f);
    EXPECT_EQ(losses, 0);
    // Still measured from the first entry. A countdown restarted by the return at 4 s would not
    // kill until about 12 s, and its digits would appear twice in the texts.
    RunTo(t1, 8.2f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "3", "2", "1", ""}));
}

TEST_F(Bombs, ASatelliteDoesNotArmItAndABombArmsOnlyOnce) {
    Make();
    // Only a satellite inside: the centre stays out of the reach of 5.
    PutPlayerAt({30 - 5 - 2.5f, 0});
    Step(4);
    bool satelliteInside = false;
    // The centre stands at x = 22.5, 7.5 from the bomb and so 2.5 outside its reach. Whether a
    // satellite is within 5 depends on its angle at that moment, hence the condition around the
    // check.
    for (auto* s : scene.sats) satelliteInside |= (s->transform().Position().xy() - Vec2{30, 0}).Length() < 5;
    if (satelliteInside) {
        EXPECT_FALSE(bomb->isTriggered);
    }
    PutPlayerAt({30, 0});
    Step(1);
    ASSERT_TRUE(bomb->isTriggered);
    const float t0 = Now();
    RunTo(t0, 9);
    EXPECT_EQ(losses, 1);
    // A new attempt on the same level: the exploded bomb stays exploded and is harmless.
    player->isFinished = false;
    // Leaving for two steps makes the return a fresh entry into the trigger. The 10 s that follow
    // are longer than a full countdown of 8 s.
    PutPlayerAt({0, 0});
    Step(2);
    PutPlayerAt({30, 0});
    RunTo(Now(), 10);
    EXPECT_EQ(losses, 1);
}

TEST_F(Bombs, ATimelineOfABombWhoseSceneWentAwayCallsNothing) {
    Make();
    PutPlayerAt({30, 0});
    Step(1);
    const float t0 = Now();
    RunTo(t0, 3.5f);
    Object::Destroy(&bomb->gameObject());
    // The pointer is dead from here on. RunTo() reads the bomb's counter text, so plain
    // RunSeconds() is used, ending at about 9.5 s, past the kill check.
    bomb = nullptr;
    Engine::RunSeconds(6);
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(player->isFinished);
}

TEST_F(Bombs, AnAttemptThatEndedBeforeTheCheckIsLeftAlone) {
    Make();
    PutPlayerAt({30, 0});
    Step(1);
    const float t0 = Now();
    RunTo(t0, 5);
    // This call is the one loss expected. The kill check at 8 s finds the player inside but the
    // attempt over, and must not add a second.
    ContactRules::LoseAttempt(*player);
    RunTo(t0, 9);
    EXPECT_EQ(losses, 1);
}

// ---------------------------------------------------------------- black holes

TEST_F(Hazards, BlackHolePullGrowsTowardTheMiddleAndVanishesAtTheEdgeAndTheCentre) {
    Object* o = Object::Create("BlackHole");
    o->transform().SetPosition({5, 5});
    auto* hole = o->AddComponent<BlackHoleController>();
    struct Case {
        Vec2 satellite;
        Vec2 force;
    };
    const Case cases[] = {
        {{6, 5}, {-90, 0}},  // 1 unit out: PowerMultiply x (pullRadius - 1)
        {{5, 0}, {0, 50}},   // halfway: 10 x 5
        {{15, 5}, {0, 0}},   // at the edge
        {{25, 5}, {0, 0}},   // beyond it
        {{5, 5}, {0, 0}},    // at the very middle: no direction
    };
    for (const Case& c : cases) {
        // The force points from the satellite to the hole with strength 10 x (10 - distance). At
        // distance 1 that is 90 toward negative x; at distance 10 it is 0.
        const Vec2 f = hole->PullFor(c.satellite);
        EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.satellite.x << "," << c.satellite.y;
        EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.satellite.x << "," << c.satellite.y;
        // At distance 0 there is no direction to normalise, and a division by the length would
        // yield a NaN.
        EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y));
    }
    // Limits the third argument to the range of the first two: 12 becomes 10 and -1 becomes 0. The
    // name is legal because override is special in C++ only in certain positions.
    EXPECT_FLOAT_EQ(BlackHoleController::override(0, 10, 12), 10);
    EXPECT_FLOAT_EQ(BlackHoleController::override(0, 10, -1), 0);
}

TEST_F(Hazards, BlackHolePullsTheBodyWhileSatellitesAreInsideDuringAnAttempt) {
    MakePlayer(3);
    LevelData level;
    BlackHoleData b;
    b.position = {6, 0};
    level.blackHoles.push_back(b);
    BlackHoleController* hole = Build(level).blackHoles.at(0);
    EXPECT_FLOAT_EQ(hole->gameObject().GetComponent<engine::CircleCollider2D>()->Radius(), 10);
    // The same hole is tried first without an attempt and then with one, so the only difference is
    // the attempt being live. It lies at x = 6, so its pull shows as positive x velocity.
    player->isFinished = true;
    Step(3);
    EXPECT_NEAR(player->_rigidbody->Velocity().x, 0, 1e-4f);  // no attempt: no pull
    GoLive();
    Step(10);
    EXPECT_GT(player->_rigidbody->Velocity().x, 0.1f);
}

// ---------------------------------------------------------------- traps

TEST_F(Hazards, ATrapTurningThePositiveWayStartsMirroredAndTurnsEveryStep) {
    struct Case {
        float speed;
        bool turns;
        float scaleY;
    };
    // The third case separates the two settings: the mirroring follows the sign of the speed even
    // when the trap does not turn.
    for (const Case c : {Case{5, true, -1}, Case{-5, true, 1}, Case{5, false, -1}}) {
        Object* o = Object::Create("Trap");
        auto* trap = o->AddComponent<TrapControll>();
        trap->speed_rotation = c.speed;
        trap->rotationInStart = c.turns;
        // The fields are set before the first frame, in which the trap takes them up.
        Engine::RunFrames(1);
        EXPECT_FLOAT_EQ(o->transform().LocalScale().y, c.scaleY) << c.speed;
        const float before = o->transform().LocalRotation();
        engine::Engine::RunSeconds(engine::Time::FixedDeltaTime() * 10 + 1e-4f);
        const float turned = o->transform().LocalRotation() - before;
        if (c.turns) {
            // The speed is degrees per fixed step, so ten steps turn 50 or -50 degrees and the
            // ratio is 10 either way. The tolerance allows one step more or less, depending on
            // where the frames fall.
            EXPECT_NEAR(turned / c.speed, 10, 1.01f);
        } else {
            EXPECT_FLOAT_EQ(turned, 0);
        }
        Object::Destroy(o);
    }
}

}  // namespace
