/*
 * Drives satellites with no player component above them, so each test sets the start phases and
 * calls the satellites itself. Make writes the phases while the root is still off, switches it on
 * and runs one frame, after which the walkers exist and the satellites rest on their phases. From
 * there the tests select and release through the touch components, or call the satellite's own
 * methods, and move virtual time on by frames or seconds. Measured durations allow about a frame
 * of slack, because a condition is only seen between frames. Phase wrapping and drifting are plain
 * static functions and are tested without a scene.
 */
#include "../PlayFixture.h"

#include <cmath>

#include "OrbitScene.h"
#include "engine/platform/Random.h"
#include "engine/spline/BezierSpline.h"
#include "engine/tween/Tween.h"
#include "play/effects/TweenAnimation.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/OrbitDots.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kFrame = engine::Time::kDefaultFrameTime;

// A player without body: the satellites on their own, phases set by hand.
class OrbitorTest : public PlayTest {
protected:
    // Needs at least one phase per satellite, since the list is indexed without a check. The order
    // matters: a phase written after the starting frame would come too late to place the
    // satellite.
    void Make(int count, std::vector<float> phases, std::vector<int> route = {0, 6, 12, 18}) {
        scene.Build(count, std::move(route));
        for (int k = 0; k < count; ++k) scene.sats[k]->percentage = phases[k];
        scene.Activate();
        Engine::RunFrames(1);  // starts: walkers added, satellites on their phases
    }
    static float Now() { return engine::Time::UnscaledTime(); }
    // Steps until the condition holds; returns the seconds it took.
    static float SecondsUntil(const std::function<bool()>& condition, float max = 5) {
        // The result includes the part of a frame by which the condition was overshot. On a
        // timeout the expectation fails but the elapsed time is still returned, so the caller's
        // own time check usually fails as well.
        const float start = Now();
        EXPECT_TRUE(Engine::RunUntil(condition, max));
        return Now() - start;
    }
    play_test::OrbitScene scene;
};

// Compares x and y only; z takes no part.
void ExpectNear(Vec3 a, Vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// Phases run counterclockwise from the x axis on a circle of radius 3: 0.25 is 90 degrees, so (0,
// 3), and 0.75 is 270 degrees, so (0, -3).
TEST_F(OrbitorTest, RestsOnTheShortPathAtItsStartPhaseWithTheAngleInZeroTo360) {
    Make(2, {0.25f, 0.75f});
    ExpectNear(scene.sats[0]->transform().Position(), {0, 3}, 1e-3f);
    ExpectNear(scene.sats[1]->transform().Position(), {0, -3}, 1e-3f);
    Engine::RunFrames(2);
    EXPECT_NEAR(scene.sats[0]->Angle, 90, 1e-3f);
    EXPECT_NEAR(scene.sats[1]->Angle, 270, 1e-3f);  // not -90
    EXPECT_EQ(scene.sats[0]->forceDir, Vec2{});
}

// One turn is added or taken away: 1.05 becomes 0.05 and -0.2 becomes 0.8. Exactly 1 stays 1 and
// does not become 0, so the range includes both ends.
TEST(OrbitorPhase, WrapsOnce) {
    EXPECT_NEAR(Orbitor::WrapPhase(1.05f), 0.05f, 1e-6f);
    EXPECT_NEAR(Orbitor::WrapPhase(-0.2f), 0.8f, 1e-6f);
    EXPECT_EQ(Orbitor::WrapPhase(1.0f), 1.0f);
    EXPECT_EQ(Orbitor::WrapPhase(0.4f), 0.4f);
}

TEST_F(OrbitorTest, SelectJumpsTwoUnitsOutAndPullsUntilReleased) {
    Make(1, {0.25f});
    Orbitor* sat = scene.sats[0];
    scene.selectables[0]->Select();
    EXPECT_TRUE(sat->isPulling);
    EXPECT_FALSE(sat->isIdle);
    EXPECT_EQ(sat->walker->spline, nullptr);
    // The jump goes straight away from the centre, from radius 3 to radius 5. LastPosition keeps
    // the place it left, which is where the release brings it back.
    ExpectNear(sat->ActivatePosition, {0, 5}, 1e-3f);
    ExpectNear(sat->LastPosition, {0, 3}, 1e-3f);

    // The jump takes 0.1 s and the extra frame lets it finish. The swing that follows is already
    // active by then, hence the wider tolerance on the position.
    Engine::RunSeconds(0.1f + kFrame);
    ExpectNear(sat->transform().LocalPosition(), {0, 5}, 0.02f);
    EXPECT_TRUE(sat->_selectPath.IsActive());
    EXPECT_NEAR(sat->forceDir.x, 0, 0.05f);
    EXPECT_NEAR(sat->forceDir.y, 1, 0.05f);

    scene.selectables[0]->Deselect();
    EXPECT_FALSE(sat->isPulling);
    EXPECT_TRUE(sat->isIdle);
    // The way back also takes 0.1 s. Only after it does the walker get its spline again, so the
    // checks for the path and the zero force come after this wait.
    const float back = SecondsUntil([&] { return Vec3::Distance(sat->transform().LocalPosition(), {0, 3}) < 1e-3f; });
    EXPECT_NEAR(back, 0.1f, kFrame + 1e-4f);
    EXPECT_EQ(sat->forceDir, Vec2{});
    EXPECT_NE(sat->walker->spline, nullptr);  // back on its path
}

TEST_F(OrbitorTest, ForceStopsFromTheFirstPhysicsStepAfterTheRelease) {
    Make(1, {0});
    Orbitor* sat = scene.sats[0];
    scene.selectables[0]->Select();
    Engine::RunFrames(3);
    EXPECT_GT(sat->forceDir.x, 0.9f);
    scene.selectables[0]->Deselect();
    // One frame of 1/60 s may hold no physics step; two always hold one.
    Engine::RunFrames(2);
    EXPECT_EQ(sat->forceDir, Vec2{});
}

TEST_F(OrbitorTest, CallbacksWhileUnselectableChangeNothing) {
    Make(1, {0.25f});
    Orbitor* sat = scene.sats[0];
    scene.selectables[0]->SetIsSelectable(false);
    scene.selectables[0]->Select();
    EXPECT_FALSE(sat->isPulling);
    EXPECT_NE(sat->walker->spline, nullptr);
    Engine::RunSeconds(0.2f);
    ExpectNear(sat->transform().Position(), {0, 3}, 1e-3f);
}

TEST_F(OrbitorTest, SelectAndReleaseShowAndClearTheSatellitesDot) {
    engine::Object* hud = engine::Object::Create("HUD");
    // The dot list is filled while the HUD is off, so the component wakes with its three slots in
    // place.
    hud->SetActive(false);
    auto* dots = hud->AddComponent<OrbitDots>();
    dots->Dots.assign(3, engine::Color{});
    hud->SetActive(true);
    Make(2, {0.25f, 0.75f});
    scene.selectables[1]->Select();
    EXPECT_EQ(dots->ActiveDotCount, 1);
    // Slots are filled from the front and not by satellite number: satellite 1 is the only one
    // pulling, so its colour lands in slot 0.
    EXPECT_EQ(dots->Dots[0], scene.looks[1]->primaryColor);
    scene.selectables[1]->Deselect();
    EXPECT_EQ(dots->ActiveDotCount, 0);
}

TEST_F(OrbitorTest, ShakeAndTrailRunOnlyWhileSelected) {
    // Make is not used here, because the trail and the shake have to be attached between building
    // and switching on.
    scene.Build(1);
    Orbitor* sat = scene.sats[0];
    engine::Object* trail = engine::Object::Create("FastEffect", sat->transform());
    sat->FastEffect = trail;
    engine::Object* main = engine::Object::Create("Main", sat->transform());
    auto* shake = main->AddComponent<TweenAnimation>();
    shake->animation = [](engine::Transform& t) {
        // The shake never ends by itself: it turns to 20 degrees in half a second, back in the
        // next, and repeats without limit. After 0.2 s it is on its first way out, so the angle is
        // clearly above zero.
        return engine::Tween::Float(0, 20, 0.5f, [&t](float deg) { t.SetLocalRotation(deg); })
            .SetLoops(-1, engine::LoopType::Yoyo);
    };
    sat->VibrateAnim = shake;
    scene.Activate();
    Engine::RunFrames(1);
    EXPECT_FALSE(trail->ActiveSelf());

    scene.selectables[0]->Select();
    EXPECT_TRUE(trail->ActiveSelf());
    Engine::RunSeconds(0.2f);
    EXPECT_TRUE(shake->IsPlaying());
    EXPECT_GT(main->transform().LocalRotation(), 1);
    scene.selectables[0]->Deselect();
    EXPECT_FALSE(trail->ActiveSelf());
    EXPECT_FALSE(shake->IsPlaying());
    // Release must also turn the object back to exactly 0; a shake that merely stopped would leave
    // it tilted.
    EXPECT_EQ(main->transform().LocalRotation(), 0);
    // Switched off, the shake is left as it is on release.
    scene.selectables[0]->Select();
    Engine::RunSeconds(0.2f);
    shake->SetEnabled(false);
    scene.selectables[0]->Deselect();
    EXPECT_TRUE(shake->IsPlaying());
}

TEST_F(OrbitorTest, SwingPointWrapsIntoAShortRoute) {
    // A two-point route, while the walker still reads the 24-point short path.
    Make(2, {0.25f, 0}, {0, 6});
    Orbitor* sat = scene.sats[1];
    ASSERT_EQ(sat->_longVectors.size(), 2u);
    // The values cover an even and an odd index inside the walker's 24 points, plus the cases
    // where a neighbour lies outside them. For 20 the neighbours are 19 and 21, both 1 modulo 2;
    // for -1 they are -2 and 0, both 0.
    for (int awp : {20, -1, 23, 2}) {
        sat->ActiveWayPoint = awp;
        scene.selectables[1]->Select();
        ASSERT_EQ(sat->_selectedPosition.size(), 2u);
        // Both neighbours of an even index wrap onto route point 1, the long point at 90
        // degrees; both neighbours of an odd one onto point 0, at 0 degrees.
        const Vec3 p = sat->LastPosition;
        const Vec3 a = sat->ActivatePosition;
        Vec3 q = sat->_longVectors[std::abs(awp) % 2 == 0 ? 1 : 0];
        // Halving twice towards the jump target leaves a quarter of the route point and three
        // quarters of the target. That direction, scaled to length 2, is added to the rest point.
        // For an odd index everything lies on the x axis: from (3, 0) with the target (5, 0), the
        // result is (5, 0).
        q = (q + a) / 2.0f;
        q = (q + a) / 2.0f;
        q = p + q * (2.0f / Vec2(q.x, q.y).Length());
        ExpectNear(sat->_selectedPosition[1], q, 1e-4f);
        scene.selectables[1]->Deselect();
        // Longer than the 0.1 s return, so the next round starts from the rest point again.
        Engine::RunSeconds(0.2f);
    }
}

TEST_F(OrbitorTest, SwingPointTakesThePreviousOrNextPointByTheDraw) {
    Make(1, {0});
    Orbitor* own = scene.sats[0];  // own: all 24 long points
    own->ActiveWayPoint = 0;
    int previous = 0, next = 0;
    // Forty draws make it very unlikely that one side never comes up. The index is put back to 0
    // after each round, so the two candidates stay points 23 and 1, which lie 15 degrees below and
    // above the x axis.
    for (int i = 0; i < 40; ++i) {
        scene.selectables[0]->Select();
        const Vec3 q = own->_selectedPosition[1];
        if (q.y < 0) ++previous;  // from point 23, below the x axis
        else ++next;              // from point 1, above it
        scene.selectables[0]->Deselect();
        own->ActiveWayPoint = 0;
    }
    EXPECT_GT(previous, 0);
    EXPECT_GT(next, 0);
}

TEST_F(OrbitorTest, FreezeTimesAndPlainStop) {
    Make(3, {0.25f, 0.5f, 0.75f});
    struct Case {
        int sat;
        bool freeze;
        float offset;
        float target;
        float seconds;
    };
    // An offset of 0.15 is reached in 0.75 s, while 0.16 already takes 2.2 s. A plain stop ignores
    // its offset of 0.9 and goes to the satellite's own phase 0.5 in 0.1 s. The offset -5 is no
    // valid parameter, so the freeze falls back to the own phase 0.75.
    for (const Case& c : {Case{1, true, 0.15f, 0.15f, 0.75f}, Case{2, true, 0.16f, 0.16f, 2.2f},
                          Case{1, false, 0.9f, 0.5f, 0.1f}, Case{2, true, -5, 0.75f, 2.2f}}) {
        Orbitor* sat = scene.sats[c.sat];
        sat->StopOrbiting(c.freeze, c.offset);
        EXPECT_FALSE(sat->isIdle);
        EXPECT_TRUE(sat->walker->modifyManuel);
        EXPECT_EQ(sat->isFreezed, c.freeze);
        const float took = SecondsUntil([&] { return std::fabs(sat->walker->m_normalizedT - c.target) < 1e-6f; });
        EXPECT_NEAR(took, c.seconds, kFrame + 1e-4f) << c.offset;
        // Cleared by hand, because the same satellites are used again by the later cases.
        sat->isFreezed = false;
        Engine::RunSeconds(0.1f);
    }
}

TEST_F(OrbitorTest, ReleaseEndsAFreezeWhereItBegan) {
    Make(2, {0.25f, 0.5f});
    Orbitor* sat = scene.sats[1];
    sat->StartOrbiting();
    Engine::RunSeconds(3);
    const float before = sat->walker->m_normalizedT;
    sat->StopOrbiting(true, 0.15f);
    Engine::RunSeconds(1);
    scene.selectables[1]->Select();
    Engine::RunSeconds(0.5f);
    scene.selectables[1]->Deselect();
    // The 0.1 s return is followed by 0.35 s before the walk goes on, and a few frames cover the
    // hand-over between the steps.
    Engine::RunSeconds(0.1f + 0.35f + 3 * kFrame);
    EXPECT_FALSE(sat->isFreezed);
    EXPECT_FALSE(sat->walker->modifyManuel);
    EXPECT_NE(sat->walker->spline, scene.generator->_shortSpline);
    // It carries on from the parameter it had before the freeze (a few frames on).
    EXPECT_NEAR(sat->walker->m_normalizedT, before, 0.02f);
}

TEST_F(OrbitorTest, OthersMoveToTheirRouteInOneSecondThenWalkIt) {
    Make(2, {0.25f, 0.5f});
    Orbitor* sat = scene.sats[1];
    sat->StartOrbiting();
    EXPECT_TRUE(sat->isIdle);
    Engine::RunSeconds(1 + 2 * kFrame);
    ASSERT_NE(sat->walker->spline, nullptr);
    EXPECT_NE(sat->walker->spline, scene.generator->_shortSpline);
    EXPECT_EQ(sat->walker->spline->gameObject().Name(), "short path");
    // The path hangs beside the satellite and not under it; as a child it would move along with
    // the satellite that walks it.
    EXPECT_EQ(sat->walker->spline->transform().Parent(), sat->transform().Parent());
    EXPECT_FALSE(sat->walker->modifyManuel);
    const float t0 = sat->walker->m_normalizedT;
    Engine::RunSeconds(2);
    EXPECT_NEAR(sat->walker->m_normalizedT - t0, 2.0f / 8.0f, 0.01f);  // one pass per 8 s
    // The route path is made once and found again by name.
    EXPECT_EQ(sat->CreateSpline(sat->_shortVectors, "short path"), sat->walker->spline);
}

TEST_F(OrbitorTest, ZeroAnimationTimeWalksAtTheDefaultPace) {
    scene.Build(2);
    scene.sats[1]->_AnimationTime = 0;
    scene.sats[1]->percentage = 0.5f;
    scene.Activate();
    Engine::RunFrames(1);
    scene.sats[1]->StartOrbiting();
    Engine::RunSeconds(1 + 2 * kFrame);
    const float t0 = scene.sats[1]->walker->m_normalizedT;
    Engine::RunSeconds(1);
    const float t1 = scene.sats[1]->walker->m_normalizedT;
    // Dividing by the zero duration would give an infinite or undefined parameter. Instead one
    // pass takes 5 s, so one second covers 0.2 of the path.
    EXPECT_TRUE(std::isfinite(t1));
    EXPECT_NEAR(t1 - t0, 1.0f / 5.0f, 0.01f);
}

TEST(OrbitorDrift, FarTargetIsReachedTheShortWayRoundAndThenHovered) {
    bool forward = true, fast = false;
    float xd = 0;
    // Going down from 0.95 to 0.1 is 0.85 of the circle, going up through 1 is only 0.15, so the
    // step goes forward. The distance handed back is still the direct 0.85, and it sets the speed:
    // 1 / (20 - 14.45) is about 0.18.
    float m = Orbitor::DriftStep(0.95f, 0.1f, 0.02f, 1.0f / 60, forward, fast, xd);
    EXPECT_TRUE(forward);
    EXPECT_TRUE(fast);
    EXPECT_NEAR(xd, 0.85f, 1e-6f);
    EXPECT_NEAR((m - 0.95f) * 60, 1.0f / (20 - 17 * 0.85f), 1e-3f);  // about 0.18 per second
    bool crossed = false;
    for (int i = 0; i < 60 * 20; ++i) {
        const float before = m;
        m = Orbitor::DriftStep(m, 0.1f, 0.02f, 1.0f / 60, forward, fast, xd);
        // A single step moves far less than 0.5, so such a drop can only be the wrap from 1 to 0.
        if (m < before - 0.5f) crossed = true;
        ASSERT_GE(m, 0);
        ASSERT_LT(m, 1);
    }
    EXPECT_TRUE(crossed);
    // Once arrived, the parameter stays within 0.02 on either side of the target for ten seconds;
    // the extra 0.001 leaves room for a step past the edge.
    for (int i = 0; i < 60 * 10; ++i) {
        m = Orbitor::DriftStep(m, 0.1f, 0.02f, 1.0f / 60, forward, fast, xd);
        EXPECT_GE(m, 0.08f - 0.001f);
        EXPECT_LE(m, 0.12f + 0.001f);
    }
}

TEST_F(OrbitorTest, OwnSatelliteHoversNearestTheTarget) {
    Make(1, {0});
    engine::Object* target = engine::Object::Create("Target");
    target->transform().SetPosition({0, 20});  // straight up: parameter 0.25
    scene.sats[0]->TargetZone = target;
    scene.sats[0]->StartOrbiting();
    Engine::RunSeconds(15);
    EXPECT_NEAR(scene.sats[0]->walker->m_normalizedT, 0.25f, 0.021f);
    // A parameter error of 0.021 is about 7.6 degrees on the circle, hence the 10 degrees allowed
    // for the angle.
    EXPECT_NEAR(scene.sats[0]->Angle, 90, 10);
    // The target moves; the refresh every 0.5 s follows it.
    target->transform().SetPosition({-20, 0});
    Engine::RunSeconds(15);
    EXPECT_NEAR(scene.sats[0]->walker->m_normalizedT, 0.5f, 0.021f);
}

TEST_F(OrbitorTest, DyingFastShrinksIntoTheCentreAndSwitchesOff) {
    Make(1, {0});
    Orbitor* sat = scene.sats[0];
    sat->Die(true);
    EXPECT_FALSE(sat->_line->ActiveSelf());
    EXPECT_EQ(sat->walker->spline, nullptr);
    EXPECT_TRUE(Engine::RunUntil([&] { return !sat->gameObject().ActiveSelf(); }, 1));
    // Virtual time includes the frame that Make ran, so it is added to the 0.3 s of shrinking.
    EXPECT_NEAR(engine::Time::UnscaledTime(), kFrame + 0.3f, kFrame + 1e-4f);
    ExpectNear(sat->transform().Position(), {0, 0}, 1e-3f);
    sat->Revive();
    EXPECT_TRUE(sat->gameObject().ActiveSelf());
    EXPECT_TRUE(sat->_line->ActiveSelf());
    EXPECT_EQ(sat->transform().LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(OrbitorTest, DyingSlowlySwellsOnTheLongPathFirst) {
    Make(1, {0});
    Orbitor* sat = scene.sats[0];
    sat->Die(false);
    // Out on the long path, swollen, before it heads for the centre.
    EXPECT_TRUE(Engine::RunUntil([&] { return sat->transform().Position().x > 4.45f; }, 0.35f));
    EXPECT_GT(sat->transform().LocalScale().x, 1.15f);
    EXPECT_TRUE(Engine::RunUntil([&] { return !sat->gameObject().ActiveSelf(); }, 2));
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.6f, 4 * kFrame);
}

TEST_F(OrbitorTest, LineRunsBetweenTheSurfaces) {
    Make(1, {0});
    Orbitor* sat = scene.sats[0];
    sat->DrawLine();
    // Each end stops 1.28 short of its object's middle. With the satellite at x = 3 the line runs
    // from 1.72 to 1.28.
    ExpectNear(sat->mySurfacePoint, {3 - 1.28f, 0}, 1e-3f);
    ExpectNear(sat->targetSurfacePoint, {1.28f, 0}, 1e-3f);
    // On top of the centre there is no direction: the line shrinks, nothing is divided by 0.
    sat->walker->spline = nullptr;
    sat->transform().SetPosition({0, 0});
    sat->DrawLine();
    EXPECT_TRUE(std::isfinite(sat->mySurfacePoint.x));
    ExpectNear(sat->mySurfacePoint, {0, 0}, 1e-6f);
    // Selecting it there jumps nowhere instead of dividing by zero.
    scene.selectables[0]->Select();
    EXPECT_TRUE(std::isfinite(sat->ActivatePosition.x));
    ExpectNear(sat->ActivatePosition, {0, 0}, 1e-6f);
}

}  // namespace
