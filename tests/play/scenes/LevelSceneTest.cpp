// Level files turned into level scenes through the scene manager.
#include <filesystem>
#include <fstream>

#include "SceneFixture.h"
#include "core/registry/Gaming.h"
#include "engine/camera/Confiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/PathAnimator.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "kit/TestDataDir.h"
#include "play/contacts/CollisionDetection.h"
#include "play/contacts/CollisionFullDetection.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/effects/TweenAnimation.h"
#include "play/fairy/FairyController.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/flow/ChangeConfiner.h"
#include "play/flow/LevelController.h"
#include "play/levels/LevelFile.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"
#include "play/scenes/LevelSceneBuilder.h"
#include "play/scenes/ObstacleShade.h"
#include "themes/looks/ObstacleStyle.h"

using namespace ProjectNembra;
using engine::Object;
using engine::SceneManager;

namespace {

// Passing true asks for objects under switched-off parents as well. The counts need that, because
// a freshly loaded level can still have its environment inactive.
template <class T>
int CountOf() {
    return static_cast<int>(Object::FindObjectsOfType<T>(true).size());
}

// Loads a scene additively and runs until its load has completed.
engine::AsyncOperationPtr Load(const std::string& name) {
    // Additive mode leaves already loaded scenes in place, so a test can hold more than one level.
    // The wait stops after one second or when the operation is done, and a failed load counts as
    // done too. Callers therefore have to check Succeeded() on the returned operation.
    auto op = SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    engine::Engine::RunUntil([&] { return op->IsDone(); }, 1.0f);
    return op;
}

// Counterpart of Load. It runs one further frame after the operation completes, so callers that
// count leftovers look at a settled scene.
void Unload(const std::string& name) {
    auto op = SceneManager::UnloadSceneAsync(name);
    engine::Engine::RunUntil([&] { return op->IsDone(); }, 1.0f);
    engine::Engine::RunFrames(1);
}

class LevelSceneTest : public SceneTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The base fixture is set up first, then the level scenes are registered, since Load finds a
    // level by its scene name.
    void SetUp() override {
        SceneTest::SetUp();
        RegisterLevelScenes();
    }
};

// The expected numbers are read from the level file itself, so a level can gain or lose parts
// without an edit here. What is checked is that the builder turns the data into the same number of
// components.
TEST_P(LevelSceneTest, EveryShippedLevelBuildsWithItsCountsAndNoErrors) {
    const std::string name = GetParam();
    LevelFile::Result file = LevelFile::Load(name);
    ASSERT_TRUE(file) << name;
    const LevelData& level = *file.level;
    int obstacles = static_cast<int>(level.obstacles.size());
    int deadly = 0;
    // The flag adds 0 or 1, which makes this a count of the deadly obstacles. Those inside traps
    // are added in the next loop, because traps keep their own lists.
    for (const auto& o : level.obstacles) deadly += o.deadly;
    for (const auto& t : level.traps) {
        obstacles += static_cast<int>(t.obstacles.size());
        for (const auto& o : t.obstacles) deadly += o.deadly;
    }
    // The fairy is optional in the level data. A level without one must build no waypoints at all.
    const int waypoints = level.fairy ? static_cast<int>(level.fairy->waypoints.size()) : 0;

    auto op = Load(name);
    ASSERT_TRUE(op->Succeeded()) << Joined(errors);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(errors.empty()) << Joined(errors);

    // An obstacle carries one of two detectors: the full one if it is deadly, the plain one
    // otherwise. With 6 free obstacles, 1 of them deadly, and a trap of 4 with 2 deadly, the sum
    // must be 10 and the full detectors 3.
    EXPECT_EQ(CountOf<CollisionDetection>() + CountOf<CollisionFullDetection>(), obstacles);
    EXPECT_EQ(CountOf<CollisionFullDetection>(), deadly);
    EXPECT_EQ(CountOf<Orbitor>(), level.player.OrbitCount());
    EXPECT_EQ(CountOf<FairyWaypoint>(), waypoints);
    EXPECT_EQ(CountOf<TargetZoneDetection>(), 1);
    EXPECT_EQ(CountOf<LevelController>(), 1);
    EXPECT_EQ(CountOf<ChangeConfiner>(), static_cast<int>(level.ChangeConfiner.size()));

    // The player collected every satellite, one of them its own.
    PlayerController* player = Gaming::playerController.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->orbitCount, level.player.OrbitCount());
    int mine = 0;
    // The handle is tested before it is dereferenced, so an emptied entry adds 0. The whole
    // condition is evaluated before the addition and adds at most 1 per satellite.
    for (auto& h : player->orbitorList) mine += h.Get() && h.Get()->isMine;
    EXPECT_EQ(mine, 1);

    // The level attempt registered before the fairy measured its route: the segment from
    // the born position to waypoint 1 is in the fairy's table.
    ASSERT_TRUE(ActiveLevel::Has());
    LevelController* controller = ActiveLevel::controller.Get();
    EXPECT_EQ(controller->Level, level.Level);
    EXPECT_EQ(controller->LevelName, level.LevelName);
    if (level.fairy) {
        FairyController* fairy = Object::FindObjectOfType<FairyController>(true);
        ASSERT_NE(fairy, nullptr);
        EXPECT_EQ(static_cast<int>(fairy->waypoints.size()), waypoints);
        // Key 0 is the segment that starts at the born position. Three waypoints plus that start
        // make four points joined by three segments, so the table has as many entries as there are
        // waypoints.
        EXPECT_EQ(fairy->_Sum.count(0), 1u);
        EXPECT_EQ(fairy->_Sum.size(), static_cast<size_t>(waypoints));
    }

    // Unloading must take the level's objects with it and also clear the registered attempt, which
    // lives outside the scene's own objects.
    Unload(name);
    EXPECT_FALSE(SceneManager::IsLoaded(name));
    EXPECT_EQ(CountOf<Orbitor>(), 0);
    EXPECT_FALSE(ActiveLevel::Has());
}

// One test is generated per level name, with the name as its suffix. GoogleTest requires these
// suffixes to be unique and made of letters, digits and underscores, so a scene name with a space
// or dash would not work here.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelSceneTest, ::testing::ValuesIn(LevelSceneBuilder::LevelSceneNames()),
                         [](const auto& info) { return info.param; });

// The layout other components look up by name, tag and layer, on level 7 (the one with a
// confinement switch).
class LevelLayoutTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RegisterLevelScenes();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below can
        // rely on a loaded level.
        ASSERT_TRUE(Load("Level7")->Succeeded()) << Joined(errors);
        engine::Engine::RunFrames(2);
    }
};

TEST_F(LevelLayoutTest, PartsCarryTheTagsAndLayersTheDetectorsLookFor) {
    Object* player = Object::Find(LevelSceneBuilder::kPlayerName);
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<PlayerController>(), nullptr);
    Object* centre = Object::Find(LevelSceneBuilder::kCenterName);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->Tag(), "Center");
    EXPECT_NE(centre->GetComponent<engine::Collider2D>(), nullptr);

    for (Orbitor* sat : Object::FindObjectsOfType<Orbitor>(true)) {
        // satellite collider -> satellite -> orbit object with the look
        engine::Collider2D* hit = sat->gameObject().GetComponentInChildren<engine::Collider2D>(true);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject().Tag(), "Player");
        EXPECT_TRUE(hit->IsTrigger());
        // The collider has to sit directly under the satellite, not deeper. Code that receives the
        // collider can then reach the satellite through a single parent step.
        EXPECT_EQ(hit->transform().Parent(), &sat->transform());
        EXPECT_EQ(sat->Center, &centre->transform());
        // The player's own satellite has no path organizer and the ones still to be collected have
        // one. The two fields must agree in both directions.
        EXPECT_EQ(sat->isMine, sat->pathOrganizer == nullptr);
        EXPECT_NE(sat->VibrateAnim.Get(), nullptr);
    }
    for (CollisionDetection* o : Object::FindObjectsOfType<CollisionDetection>(true)) {
        EXPECT_EQ(o->gameObject().Tag(), "Obstacles");
        EXPECT_EQ(o->gameObject().Layer(), LevelSceneBuilder::kObstacleLayer);
        EXPECT_NE(o->gameObject().GetComponent<engine::Collider2D>(), nullptr);
    }
    for (FairyWaypoint* w : Object::FindObjectsOfType<FairyWaypoint>(true)) {
        EXPECT_EQ(w->gameObject().Name(), "Waypoint");
        ASSERT_NE(w->col.Get(), nullptr);
        EXPECT_TRUE(w->col->IsTrigger());
    }
}

TEST_F(LevelLayoutTest, TheLevelAttemptIsWiredToTheCameraRigAndThePlayer) {
    LevelController* c = ActiveLevel::controller.Get();
    ASSERT_NE(c, nullptr);
    // Handles that are dereferenced further down are asserted, so a missing one ends the test
    // instead of crashing it. The others are just expected, and the test goes on to report the
    // rest.
    ASSERT_NE(c->vcam.Get(), nullptr);
    ASSERT_NE(c->vcamDolly.Get(), nullptr);
    ASSERT_NE(c->dollyPath.Get(), nullptr);
    EXPECT_EQ(c->playerController.Get(), Gaming::playerController.Get());
    EXPECT_NE(c->targetGroup.Get(), nullptr);
    EXPECT_NE(c->Enviroment.Get(), nullptr);
    EXPECT_NE(c->FairyObj.Get(), nullptr);
    ASSERT_NE(c->playerBornPosition, nullptr);
    EXPECT_EQ(Gaming::touchSelector.Get(), c->touchSelector.Get());

    LevelFile::Result file = LevelFile::Load("Level7");
    ASSERT_TRUE(file);
    // Positions in the file are two-dimensional, so depth is left out of the comparison.
    EXPECT_EQ(c->playerBornPosition->Position().xy(), file.level->playerBornPosition);
    // The fly-through camera waits switched off on its path; the play camera is confined
    // to the first area and held in the menu view's framing.
    EXPECT_FALSE(c->vcamDolly->gameObject().ActiveSelf());
    EXPECT_EQ(c->dollyPath->Wps().size(), file.level->dollyPath.wps.size());
    EXPECT_FLOAT_EQ(c->dollyPath->Duration(), file.level->dollyPath.duration);
    auto* confiner = c->vcam->gameObject().GetComponent<engine::Confiner>();
    ASSERT_NE(confiner, nullptr);
    EXPECT_TRUE(confiner->HasShape());
    EXPECT_FLOAT_EQ(c->vcam->ScreenY(), 0.825f);
    EXPECT_FLOAT_EQ(c->vcam->OrthographicSize(), file.level->camera.orthographicSize);

    // The switch zone knows both areas of the file.
    auto zones = Object::FindObjectsOfType<ChangeConfiner>(true);
    // The size is asserted before zones[0] is read, and level 7 is expected to have exactly one
    // switch zone.
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->cameraConfiner.Get(), confiner);
    EXPECT_NE(zones[0]->from.Get(), nullptr);
    EXPECT_NE(zones[0]->to.Get(), nullptr);
    // Two equal areas would make crossing the zone change nothing, so being non-null is not
    // enough.
    EXPECT_NE(zones[0]->from.Get(), zones[0]->to.Get());
}

TEST_F(LevelLayoutTest, ATouchedSatellitesShakeEndsAtItsRestingSize) {
    Orbitor* sat = Object::FindObjectOfType<Orbitor>(true);
    ASSERT_NE(sat, nullptr);
    TweenAnimation* shake = sat->VibrateAnim.Get();
    ASSERT_NE(shake, nullptr);
    // The resting size is read before Play, while the scale is still untouched.
    const engine::Vec3 rest = shake->transform().LocalScale();
    shake->Play();
    // At 0.1 s the shake is under way and the satellite must be larger than at rest. At 0.6 s in
    // total it must have stopped and returned to within 0.0001 of its old scale; otherwise
    // repeated touches would add up to a lasting change in size.
    engine::Engine::RunSeconds(0.1f);
    EXPECT_GT(shake->transform().LocalScale().x, rest.x);
    engine::Engine::RunSeconds(0.5f);
    EXPECT_FALSE(shake->IsPlaying());
    EXPECT_NEAR(shake->transform().LocalScale().x, rest.x, 1e-4f);
}

TEST_F(LevelLayoutTest, PaintingTheShadeGroupColoursEachObstacleByItsShade) {
    ObstacleStyle* group = Object::FindObjectOfType<ObstacleStyle>(true);
    ASSERT_NE(group, nullptr);
    ObstacleColor shades;
    // The four reds are all different, so two swapped shades show up as a wrong colour.
    shades.DarkColor = {0.1f, 0, 0, 1};
    shades.MediumDarkColor = {0.3f, 0, 0, 1};
    shades.MediumLightColor = {0.6f, 0, 0, 1};
    shades.LightColor = {0.9f, 0, 0, 1};
    // Painted in the menu view (environment off), shown in the play view.
    LevelController* controller = ActiveLevel::controller.Get();
    ASSERT_NE(controller, nullptr);
    // Painting while the environment is off is the point of this test, so the starting state is
    // asserted rather than assumed.
    ASSERT_FALSE(controller->Enviroment->ActiveSelf());
    // Messages from loading are dropped, so that the next check sees just what Paint reports.
    errors.clear();
    group->Paint(shades);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    controller->Enviroment->SetActive(true);
    // The order matters, as an obstacle's shade is the index: 0 is the darkest and 3 the lightest.
    // An obstacle with shade 2 gets MediumLightColor, red 0.6, as its base.
    const engine::Color byShade[] = {shades.DarkColor, shades.MediumDarkColor, shades.MediumLightColor,
                                     shades.LightColor};
    LevelFile::Result file = LevelFile::Load("Level7");
    ASSERT_TRUE(file);
    std::vector<int> seen(4, 0);
    for (ObstacleShade* o : Object::FindObjectsOfType<ObstacleShade>(true)) {
        auto* outline = o->gameObject().GetComponent<engine::SpriteShapeRenderer>();
        ASSERT_NE(outline, nullptr);
        // Both bounds are asserted because shade indexes byShade and seen below.
        ASSERT_GE(o->shade, 0);
        ASSERT_LE(o->shade, 3);
        // An obstacle may alter its shade's colour through ColorFor, so the outline is compared
        // with that result and not with the plain palette entry.
        EXPECT_EQ(outline->GetColor(), o->ColorFor(byShade[o->shade])) << o->gameObject().Name();
        ++seen[static_cast<size_t>(o->shade)];
    }
    // The colour check uses the shade stored on the obstacle and would not notice a wrongly copied
    // one. Comparing the tallies does: file shades 0, 0 and 3 must give 2, 0, 0, 1 in the scene as
    // well.
    std::vector<int> want(4, 0);
    for (const auto& d : file.level->obstacles) ++want[static_cast<size_t>(d.shade)];
    for (const auto& t : file.level->traps)
        for (const auto& d : t.obstacles) ++want[static_cast<size_t>(d.shade)];
    EXPECT_EQ(seen, want);
}

// Broken files in a content folder of their own, beside an intact level 1.
class BrokenLevelTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        content_ = MakeTestDataDir("nembra-scenes");
        std::filesystem::create_directories(content_ / "levels");
        std::filesystem::copy_file(std::filesystem::path(NEMBRA_CONTENT_DIR) / "levels" / "Level1.json",
                                   content_ / "levels" / "Level1.json");
        // From here on levels are read from the temporary folder. Level 1 is copied in beforehand
        // from the real content folder, whose path is fixed at build time.
        engine::Paths::SetContentDir(content_);
        RegisterLevelScenes();
    }
    // The base fixture is torn down while the folder still exists, and the folder is removed
    // afterwards. The error_code overload keeps a failed removal from throwing out of TearDown.
    void TearDown() override {
        SceneTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(content_, ec);
    }
    // Level 1's file with one edit made by `edit` to its text.
    void WriteLevel3(const std::string& text) { std::ofstream(content_ / "levels" / "Level3.json") << text; }
    // Stream buffer iterators keep whitespace, so the text comes back exactly as stored and the
    // edits below can match its spacing.
    std::string Level1Text() const {
        std::ifstream in(content_ / "levels" / "Level1.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path content_;
};

TEST_F(BrokenLevelTest, ABrokenFileFailsItsLoadWithANamedErrorAndOtherLevelsStillLoad) {
    std::string ok = Level1Text();
    const auto scene = ok.find("\"Level1\"");
    ASSERT_NE(scene, std::string::npos);
    // The quoted name is 8 characters long: 6 letters and digits plus 2 quotes. The scene named
    // inside the file has to match the file's name, so level 1's text needs this change to be
    // valid as Level3.json.
    ok.replace(scene, 8, "\"Level3\"");
    // The text is taken by value, which leaves ok intact for the next case. If the pattern is not
    // found the text comes back unchanged; the level then loads and the case fails on its
    // Succeeded check.
    const auto replaceFirst = [](std::string s, const std::string& from, const std::string& to) {
        const auto at = s.find(from);
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        std::string what;
        std::string text;  // empty: no file at all
        // A fragment that must appear in an error message, such as the field's path or the kind of
        // failure.
        std::string field;
    };
    const std::vector<Case> cases = {
        {"missing file", "", "cannot open"},
        {"not JSON", ok.substr(0, ok.size() / 2), "not valid JSON"},
        {"misspelt field", replaceFirst(ok, "\"targetZone\"", "\"targetZon\""), "targetZon"},
        {"wrong type", replaceFirst(ok, "\"radius\": 2.2", "\"radius\": \"big\""), "targetZone.radius"},
        {"scene name", replaceFirst(ok, "\"Level3\"", "\"Level9\""), "scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's file must go first, or the missing file case would find it. Removing
        // a file that does not exist is not an error here.
        std::filesystem::remove(content_ / "levels" / "Level3.json");
        if (!c.text.empty()) WriteLevel3(c.text);
        errors.clear();
        auto op = Load("Level3");
        // A failed load still completes, so anything waiting on the operation is released.
        EXPECT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded());
        EXPECT_FALSE(SceneManager::IsLoaded("Level3"));
        // The messages must name the level, the cause and the failure of the load itself. They may
        // be spread over several errors.
        EXPECT_FALSE(ErrorsWith("Level3").empty()) << Joined(errors);
        EXPECT_FALSE(ErrorsWith(c.field).empty()) << Joined(errors);
        EXPECT_FALSE(ErrorsWith("failed to load").empty()) << Joined(errors);
        // Nothing of the half-built scene is left.
        EXPECT_EQ(CountOf<PlayerController>(), 0);
        EXPECT_FALSE(ActiveLevel::Has());
    }

    // The intact file of the same shape loads, and so does level 1 beside it.
    WriteLevel3(ok);
    errors.clear();
    EXPECT_TRUE(Load("Level3")->Succeeded()) << Joined(errors);
    // Level 3 leaves before level 1 is loaded, since loads are additive and the player count below
    // must be 1.
    Unload("Level3");
    EXPECT_TRUE(Load("Level1")->Succeeded()) << Joined(errors);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(CountOf<PlayerController>(), 1);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

}  // namespace

// A play area: the player, its target zone and the obstacles of a level, without its attempt.
TEST_F(SceneTest, APlayAreaHasThePlayerAndObstaclesButNoAttemptFairyOrCameraRig) {
    LevelFile::Result file = LevelFile::Load("Level3");
    ASSERT_TRUE(file) << Joined(errors);
    engine::Scene& scene = engine::SceneManager::CreateScene("Area");
    // The builder is called directly on an empty scene, without the scene manager's load and
    // without registered level scenes.
    const LevelSceneBuilder::Parts parts = LevelSceneBuilder::BuildPlayArea(scene, *file.level);
    engine::Engine::RunFrames(2);
    ASSERT_NE(parts.playerController, nullptr);
    EXPECT_TRUE(parts.playerController->isFinished) << "the player waits for the scene's own flow";
    EXPECT_EQ(parts.satellites.size(), file.level->player.satellites.size());
    EXPECT_NE(parts.targetZoneDetection, nullptr);
    // Parts lists deadly and plain obstacles together, so its size has to equal the sum of both
    // detector types.
    EXPECT_EQ(parts.obstacles.size(), Object::FindObjectsOfType<CollisionDetection>(true).size() +
                                          Object::FindObjectsOfType<CollisionFullDetection>(true).size());
    EXPECT_NE(parts.painter, nullptr);
    EXPECT_NE(parts.touchSelector, nullptr);
    EXPECT_EQ(Object::FindObjectOfType<LevelController>(true), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<FairyController>(true), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<engine::VirtualCamera>(true), nullptr);
    EXPECT_EQ(parts.banner, nullptr);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST_F(SceneTest, TheLevelHookSeesEveryBuiltLevelButNoPlayArea) {
    LevelFile::Result file = LevelFile::Load("Level2");
    ASSERT_TRUE(file);
    int seen = 0;
    // Build calls this hook with the level data and the finished parts. The controller is checked
    // because a level attempt has one and a play area does not.
    LevelSceneBuilder::LevelBuilt = [&](engine::Scene&, const LevelData& level, const LevelSceneBuilder::Parts& parts) {
        ++seen;
        EXPECT_EQ(level.Level, 2);
        EXPECT_NE(parts.controller, nullptr);
    };
    // Both calls use the same level data, so the final count of 1 shows that the full build
    // triggers the hook and the play area does not.
    LevelSceneBuilder::Build(engine::SceneManager::CreateScene("Full"), *file.level);
    LevelSceneBuilder::BuildPlayArea(engine::SceneManager::CreateScene("Area"), *file.level);
    EXPECT_EQ(seen, 1);
}
