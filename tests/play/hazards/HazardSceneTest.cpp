/*
 * Loads the shipped Level13 scene through the scene manager and checks what the builders made of
 * it, then checks that nothing outlives it. The first fixture loads the scene in SetUp, and its
 * test compares the live objects with counts read separately from the level file. The second loads
 * it inside the test, lets lava and bombs run, unloads the scene and looks for leftover timelines.
 * In both, RegisterLevelScenes() comes before the load by name.
 */
#include "../scenes/SceneFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/spawner/ObjectSpawner.h"
#include "engine/tween/Tween.h"
#include "play/flow/LevelController.h"
#include "play/hazards/BlackHoleController.h"
#include "play/hazards/BombController.h"
#include "play/hazards/LavaController.h"
#include "play/hazards/LavaDetection.h"
#include "play/hazards/TrapControll.h"
#include "play/levels/LevelFile.h"
#include "play/player/Orbitor.h"
#include "play/scenes/HazardBuilder.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/warnings/CollisionsAroundOrbits.h"
#include "play/warnings/LongObstacleDetection.h"
#include "play/warnings/ShortObstacleDetection.h"

using namespace ProjectNembra;
using engine::Object;

namespace {

// Starts the load and pumps the engine until the operation reports done, because progress needs
// running frames. The operation is returned whatever its outcome, so callers assert Succeeded()
// themselves.
engine::AsyncOperationPtr Load(const std::string& name) {
    auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    engine::Engine::RunUntil([&] { return op->IsDone(); }, 1.0f);
    return op;
}

// Level 13 carries every kind of hazard.
class HazardSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterLevelScenes();
        // A fatal failure here makes gtest skip the test body, so no test runs against a level
        // that did not load.
        ASSERT_TRUE(Load("Level13")->Succeeded()) << Joined(errors);
        engine::Engine::RunFrames(2);
    }
};

TEST_F(HazardSceneTest, EveryHazardOfTheFileIsBuiltOnItsLayerAndEverySatelliteFeelsLava) {
    LevelFile::Result file = LevelFile::Load("Level13");
    ASSERT_TRUE(file);
    // The expected counts come from the file, so editing the level does not break the test.
    // Passing true takes in inactive objects too.
    EXPECT_EQ(Object::FindObjectsOfType<LavaController>(true).size(), file.level->lava.size());
    EXPECT_EQ(Object::FindObjectsOfType<BombController>(true).size(), file.level->bombs.size());
    EXPECT_EQ(Object::FindObjectsOfType<BlackHoleController>(true).size(), file.level->blackHoles.size());
    EXPECT_EQ(Object::FindObjectsOfType<TrapControll>(true).size(), file.level->traps.size());
    for (BombController* b : Object::FindObjectsOfType<BombController>(true))
        EXPECT_EQ(b->gameObject().Layer(), HazardBuilder::kHazardLayer);
    for (BlackHoleController* b : Object::FindObjectsOfType<BlackHoleController>(true))
        EXPECT_EQ(b->gameObject().Layer(), HazardBuilder::kHazardLayer);
    for (Orbitor* sat : Object::FindObjectsOfType<Orbitor>(true)) {
        // LavaDetection is looked up on the object that carries the collider, not on the
        // satellite's root, while the two obstacle detections may sit anywhere below the
        // satellite.
        engine::Collider2D* hit = sat->gameObject().GetComponentInChildren<engine::Collider2D>(true);
        ASSERT_NE(hit, nullptr);
        LavaDetection* lava = hit->gameObject().GetComponent<LavaDetection>();
        ASSERT_NE(lava, nullptr);
        EXPECT_EQ(lava->_tag, HazardBuilder::kLavaTag);
        EXPECT_NE(sat->gameObject().GetComponentInChildren<LongObstacleDetection>(true), nullptr);
        EXPECT_NE(sat->gameObject().GetComponentInChildren<ShortObstacleDetection>(true), nullptr);
    }
    auto around = Object::FindObjectsOfType<CollisionsAroundOrbits>(true);
    // Fatal, because the next line indexes the first element.
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->ShortObstacleDetections.size(), Object::FindObjectsOfType<Orbitor>(true).size());
}

}  // namespace

namespace {

class HazardUnloadTest : public SceneTest {};

TEST_F(HazardUnloadTest, LavaAndBombTimelinesEndWithTheirLevelScene) {
    RegisterLevelScenes();
    ASSERT_TRUE(Load("Level13")->Succeeded()) << Joined(errors);
    LevelController* level = Object::FindObjectOfType<LevelController>();
    ASSERT_NE(level, nullptr);
    Object* env = level->Enviroment.Get();
    ASSERT_NE(env, nullptr);
    env->SetActive(true);  // as the play view does
    // Each bomb is put into its idle look and then sent straight into its countdown, without a
    // player having to enter its reach.
    for (BombController* b : Object::FindObjectsOfType<BombController>()) {
        b->StartIdle();
        b->StopIdleAndLoad();  // a countdown running when the scene goes
    }
    engine::Engine::RunSeconds(3);
    int spawned = 0;
    for (auto* s : Object::FindObjectsOfType<engine::ObjectSpawner>()) spawned += s->SpawnCount();
    // Proves that lava was really spawning before the unload; otherwise the checks at the end
    // could pass on a level that never started.
    EXPECT_GT(spawned, 0);
    auto op = engine::SceneManager::UnloadSceneAsync("Level13");
    engine::Engine::RunUntil([&] { return op->IsDone(); }, 1.0f);
    engine::Engine::RunSeconds(12);  // past every pause, work period and kill check
    EXPECT_TRUE(Object::FindObjectsOfType<LavaController>(true).empty());
    // The count covers the whole engine, so a single tween left by any object of the level fails
    // here.
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

}  // namespace
