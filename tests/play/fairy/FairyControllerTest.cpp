#include "../PlayFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../player/OrbitScene.h"
#include "../sound/SoundRig.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/tween/PathAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "play/fairy/FairyController.h"
#include "play/fairy/FairyWaypoint.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/ScorePoint.h"
#include "play/player/PlayerController.h"
#include "play/warnings/ForwardObstacles.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

struct Segment {
    Vec2 a, b;
    float at;
};

// What the fairy asked of the level attempt.
struct LevelLog {
    std::vector<Segment> paths;
    std::map<int, int> table;
    int total = -1;
    int handOvers = 0;
};

class ErrorLines {
public:
    ErrorLines() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) lines.push_back(line);
        });
    }
    ~ErrorLines() { engine::Log::SetSink(previous_); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// A level built in code: the player born at the origin with its centre tagged "Center",
// waypoints 1..N on the x axis from x = 5, 2 apart, each a 1 x 10 trigger box; the fairy
// at (3, 3) with one route point above each waypoint and a child line display; a camera
// group holding the player. The level attempt is a stand-in registered before the scene
// wakes, recording what the fairy hands it.
class FairyTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Physics2D::Reset();
        ForwardObstacles::AlreadyRised = false;
        ForwardObstacles::Listener.Clear();
        ActiveLevel::Reset();
    }
    void TearDown() override {
        ActiveLevel::Reset();
        ForwardObstacles::Listener.Clear();
        PlayTest::TearDown();
        engine::Physics2D::Reset();
    }

    void RegisterLevel() {
        ActiveLevel::controller =
            engine::Handle<LevelController>(reinterpret_cast<LevelController*>(&levelLife), levelLife.Watch());
        ActiveLevel::link.playerBornPosition = [this] { return born; };
        ActiveLevel::link.Path = [this](Vec2 a, Vec2 b) {
            level.paths.push_back({a, b, engine::Time::UnscaledTime()});
        };
        ActiveLevel::link.SetPathTable = [this](const std::map<int, int>& t, int total) {
            level.table = t;
            level.total = total;
            ++level.handOvers;
        };
    }

    // Builds and wakes the level with `count` waypoints and `routePoints` route points
    // (or the given route).
    void Load(int count, std::vector<Idom> idoms = {}, int routePoints = -1, std::vector<Vec3> route = {}) {
        if (routePoints < 0) routePoints = count;
        if (route.empty())
            for (int i = 1; i <= routePoints; ++i) route.push_back(RoutePointAt(i));
        engine::SceneManager::Register("FairyLevel", [this, count, idoms, route](engine::Scene&) {
            born = &Object::Create("Born")->transform();
            scene.Build(2);
            scene.player->AddComponent<engine::Rigidbody2D>();
            player = scene.player->AddComponent<PlayerController>();
            player->pivotCenter = scene.pivot;
            Object& centre = scene.centre->gameObject();
            centre.SetTag("Center");
            centre.AddComponent<engine::CircleCollider2D>(0.3f)->SetIsTrigger(true);
            scene.Activate();

            for (int i = 1; i <= count; ++i) {
                Object* o = Object::Create("Waypoint " + std::to_string(i));
                o->transform().SetPosition(WaypointAt(i));
                o->AddComponent<engine::BoxCollider2D>(Vec2{1, 10})->SetIsTrigger(true);
                auto* w = o->AddComponent<FairyWaypoint>();
                w->Index = i;
                w->onReached.Add([this, i] { reachedEvents.push_back(i); });
                wps.push_back(w);
            }
            Object* groupObject = Object::Create("Target group");
            group = groupObject->AddComponent<engine::TargetGroup>();
            group->AddMember(scene.player, 1, 6);

            Object* f = Object::Create("Fairy");
            f->transform().SetPosition(Vec3{3, 3, 0});
            f->AddComponent<engine::PathAnimator>()->SetWps(route);
            text = Object::Create("Line", f->transform())->AddComponent<engine::UIText>();
            fairy = f->AddComponent<FairyController>();
            fairy->Idoms = idoms;
            fairyObject = f;
        });
        engine::SceneManager::LoadSceneAsync("FairyLevel");
        Engine::RunFrames(1);
    }

    static Vec3 WaypointAt(int i) { return {5.0f + 2.0f * static_cast<float>(i - 1), 0, 0}; }
    static Vec3 RoutePointAt(int i) { return {5.0f + 2.0f * static_cast<float>(i - 1), 3, 0}; }
    static float Now() { return engine::Time::UnscaledTime(); }

    // Moves the centre (with the player body) to x on the axis and lets physics see it.
    void CentreTo(float x) {
        scene.player->transform().SetPosition(Vec3{x, 0, 0});
        Engine::RunFrames(4);
    }
    void Enter(int i) {
        CentreTo(WaypointAt(i).x);
        CentreTo(WaypointAt(i).x + 1.0f);  // between the boxes again
    }
    Object* Target() const { return Gaming::ActiveTarget.Get(); }
    Vec3 FairyAt() const { return fairyObject->transform().Position(); }

    engine::Lifetime levelLife;
    LevelLog level;
    engine::Transform* born = nullptr;
    play_test::OrbitScene scene;
    PlayerController* player = nullptr;
    std::vector<FairyWaypoint*> wps;
    std::vector<int> reachedEvents;
    engine::TargetGroup* group = nullptr;
    engine::UIText* text = nullptr;
    FairyController* fairy = nullptr;
    engine::Handle<Object> fairyObject;
};

MATCHER_P2(IsSegment, a, b, "") { return Vec2::Distance(arg.a, a) < 1e-4f && Vec2::Distance(arg.b, b) < 1e-4f; }

Vec2 Xy(Vec3 v) { return v.xy(); }

}  // namespace

// ---- measuring ----

struct MeasureCase {
    const char* name;
    bool levelFirst;  // the level attempt registered before the fairy woke
    std::map<int, int> table;
    int total;
};
void PrintTo(const MeasureCase& c, std::ostream* os) { *os << c.name; }

class FairyMeasureTest : public FairyTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(FairyMeasureTest, SegmentTableTotalAndChain) {
    const MeasureCase& c = GetParam();
    if (c.levelFirst) RegisterLevel();
    Load(3);
    EXPECT_EQ(fairy->_Sum, c.table);
    EXPECT_EQ(fairy->sumOfDic, c.total);
    EXPECT_EQ(fairy->pathLenght, 3);
    EXPECT_EQ(fairy->waypoints.size(), 3u);
    EXPECT_EQ(fairy->activeIndex, 0);
    EXPECT_EQ(wps[0]->nextWaypoint.Get(), &wps[1]->gameObject());
    EXPECT_EQ(wps[1]->nextWaypoint.Get(), &wps[2]->gameObject());
    EXPECT_FALSE(wps[2]->nextWaypoint);
    for (FairyWaypoint* w : wps) EXPECT_EQ(w->fairyController.Get(), fairy);
    // The route lives in the route tween now, paused until the first move.
    EXPECT_FALSE(fairy->path);
    EXPECT_FALSE(fairyObject->GetComponent<engine::PathAnimator>());
    EXPECT_TRUE(fairy->pathTween.IsActive());
    EXPECT_FALSE(fairy->pathTween.IsPlaying());
    EXPECT_EQ(fairy->idomText.Get(), text);

    // Started late, the level attempt still gets the table the fairy measured.
    if (!c.levelFirst) RegisterLevel();
    fairy->OnStart();
    EXPECT_EQ(level.handOvers, 1);
    EXPECT_EQ(level.table, c.table);
    EXPECT_EQ(level.total, c.total);
    ASSERT_EQ(level.paths.size(), 1u);  // the first segment scores either way
    EXPECT_THAT(level.paths[0], IsSegment(Vec2{0, 0}, Xy(WaypointAt(1))));
}

INSTANTIATE_TEST_SUITE_P(Orders, FairyMeasureTest,
                         ::testing::Values(MeasureCase{"LevelWokeFirst", true, {{0, 50}, {1, 20}, {2, 20}}, 90},
                                           MeasureCase{"FairyWokeFirst", false, {{1, 20}, {2, 20}}, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScorePointTest, TenthsRoundHalvesToEvenAndEmptyRouteDoesNotDivide) {
    EXPECT_EQ(ScorePoint::Of(0.25f), 2);
    EXPECT_EQ(ScorePoint::Of(0.75f), 8);
    EXPECT_EQ(ScorePoint::Of(1.25f), 12);
    EXPECT_EQ(ScorePoint::Between(Vec2{0, 0}, Vec2{3, 4}), 50);
    EXPECT_FLOAT_EQ(ScorePoint::Fraction(45, 90), 0.5f);
    EXPECT_FLOAT_EQ(ScorePoint::Fraction(30, 0), 1.0f);
    EXPECT_FLOAT_EQ(ScorePoint::Fraction(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(ScorePoint::Fraction(-5, 0), 0.0f);
}

// ---- moves ----

TEST_F(FairyTest, WithoutSpeechItFliesThreeSecondsAfterStartAndWaitsAtItsWaypoint) {
    RegisterLevel();
    Load(3);
    int starts = 0;
    Gaming::LevelStartListener.Add([&] { ++starts; });
    const float t0 = Now();
    fairy->OnStart();
    Engine::RunSeconds(2.9f);
    EXPECT_EQ(fairy->activeIndex, 0);
    EXPECT_EQ(FairyAt(), (Vec3{3, 3, 0}));
    EXPECT_FALSE(Target());
    Engine::RunUntil([&] { return fairy->activeIndex == 1; }, 1);
    EXPECT_NEAR(Now() - t0, 3.0f, 0.05f);
    EXPECT_EQ(Target(), &wps[0]->gameObject());
    EXPECT_FALSE(fairy->canKill);
    // The whole route takes 5 s; the first leg (2 of 6 units) about a third of it.
    Engine::RunSeconds(3);
    EXPECT_FALSE(fairy->pathTween.IsPlaying());
    EXPECT_LT(Vec3::Distance(FairyAt(), RoutePointAt(1)), 0.2f);
    const Vec3 waiting = FairyAt();
    Engine::RunSeconds(2);
    EXPECT_EQ(FairyAt(), waiting);
    EXPECT_EQ(starts, 0);
}

TEST_F(FairyTest, SpeechGroupShowsLinesThenFliesAndRaisesLevelStartOnce) {
    Idom talk;
    talk.list = {Scenerio(1.0f, "Hello", 0.5f), Scenerio(2.0f, "Follow me", 0.5f)};
    RegisterLevel();
    Load(3, {talk});
    std::vector<float> starts;
    Gaming::LevelStartListener.Add([&] { starts.push_back(Now()); });
    scene.selectables[1]->Select();
    Engine::RunFrames(1);
    const float t0 = Now();
    fairy->OnStart();
    EXPECT_FALSE(scene.selectables[1]->IsSelected());  // StopPulling lets every satellite go
    EXPECT_EQ(fairy->idomIndex, 1);
    ASSERT_EQ(group->Count(), 2);
    EXPECT_EQ(group->Target(1), fairyObject.Get());

    Engine::RunSeconds(0.9f);
    EXPECT_EQ(text->Text(), "");
    Engine::RunSeconds(0.2f);  // t = 1.1
    EXPECT_FLOAT_EQ(group->Weight(1), 1.0f);
    EXPECT_FLOAT_EQ(group->Radius(0), 5.0f);
    EXPECT_FLOAT_EQ(group->Radius(1), 4.0f);
    EXPECT_EQ(text->Text(), "Hello");
    EXPECT_LT(text->Alpha(), 1.0f);
    Engine::RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    Engine::RunSeconds(1.6f);  // t = 3.2
    EXPECT_EQ(text->Text(), "Follow me");
    Engine::RunSeconds(2.2f);  // t = 5.4: the text fades out from t = 5
    EXPECT_LT(text->Alpha(), 1.0f);
    EXPECT_EQ(fairy->activeIndex, 0);

    // The move runs at the lines' delays + 4 s; the fairy leaves the camera group 0.75 s later.
    Engine::RunUntil([&] { return fairy->activeIndex == 1; }, 3);
    EXPECT_NEAR(Now() - t0, 7.0f, 0.05f);
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(Target(), &wps[0]->gameObject());
    Engine::RunSeconds(1.0f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0] - t0, 7.75f, 0.05f);
    EXPECT_EQ(group->Count(), 1);
    EXPECT_FLOAT_EQ(group->Radius(0), 6.0f);
    EXPECT_FALSE(fairy->OnStartCalled);

    // The next move has no group left: no second raise.
    Enter(1);
    Engine::RunSeconds(4);
    EXPECT_EQ(fairy->activeIndex, 2);
    EXPECT_EQ(starts.size(), 1u);
}

// ---- reaching waypoints ----

TEST_F(FairyTest, EachWaypointReachedOnceInOrderOpensTheNextSegment) {
    RegisterLevel();
    Load(3);
    fairy->OnStart();
    Engine::RunSeconds(3.1f);
    ASSERT_EQ(fairy->activeIndex, 1);

    Enter(1);
    EXPECT_TRUE(wps[0]->isReached);
    EXPECT_FALSE(Target());  // cleared until the fairy's next move
    ASSERT_EQ(level.paths.size(), 2u);
    EXPECT_THAT(level.paths[1], IsSegment(Xy(WaypointAt(1)), Xy(WaypointAt(2))));
    Enter(1);  // again: already reached
    EXPECT_EQ(level.paths.size(), 2u);
    EXPECT_EQ(reachedEvents, (std::vector<int>{1}));

    Engine::RunSeconds(3.1f);
    EXPECT_EQ(fairy->activeIndex, 2);
    EXPECT_EQ(Target(), &wps[1]->gameObject());
    Enter(2);
    ASSERT_EQ(level.paths.size(), 3u);
    EXPECT_THAT(level.paths[2], IsSegment(Xy(WaypointAt(2)), Xy(WaypointAt(3))));

    Engine::RunSeconds(3.1f);
    EXPECT_EQ(fairy->activeIndex, 3);
    EXPECT_TRUE(fairy->canKill);
    EXPECT_EQ(Target(), &wps[2]->gameObject());
    // The last waypoint: reached, raised, but no segment beyond it and no move.
    ErrorLines errors;
    Enter(3);
    EXPECT_TRUE(wps[2]->isReached);
    EXPECT_EQ(level.paths.size(), 3u);
    EXPECT_EQ(reachedEvents, (std::vector<int>{1, 2, 3}));

    // The fairy ends 0.5 s after it reaches its last route point; the move past the route
    // that reaching the last waypoint asked for says so if the fairy is still there.
    EXPECT_TRUE(Engine::RunUntil([&] { return !fairyObject; }, 4));
    Engine::RunSeconds(3.5f);
    EXPECT_EQ(errors.Count("SetAsTargetZone ERROR."), static_cast<int>(errors.lines.size()));
    EXPECT_LE(errors.lines.size(), 1u);
}

TEST_F(FairyTest, EntriesBeforeTheFirstMoveOrOffTheRouteAreIgnored) {
    RegisterLevel();
    Load(4, {}, 3);  // waypoint 4 has no route point
    // Before the start, and after the start but before the first move.
    Enter(1);
    fairy->OnStart();
    Engine::RunSeconds(1);
    Enter(1);
    EXPECT_FALSE(wps[0]->isReached);
    EXPECT_TRUE(reachedEvents.empty());
    EXPECT_EQ(level.paths.size(), 1u);

    Engine::RunSeconds(2.1f);
    ASSERT_EQ(fairy->activeIndex, 1);
    Enter(4);
    EXPECT_FALSE(wps[3]->isReached);
    EXPECT_EQ(level.paths.size(), 1u);
    Enter(1);  // counted now
    EXPECT_TRUE(wps[0]->isReached);
    EXPECT_EQ(level.paths.size(), 2u);
}

TEST_F(FairyTest, ReachingPastTheLastRoutePointOpensTheSegmentButDoesNotMove) {
    RegisterLevel();
    Load(3);
    fairy->OnStart();
    Engine::RunSeconds(3.1f);
    Enter(1);
    Engine::RunSeconds(3.1f);
    ASSERT_EQ(fairy->activeIndex, 2);
    ErrorLines errors;
    Enter(3);  // skips waypoint 2
    ASSERT_EQ(level.paths.size(), 3u);
    EXPECT_THAT(level.paths[2], IsSegment(Xy(WaypointAt(2)), Xy(WaypointAt(3))));
    // The move toward a waypoint past the route runs, finds no route point and says so.
    Engine::RunSeconds(4);
    EXPECT_EQ(fairy->activeIndex, 2);
    EXPECT_EQ(errors.Count("SetAsTargetZone ERROR."), 1);
    EXPECT_TRUE(fairyObject);
}

TEST_F(FairyTest, TheLastWaypointReachedAheadOfTheFairyStillSpeaksTheLinesLeft) {
    Idom hello, last;
    hello.list = {Scenerio(0.5f, "Hello", 0.1f)};
    last.list = {Scenerio(0.5f, "Well done!", 0.1f), Scenerio(1.0f, "Home", 0.1f)};
    RegisterLevel();
    Load(2, {hello, last});
    fairy->OnStart();
    ASSERT_TRUE(Engine::RunUntil([&] { return fairy->activeIndex == 1; }, 6));
    ErrorLines errors;
    Enter(2);  // past waypoint 1 straight to the last one
    std::vector<std::string> shown;
    Engine::RunUntil(
        [&] {
            if (shown.empty() || shown.back() != text->Text())
                if (!text->Text().empty()) shown.push_back(text->Text());
            return false;
        },
        6);
    EXPECT_EQ(shown, (std::vector<std::string>{"Well done!", "Home"}));
    EXPECT_EQ(errors.Count("SetAsTargetZone ERROR."), 1);
    EXPECT_EQ(fairy->activeIndex, 1);
}

TEST_F(FairyTest, ACentreAlreadyInsideAWaypointAtTheFirstMoveHasReachedIt) {
    RegisterLevel();
    Load(3);
    fairy->OnStart();
    CentreTo(WaypointAt(1).x);  // in the first box before the waypoints count
    EXPECT_FALSE(wps[0]->isReached);
    ASSERT_TRUE(Engine::RunUntil([&] { return fairy->activeIndex == 1; }, 4));
    Engine::RunFrames(1);
    EXPECT_TRUE(wps[0]->isReached);
    EXPECT_EQ(reachedEvents, (std::vector<int>{1}));
    ASSERT_EQ(level.paths.size(), 2u);
    EXPECT_THAT(level.paths[1], IsSegment(Xy(WaypointAt(1)), Xy(WaypointAt(2))));
    // And the fairy goes on to the next one.
    EXPECT_TRUE(Engine::RunUntil([&] { return fairy->activeIndex == 2; }, 4));
    EXPECT_EQ(wps[1]->isReached, false);
}

TEST_F(FairyTest, ACentreOutsideEveryWaypointAtTheFirstMoveReachesNothing) {
    RegisterLevel();
    Load(3);
    fairy->OnStart();
    CentreTo(WaypointAt(1).x + 1.0f);  // between the first two boxes
    ASSERT_TRUE(Engine::RunUntil([&] { return fairy->activeIndex == 1; }, 4));
    Engine::RunFrames(2);
    EXPECT_TRUE(reachedEvents.empty());
    EXPECT_EQ(level.paths.size(), 1u);
}

TEST_F(FairyTest, ResetWayPointsUnreachesAllAndTargetsTheFirst) {
    RegisterLevel();
    Load(3);
    fairy->OnStart();
    Engine::RunSeconds(3.1f);
    Enter(1);
    Engine::RunSeconds(3.1f);
    Enter(2);
    ASSERT_EQ(level.paths.size(), 3u);

    fairy->ResetWayPoints();
    for (FairyWaypoint* w : wps) EXPECT_FALSE(w->isReached);
    EXPECT_EQ(Target(), &wps[0]->gameObject());
    // Back at the start the player walks behind the fairy: each waypoint hands it on to
    // the next without a new segment, until it reaches the one the fairy marks.
    Engine::RunSeconds(3.1f);
    ASSERT_EQ(fairy->activeIndex, 3);
    Enter(1);
    EXPECT_TRUE(wps[0]->isReached);
    EXPECT_EQ(Target(), &wps[1]->gameObject());
    Enter(2);
    EXPECT_EQ(Target(), &wps[2]->gameObject());
    EXPECT_EQ(level.paths.size(), 3u);
}

TEST_F(FairyTest, MarkingAheadOfTheFlyingFairyKillsTheRouteForGood) {
    // A long second leg: the fairy is still on it when the player has reached waypoint 2
    // and the fairy marks waypoint 3.
    RegisterLevel();
    Load(3, {}, -1, {RoutePointAt(1), Vec3{50, 3, 0}, Vec3{52, 3, 0}});
    fairy->OnStart();
    Engine::RunSeconds(3.1f);
    Enter(1);
    Engine::RunSeconds(3.1f);
    ASSERT_EQ(fairy->activeIndex, 2);
    Enter(2);
    Engine::RunSeconds(3.1f);
    ASSERT_EQ(fairy->activeIndex, 3);
    ASSERT_TRUE(fairy->pathTween.IsPlaying());
    ErrorLines errors;
    EXPECT_TRUE(Engine::RunUntil([&] { return !fairy->pathTween.IsActive(); }, 5));
    EXPECT_EQ(errors.Count("path tween killed."), 1);
    const Vec3 stopped = FairyAt();
    Engine::RunSeconds(2);
    EXPECT_EQ(FairyAt(), stopped);
    EXPECT_TRUE(fairyObject);  // it never reaches its end
}

// ---- sounds ----

class FairySoundTest : public FairyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FairySoundTest, ShowBeforeEachMoveAndMoveWhenTheRouteResumesOnlyWithSoundOn) {
    const bool on = GetParam();
    play_test::SoundRig rig;
    ZelkoraAddOns::Database::SetHasSoundEffect(on);
    Idom talk;
    talk.StopPulling = false;
    talk.list = {Scenerio(1.0f, "Hello", 0.2f), Scenerio(1.0f, "Go", 0.2f)};
    RegisterLevel();
    Load(3, {talk});
    rig.Event(EventName::FairyShow, "show");
    rig.Event(EventName::FairyMove, "move");
    fairy->OnStart();
    Engine::RunSeconds(1.4f);  // the first line at 1 s, its sound 0.5 s later
    EXPECT_TRUE(rig.Played().empty());
    Engine::RunSeconds(0.2f);
    using Names = std::vector<std::string>;
    // What has played by each check, with the sound setting on.
    const Names sequence[] = {{"show"}, {"show", "move"}, {"show", "move", "show", "move"}};
    auto expected = [&](int k) { return on ? sequence[k] : Names{}; };
    EXPECT_EQ(rig.Played(), expected(0));
    Engine::RunSeconds(4.5f);  // the move at 6 s
    EXPECT_EQ(rig.Played(), expected(1));
    Enter(1);  // no group left: the show sound 0.5 s, the move 3 s after it
    Engine::RunSeconds(3.2f);
    EXPECT_EQ(rig.Played(), expected(2));
}

INSTANTIATE_TEST_SUITE_P(SoundSetting, FairySoundTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

// ---- lifetime ----

TEST_F(FairyTest, FairyGoneMidSpeechLeavesNothingPendingAndWaypointsHandOn) {
    Idom talk;
    talk.list = {Scenerio(1.0f, "Hello", 0.5f)};
    RegisterLevel();
    Load(3, {talk});
    fairy->OnStart();
    Engine::RunSeconds(1.2f);
    Object::Destroy(fairyObject.Get());
    Engine::RunSeconds(8);  // every pending call and tween of the fairy is dropped
    EXPECT_FALSE(fairyObject);
    EXPECT_FALSE(wps[0]->fairyController);

    Enter(1);
    EXPECT_EQ(Target(), &wps[1]->gameObject());
    EXPECT_FALSE(wps[0]->isReached);
    EXPECT_EQ(reachedEvents, (std::vector<int>{1}));
    EXPECT_EQ(level.paths.size(), 1u);
}

TEST_F(FairyTest, NoEntryCountsWhileNoAttemptRunsOrForOtherTags) {
    RegisterLevel();
    Load(3);
    fairy->OnStart();
    Engine::RunSeconds(3.1f);
    player->isFinished = true;
    Enter(1);
    EXPECT_FALSE(wps[0]->isReached);
    player->isFinished = false;
    scene.centre->gameObject().SetTag("Player");
    Enter(1);
    EXPECT_FALSE(wps[0]->isReached);
    EXPECT_EQ(level.paths.size(), 1u);
}
