/*
 * Moves an object along waypoint paths with tweens and checks where it stands and which waypoints
 * are reported, through loops, pauses, kills, restarts and sequences. Route, used by many of the
 * tests, makes a linear tween whose callback fills the fixture's lists. Waypoint 0 is the start
 * position, so a route of three points reports 0 to 3. The curve is built when the tween first
 * runs, not when it is created, so frames have to pass before it can be read.
 */
#include "engine/tween/PathTween.h"

#include <cmath>
#include <limits>

#include "../EngineFixture.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// An L-shaped route from the origin: 2 + 2 + 2 units of straight-ish legs.
const std::vector<Vec3> kRoute = {{2, 0, 0}, {4, 0, 0}, {4, 2, 0}};

class PathTweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sink captures the fixture, so it must be taken out again before the fixture is gone.
        oldSink_ = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        mover = Object::Create("mover");
    }
    // The engine is torn down first, so errors logged while it shuts down still reach this
    // fixture's sink.
    void TearDown() override {
        EngineTest::TearDown();
        Log::SetSink(oldSink_);
    }
    // A linear path tween over kRoute that records each waypoint reached and where the
    // mover stood at that moment.
    TweenRef Route(float duration = 1.0f) {
        TweenRef t = PathTween::Move(mover->transform(), kRoute, duration).SetEase(Ease::Linear);
        PathTween::OnWaypointChange(t, [this](int i) {
            reached.push_back(i);
            at.push_back(mover->transform().Position());
        });
        return t;
    }

    Object* mover = nullptr;
    std::vector<int> reached;
    std::vector<Vec3> at;
    std::vector<std::string> errors;

private:
    Log::Sink oldSink_;
};

TEST_F(PathTweenTest, ReachesEachWaypointOnceInOrderAndEndsOnTheLast) {
    TweenRef t = Route(1.0f);
    Engine::RunSeconds(1.5f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    // Reported in the frame the mover passes the point: at most one frame's travel beyond.
    const float perFrame = 6.5f / 60.0f;
    ASSERT_EQ(at.size(), 4u);
    EXPECT_LT(Vec3::Distance(at[0], {0, 0, 0}), perFrame);
    // Waypoint i stands at kRoute[i - 1] because number 0 is the start. The polyline is 6 units
    // long, so 6.5 allows for the rounded corner and gives about 0.108 units a frame.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(Vec3::Distance(at[i], kRoute[i - 1]), perFrame) << i;
    // Compared exactly: the tween has to finish on the waypoint itself, not on a computed point
    // close to it.
    EXPECT_EQ(mover->transform().Position(), kRoute.back());
    EXPECT_FALSE(t.IsActive());
}

TEST_F(PathTweenTest, TravelsAtAnEvenSpeedAlongTheCurve) {
    mover->transform().SetPosition({0, 0, 0});
    TweenRef t = PathTween::Move(mover->transform(), {{5, 0, 0}, {10, 0, 0}}, 2.0f).SetEase(Ease::Linear);
    Engine::RunSeconds(0.5f);
    // 10 units in 2 seconds is 5 units a second, so 0.5 seconds gives 2.5 and 1.5 seconds gives
    // 7.5.
    EXPECT_NEAR(mover->transform().Position().x, 2.5f, 0.1f);
    Engine::RunSeconds(1.0f);
    EXPECT_NEAR(mover->transform().Position().x, 7.5f, 0.1f);
    ASSERT_NE(PathTween::Curve(t), nullptr);
    EXPECT_NEAR(PathTween::Curve(t)->Length(), 10.0f, 1e-3f);
}

TEST_F(PathTweenTest, LoopsReportTheirWaypointsPerPass) {
    struct Case {
        LoopType type;
        std::vector<int> expected;
        Vec3 end;
    };
    const Case cases[] = {
        // A yo-yo comes back through the same points, ending where it started.
        {LoopType::Yoyo, {0, 1, 2, 3, 2, 1, 0}, {0, 0, 0}},
        // A restart begins each pass at the start point again.
        {LoopType::Restart, {0, 1, 2, 3, 0, 1, 2, 3}, {4, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        mover->transform().SetPosition({0, 0, 0});
        reached.clear();
        Route(1.0f).SetLoops(2, c.type);
        Engine::RunSeconds(2.5f);
        // The yo-yo turns at 3 and reports it once, while the restart reports its start again as a
        // new 0.
        EXPECT_EQ(reached, c.expected);
        ExpectNear(mover->transform().Position(), c.end);
    }
}

TEST_F(PathTweenTest, EndlessYoyoSwingsBetweenItsEnds) {
    mover->transform().SetPosition({0, 0, 0});
    TweenRef t =
        PathTween::Move(mover->transform(), {{4, 0, 0}}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Engine::RunSeconds(1.5f);
    EXPECT_NEAR(mover->transform().Position().x, 2.0f, 0.1f);  // half way back
    Engine::RunSeconds(0.5f);
    EXPECT_NEAR(mover->transform().Position().x, 0.0f, 0.1f);
    // Three seconds in all: the third pass has just run forwards to x = 4. A loop count of -1
    // keeps the tween active after that.
    Engine::RunSeconds(1.0f);
    EXPECT_NEAR(mover->transform().Position().x, 4.0f, 0.1f);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(PathTweenTest, PauseHoldsThePlaceAndPlayGoesOn) {
    TweenRef t = Route(1.0f);
    Engine::RunSeconds(0.4f);
    t.Pause();
    const Vec3 held = mover->transform().Position();
    const std::vector<int> sofar = reached;
    Engine::RunSeconds(2.0f);
    EXPECT_EQ(mover->transform().Position(), held);
    EXPECT_EQ(reached, sofar);
    EXPECT_TRUE(t.IsActive());

    t.Play();
    // 0.6 seconds were left at the pause. After 0.5 the tween is still running, and the next 0.2
    // finishes it.
    Engine::RunSeconds(0.5f);
    EXPECT_FALSE(t.IsComplete());
    Engine::RunSeconds(0.2f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mover->transform().Position(), kRoute.back());
}

TEST_F(PathTweenTest, PausingAtAWaypointFromItsCallbackStopsThere) {
    // The guide's way: it waits at the waypoint it marks until told to go on.
    TweenRef t = PathTween::Move(mover->transform(), kRoute, 1.0f).SetEase(Ease::Linear);
    int mark = 1;
    PathTween::OnWaypointChange(t, [&](int i) {
        reached.push_back(i);
        // The pause acts inside the step that crossed the waypoint, so the mover stays near it and
        // no later waypoint is reported.
        if (i == mark) t.Pause();
    });
    Engine::RunSeconds(1.0f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_LT(Vec3::Distance(mover->transform().Position(), kRoute[0]), 0.15f);
    // The callback reads this variable by reference, so the new value takes effect without
    // registering it again.
    mark = 2;
    t.Play();
    Engine::RunSeconds(1.0f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PathTween::CurrentWaypoint(t), 2);
}

TEST_F(PathTweenTest, CreatedPausedStartsWhereTheObjectStandsWhenPlayed) {
    TweenRef t = PathTween::Move(mover->transform(), {{10, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    t.Pause();
    Engine::RunSeconds(0.5f);
    // No curve exists while the tween has not run, which lets the object move first. Played from x
    // = 6, half of the way to 10 is x = 8.
    EXPECT_EQ(PathTween::Curve(t), nullptr);
    mover->transform().SetPosition({6, 0, 0});
    t.Play();
    Engine::RunSeconds(0.5f);
    EXPECT_NEAR(mover->transform().Position().x, 8.0f, 0.1f);
    ASSERT_NE(PathTween::Curve(t), nullptr);
    EXPECT_EQ(PathTween::Curve(t)->Points().front(), (Vec3{6, 0, 0}));
}

TEST_F(PathTweenTest, KillingFromACallbackEndsTheTweenAtOnce) {
    // A zero-length tween crosses every waypoint in one step; the kill at 1 stops the rest.
    TweenRef t = PathTween::Move(mover->transform(), kRoute, 0.0f);
    PathTween::OnWaypointChange(t, [&](int i) {
        reached.push_back(i);
        // Once the kill returns, the loop over the remaining waypoints has to notice it, or 2 and
        // 3 would still be reported.
        if (i == 1) t.Kill();
    });
    Engine::RunFrames(3);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(PathTweenTest, DiesWithTheObjectItMoves) {
    TweenRef t = Route(1.0f);
    Engine::RunSeconds(0.3f);
    const size_t before = reached.size();
    Object::Destroy(mover);
    mover = nullptr;
    Engine::RunSeconds(1.0f);  // any write now would land in freed memory
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(reached.size(), before);
    // Destroying the target must remove the tween from the active list, not merely stop its
    // writes.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(PathTweenTest, LocalPathRunsInTheParentsSpaceAndWorldPathInTheWorld) {
    Object* parent = Object::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90.0f);
    Object* local = Object::Create("local", parent->transform());
    Object* world = Object::Create("world", parent->transform());
    PathTween::LocalMove(local->transform(), {{2, 0, 0}, {2, 2, 0}}, 1.0f);
    PathTween::Move(world->transform(), {{2, 0, 0}, {2, 2, 0}}, 1.0f);
    Engine::RunSeconds(0.5f);
    // Half way, the local mover is still inside the parent's rotated frame.
    EXPECT_GT(local->transform().Position().y, 0.5f);
    // Both movers begin at the world point (10, 0), where the parent stands. The parent's quarter
    // turn shows the local mover's x as world y, while the other heads straight for world (2, 0).
    EXPECT_GT(world->transform().Position().x, 1.0f);
    Engine::RunSeconds(1.0f);
    ExpectNear(local->transform().LocalPosition(), {2, 2, 0});
    ExpectNear(local->transform().Position(), {8, 2, 0});  // (2, 2) turned a quarter round, plus (10, 0)
    ExpectNear(world->transform().Position(), {2, 2, 0});
}

TEST_F(PathTweenTest, RestartReportsTheStartAgain) {
    // Without this the finished tween would be killed, and there would be nothing left to restart.
    TweenRef t = Route(1.0f).SetAutoKill(false);
    Engine::RunSeconds(1.2f);
    ASSERT_TRUE(t.IsComplete());
    reached.clear();
    t.Restart();
    Engine::RunSeconds(0.1f);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    // About 6 units a second for 0.1 seconds is roughly 0.6, so the mover is back near the start.
    EXPECT_LT(mover->transform().Position().x, 1.0f);
}

TEST_F(PathTweenTest, CompleteJumpsToTheEndWithoutWaypointCalls) {
    TweenRef t = Route(1.0f);
    // One frame starts the tween and reports waypoint 0. Clearing the list then leaves only what
    // Complete itself might add.
    Engine::RunFrames(1);
    reached.clear();
    t.Complete();
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(mover->transform().Position(), kRoute.back());
}

TEST_F(PathTweenTest, BadInputIsReportedAndMadeSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TweenRef t = PathTween::Move(mover->transform(), {{2, 0, 0}, {nan, 0, 0}, {4, 0, 0}}, 1.0f);
    // The bad point is reported when the tween is created, before any frame runs.
    EXPECT_EQ(errors.size(), 1u);
    PathTween::OnWaypointChange(t, [&](int i) { reached.push_back(i); });
    Engine::RunSeconds(1.2f);
    const Vec3 p = mover->transform().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(p, (Vec3{4, 0, 0}));
    // The broken point stands on the one before it, so the numbering still holds.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));

    // A tween that follows no path refuses the callback with a second error, and asking for its
    // waypoint gives -1.
    TweenRef plain = Tween::Float(0, 1, 1, nullptr);
    PathTween::OnWaypointChange(plain, [](int) {});
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(PathTween::IsPath(plain));
    EXPECT_EQ(PathTween::CurrentWaypoint(plain), -1);
}

TEST_F(PathTweenTest, RunsInsideASequence) {
    TweenRef t = Route(1.0f);
    Tween::Sequence().AppendInterval(0.5f).Append(t);
    // Still inside the 0.5 second interval, so not even the start is reported. The total of 1.7
    // seconds then passes the sequence's 1.5.
    Engine::RunSeconds(0.4f);
    EXPECT_TRUE(reached.empty());
    Engine::RunSeconds(1.3f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mover->transform().Position(), kRoute.back());
}

}  // namespace
