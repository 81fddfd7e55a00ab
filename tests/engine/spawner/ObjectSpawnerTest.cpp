/*
 * Runs ObjectSpawner on engine frames and checks its timing, its modes and its reuse of objects.
 * The fixture builds a spawner whose makeObject supplies objects with a Spawnable, and whose
 * onSpawn adds the unscaled time to a shared list. Tests adjust the gaps after Make and before
 * running frames, then read the list or the spawner's counters. Tests that depend on chance seed
 * the engine's generator first.
 */
#include <vector>

#include "../EngineFixture.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Transform.h"
#include "engine/spawner/ObjectSpawner.h"

using engine::Engine;
using engine::Object;
using engine::ObjectSpawner;
using engine::Spawnable;
using engine::SpawnMode;

namespace {

class Spawner : public EngineTest {
protected:
    ObjectSpawner* Make(SpawnMode mode, float lifetime = 2, float scaleMin = 1, float scaleMax = 1) {
        Object* o = Object::Create("Spawner");
        auto* s = o->AddComponent<ObjectSpawner>(mode);
        // The settings are captured by copy because makeObject runs long after Make has returned
        // and its parameters are gone.
        s->makeObject = [=, this](ObjectSpawner& sp) {
            Object* made = Object::Create("Spawned", sp.transform());
            auto* settings = made->AddComponent<Spawnable>();
            settings->lifetime = lifetime;
            settings->scaleMin = scaleMin;
            settings->scaleMax = scaleMax;
            return made;
        };
        s->onSpawn = [this](Object&) { times.push_back(engine::Time::UnscaledTime()); };
        return s;
    }
    // The time of each spawn in order, timed or requested, so neighbouring entries give the gaps.
    std::vector<float> times;
};

TEST_F(Spawner, RandomGapsSpawnAtOnceThenWithinTheGapRange) {
    engine::Random::InitState(7);
    ObjectSpawner* s = Make(SpawnMode::RandomGaps);
    s->minGap = 0.05f;
    s->maxGap = 0.35f;
    Engine::RunSeconds(5);
    // Even if every gap were the longest, 0.35 s, 5 s would hold 14 of them, so more than 10
    // spawns are certain.
    ASSERT_GT(times.size(), 10u);
    EXPECT_LT(times.front(), 0.05f);  // first spawn time 0
    for (size_t i = 1; i < times.size(); ++i) {
        const float gap = times[i] - times[i - 1];
        // Spawns happen on frames, so a measured gap can differ a little from the one drawn; 0.02
        // s allows for that.
        EXPECT_GE(gap, 0.05f - 0.02f) << i;
        EXPECT_LE(gap, 0.35f + 0.02f) << i;
    }
}

TEST_F(Spawner, InputModeMakesNoTimedSpawnsAndTheCountdownResumesWhereItStopped) {
    ObjectSpawner* s = Make(SpawnMode::FixedInterval);
    s->firstSpawnTime = 1;
    s->minGap = 1;
    Engine::RunSeconds(0.5f);
    ASSERT_TRUE(s->CountdownSetUp());
    s->SetMode(SpawnMode::Input);
    // About half of the 1 s countdown is left here. Input mode must freeze it, so 0.6 s after
    // switching back is enough for one spawn; a restarted countdown would give none.
    const float left = s->Countdown();
    Engine::RunSeconds(3);
    EXPECT_TRUE(times.empty());
    EXPECT_FLOAT_EQ(s->Countdown(), left);
    s->SetMode(SpawnMode::FixedInterval);
    Engine::RunSeconds(0.6f);
    EXPECT_EQ(times.size(), 1u);
}

// Changing the mode later does not make up for the countdown that was skipped at the start, so
// RandomGaps spawns nothing by itself here.
TEST_F(Spawner, StartingInInputModeSetsNoCountdownUp) {
    ObjectSpawner* s = Make(SpawnMode::Input);
    Engine::RunSeconds(0.5f);
    s->SetMode(SpawnMode::RandomGaps);
    Engine::RunSeconds(2);
    EXPECT_FALSE(s->CountdownSetUp());
    EXPECT_TRUE(times.empty());
    EXPECT_NE(s->SpawnNow(), nullptr);  // its own key still spawns
    EXPECT_EQ(times.size(), 1u);
}

TEST_F(Spawner, SpawnedObjectsTakeARandomScaleAndSwitchOffAfterTheirLifetime) {
    engine::Random::InitState(3);
    ObjectSpawner* s = Make(SpawnMode::Input, 0.5f, 0.6f, 1.2f);
    Engine::RunFrames(1);
    Object* a = s->SpawnNow();
    ASSERT_NE(a, nullptr);
    const float scale = a->transform().LocalScale().x;
    EXPECT_GE(scale, 0.6f);
    EXPECT_LE(scale, 1.2f);
    EXPECT_EQ(s->ActiveCount(), 1);
    // The lifetime is 0.5 s: the object is still on after 0.4 s and off after 0.6 s.
    Engine::RunSeconds(0.4f);
    EXPECT_TRUE(a->ActiveSelf());
    Engine::RunSeconds(0.2f);
    EXPECT_FALSE(a->ActiveSelf());
    // A switched-off object is used again.
    EXPECT_EQ(s->SpawnNow(), a);
    EXPECT_TRUE(a->ActiveSelf());
}

// With no gap the next spawn is always due already, so a limit per frame has to end the loop. Ten
// frames of at most 16 spawns allow 160.
TEST_F(Spawner, AGapOfZeroSpawnsABoundedNumberPerFrame) {
    ObjectSpawner* s = Make(SpawnMode::RandomGaps, 0.1f);
    s->minGap = 0;
    s->maxGap = 0;
    Engine::RunFrames(10);
    EXPECT_GT(s->SpawnCount(), 0);
    EXPECT_LE(s->SpawnCount(), 10 * 16);
}

}  // namespace
