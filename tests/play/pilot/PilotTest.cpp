// The pilot's choices on pictures given by hand, and a course in open space built in
// code that it must fly through in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../contacts/ContactRig.h"
#include "core/registry/Gaming.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/touch/TouchSelector.h"
#include "kit/pilot/Pilot.h"
#include "kit/pilot/PilotEyes.h"
#include "play/contacts/CollisionDetection.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/fairy/FairyWaypoint.h"

using namespace ProjectNembra;
using engine::Vec2;

namespace {

constexpr float kFrame = engine::Time::kDefaultFrameTime;

// ---- choices on hand-made pictures ----

// A centre at (500, 500), 60 pixels a unit, satellites 3 units out at the given angles.
PilotView Picture(std::vector<float> angles, Vec2 target) {
    PilotView v;
    v.live = true;
    v.pixelsPerUnit = 60;
    v.hasCentre = true;
    v.centre = {500, 500};
    for (size_t i = 0; i < angles.size(); ++i)
        v.satellites.push_back({i + 1, v.centre + Vec2::FromAngleDeg(angles[i]) * 180});
    v.hasTargetZone = true;
    v.targetZone = target;
    return v;
}

// The touches the pilot gave, as the next frame sees them.
std::vector<engine::Touch> NextFrameTouches() {
    engine::Input::BeginFrame();
    return engine::Input::Touches();
}

bool TouchedNear(const std::vector<engine::Touch>& touches, Vec2 at) {
    return std::any_of(touches.begin(), touches.end(), [&](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Began && Vec2::Distance(t.position, at) < 1;
    });
}

class PilotChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override { engine::Input::Reset(); }
};

TEST_F(PilotChoiceTest, PullFactorFollowsThePullRule) {
    struct Case {
        int count, pulling, factor;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 0}, Case{2, 2, 1}, Case{3, 1, 0}, Case{3, 2, 1}, Case{3, 3, 2},
                         Case{5, 2, 0}, Case{5, 3, 1}, Case{5, 4, 3}, Case{5, 5, 4}, Case{0, 0, 0}, Case{3, 4, 0}})
        EXPECT_EQ(Pilot::PullFactor(c.count, c.pulling), c.factor) << c.count << " / " << c.pulling;
}

TEST_F(PilotChoiceTest, HoldsThePairWhosePullPointsAtTheTarget) {
    // Up is wanted; 80 and 120 degrees pull at 100, the other pairs far off.
    Pilot pilot;
    const PilotView v = Picture({80, 120, 250}, {500, 1500});
    pilot.Step(v, kFrame);
    const auto touches = NextFrameTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_TRUE(TouchedNear(touches, v.satellites[0].position));
    EXPECT_TRUE(TouchedNear(touches, v.satellites[1].position));
    EXPECT_EQ(pilot.stats().taps, 2);
    EXPECT_EQ(pilot.Holding(), 2);
}

TEST_F(PilotChoiceTest, WaitsWhenNoGroupPointsOnCourseAndNeverHoldsTooFew) {
    // Evenly spread: every pair pulls 60 degrees or more off the course, beyond the engage angle.
    Pilot pilot;
    pilot.Step(Picture({0, 120, 240}, Vec2(500, 500) + Vec2::FromAngleDeg(120) * 1000), kFrame);
    EXPECT_TRUE(NextFrameTouches().empty());
    EXPECT_EQ(pilot.Holding(), 0);
    // Two satellites: one alone does not move the centre, so both are held or none.
    Pilot two;
    two.Step(Picture({80, 110}, {500, 1500}), kFrame);
    EXPECT_EQ(two.Holding(), 2);
}

TEST_F(PilotChoiceTest, LetsGoWhenTheCourseDriftsOffAndTakesTheBetterGroup) {
    Pilot pilot;
    PilotView v = Picture({60, 120, 290}, {500, 1500});
    pilot.Step(v, kFrame);
    NextFrameTouches();
    // The target swings round to the lower right: the held pair now points 120 degrees off.
    v.targetZone = {1500, -200};
    for (int i = 0; i < 30; ++i) pilot.Step(v, kFrame);
    const auto touches = NextFrameTouches();
    EXPECT_TRUE(std::any_of(touches.begin(), touches.end(),
                            [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended; }));
    // 60 and 290 pull toward 355, the closest to the new course of about 325.
    EXPECT_EQ(pilot.Holding(), 2);
    EXPECT_TRUE(TouchedNear(touches, v.satellites[2].position));
}

TEST_F(PilotChoiceTest, HeadsForTheMarksInOrderThenTheTargetZone) {
    Pilot pilot;
    PilotView v = Picture({80, 120, 250}, {500, 3000});
    v.waypoints = {{{500, 1100}, false}, {{900, 1700}, false}};
    pilot.Step(v, kFrame);
    EXPECT_EQ(pilot.Target(), Vec2(500, 1100));
    v.waypoints[0].reached = true;  // the fairy moved on
    pilot.Step(v, kFrame);
    EXPECT_EQ(pilot.Target(), Vec2(900, 1700));
    v.centre = {880, 1650};  // close enough to count without the fairy
    for (auto& s : v.satellites) s.position += Vec2(380, 1150);
    pilot.Step(v, kFrame);
    EXPECT_EQ(pilot.Target(), Vec2(500, 3000));
    EXPECT_EQ(pilot.stats().marks, 2);
}

TEST_F(PilotChoiceTest, APillarAheadSendsItRoundAndKeepsItsSatellitesOffIt) {
    // Up is wanted and 90 + 150 pulls 30 degrees off it, good enough in open space.
    PilotView open = Picture({90, 150, 210}, {500, 1500});
    Pilot free;
    free.Step(open, kFrame);
    auto touches = NextFrameTouches();
    EXPECT_TRUE(TouchedNear(touches, open.satellites[0].position));
    EXPECT_TRUE(TouchedNear(touches, open.satellites[1].position));

    // A pillar 6 units ahead, a little to the right: the way round is to the left, and
    // the satellite pointing up would touch it once jumped out.
    PilotView blocked = open;
    const Vec2 pillar = blocked.centre + Vec2(0.8f, 6) * 60;
    for (int k = 0; k < 40; ++k) blocked.outline.push_back(pillar + Vec2::FromAngleDeg(9.0f * k) * 120);
    blocked.obstacles = {pillar - Vec2(0.8f, 6).Normalized() * 120};
    Pilot round;
    round.Step(blocked, kFrame);
    touches = NextFrameTouches();
    EXPECT_FALSE(TouchedNear(touches, blocked.satellites[0].position));
    EXPECT_TRUE(TouchedNear(touches, blocked.satellites[1].position));
    EXPECT_TRUE(TouchedNear(touches, blocked.satellites[2].position));
}

TEST_F(PilotChoiceTest, TheEndOfTheAttemptLiftsEveryFingerAndIsCounted) {
    Pilot pilot;
    PilotView v = Picture({80, 120, 250}, {500, 1500});
    pilot.Step(v, kFrame);
    NextFrameTouches();
    v.live = false;
    v.won = true;
    pilot.Step(v, kFrame);
    EXPECT_EQ(pilot.Holding(), 0);
    EXPECT_TRUE(pilot.stats().finished);
    EXPECT_TRUE(pilot.stats().won);
    EXPECT_FALSE(pilot.stats().lost);
    const auto touches = NextFrameTouches();
    EXPECT_EQ(std::count_if(touches.begin(), touches.end(),
                            [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Ended; }),
              2);
    // A new attempt starts afresh.
    v.live = true;
    pilot.Step(v, kFrame);
    EXPECT_FALSE(pilot.stats().finished);
}

// ---- a course in open space ----

// Keeps its object over the centre, as the level's camera follows the player.
class FollowCentre : public engine::Component {
public:
    engine::Transform* centre = nullptr;

protected:
    void LateUpdate() override {
        if (centre) transform().SetPosition({centre->Position().x, centre->Position().y, 0});
    }
};

class PilotCourseTest : public play_test::ContactTest {
protected:
    // Three satellites born at the origin, the camera on the centre, the selector, marks
    // at `marks` (gates across the way) and the target zone at `zone`.
    void Build(std::vector<Vec2> marks, Vec2 zone) {
        engine::Object* cam = engine::Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(16);
        auto* follow = cam->AddComponent<FollowCentre>();
        engine::Object::Create("Selector")->AddComponent<engine::TouchSelector>();

        MakePlayer(3);
        follow->centre = scene.centre;
        for (size_t i = 0; i < marks.size(); ++i) {
            engine::Object* o = engine::Object::Create("Waypoint");
            o->SetActive(false);
            o->transform().SetPosition(marks[i]);
            o->AddComponent<engine::BoxCollider2D>(Vec2(16, 2))->SetIsTrigger(true);
            auto* w = o->AddComponent<FairyWaypoint>();
            w->Index = static_cast<int>(i) + 1;
            w->playerController = player;
            const int index = w->Index;
            w->onReached.Add([this, index] {
                if (std::find(entered.begin(), entered.end(), index) == entered.end()) entered.push_back(index);
            });
            waypoints.push_back(w);
            o->SetActive(true);
        }
        for (size_t i = 0; i + 1 < waypoints.size(); ++i) waypoints[i]->SetNextWaypoint(&waypoints[i + 1]->transform());
        engine::Object* z = engine::Object::Create("TargetZone");
        z->SetActive(false);
        z->transform().SetPosition(zone);
        z->AddComponent<engine::CircleCollider2D>(2.0f)->SetIsTrigger(true);
        target = z->AddComponent<TargetZoneDetection>();
        z->SetActive(true);

        for (Orbitor* s : scene.sats) s->StartOrbiting();
        player->SetTarget(waypoints.empty() ? &z->transform() : &waypoints[0]->transform());
        engine::Engine::RunSeconds(1.5f);  // onto their routes
        GoLive();
    }
    // A pillar tagged as the obstacles are, which costs a satellite on contact.
    void Pillar(Vec2 at, float radius) {
        engine::Object* o = engine::Object::Create("Pillar");
        o->SetActive(false);
        o->SetTag(PilotEyes::kObstacleTag);
        o->transform().SetPosition(at);
        o->AddComponent<engine::CircleCollider2D>(radius)->SetIsTrigger(true);
        o->AddComponent<CollisionDetection>()->MakeSafeStart = false;
        o->SetActive(true);
    }
    // Runs the pilot until the attempt ends or `seconds` pass.
    void Fly(Pilot& pilot, float seconds) {
        const float t0 = Now();
        while (Now() - t0 < seconds && !pilot.stats().finished) {
            engine::Engine::Step();
            pilot.Step();
        }
    }

    std::vector<FairyWaypoint*> waypoints;
    std::vector<int> entered;
    TargetZoneDetection* target = nullptr;
};

TEST_F(PilotCourseTest, FliesThroughTheMarksInOrderAndWinsInBoundedTime) {
    Build({{0, 14}, {12, 26}, {0, 40}}, {-10, 52});
    Pilot pilot;
    Fly(pilot, 90);
    EXPECT_TRUE(target->IsReached);
    EXPECT_TRUE(pilot.stats().won);
    EXPECT_FALSE(pilot.stats().lost);
    EXPECT_EQ(entered, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(player->orbitCount, 3);  // open space: no satellite lost
    EXPECT_GT(pilot.stats().taps, 1);
    EXPECT_LT(pilot.stats().time, 90);
}

TEST_F(PilotCourseTest, GoesRoundAPillarOnTheWayWithoutLosingASatellite) {
    Build({{0, 24}}, {0, 44});
    Pillar({0, 12}, 1.5f);
    Pilot pilot;
    Fly(pilot, 90);
    EXPECT_TRUE(pilot.stats().won);
    EXPECT_EQ(entered, (std::vector<int>{1}));
    EXPECT_EQ(player->orbitCount, 3);
}

TEST_F(PilotCourseTest, DoesNothingBeforeTheAttemptIsLive) {
    Build({{0, 14}}, {0, 30});
    player->isFinished = true;
    Pilot pilot;
    for (int i = 0; i < 120; ++i) {
        engine::Engine::Step();
        pilot.Step();
    }
    EXPECT_EQ(pilot.stats().taps, 0);
    EXPECT_EQ(pilot.stats().time, 0);
    EXPECT_LT(scene.player->transform().Position().xy().Length(), 0.01f);
}

}  // namespace
