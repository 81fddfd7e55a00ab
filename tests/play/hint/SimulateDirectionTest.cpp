/*
 * Checks the arrow that suggests which resting satellite to use next, given the one that is
 * pulling and the direction of the route. The fixture wires a hint to a spline and a line
 * renderer, and each test sets satellite angles and a route before running one update by hand. The
 * outcome is read from the hint's fields, from the line object's active state and from the events
 * its listener recorded. Make() must come first, as the other helpers use the player and spline it
 * creates.
 */
#include <vector>

#include "../contacts/ContactRig.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Time.h"
#include "engine/spline/BezierSpline.h"
#include "engine/tween/Tween.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/SpriteRenderer.h"
#include "play/hint/SimulateDirection.h"
#include "play/player/Orbitor.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

class Hint : public play_test::ContactTest {
protected:
    void Make() {
        MakePlayer(3);
        GoLive();
        Object* route = Object::Create("Route");
        spline = route->AddComponent<engine::BezierSpline>();
        Object* o = Object::Create("Hint");
        // The object stays inactive while its references are filled in, so the component does not
        // start on null fields; it is activated once the wiring is complete.
        o->SetActive(false);
        hint = o->AddComponent<SimulateDirection>();
        hint->bezierSpline = spline;
        Object* line = Object::Create("ArrowLine");
        hint->ArrowLineObject = line;
        hint->lineRenderer = line->AddComponent<engine::LineRenderer>();
        hint->arrowSprite = Object::Create("Arrow", line->transform())->AddComponent<engine::SpriteRenderer>();
        line->SetActive(false);
        o->SetActive(true);
        // Subscribed before the first frames, so heard may already hold entries when a test
        // begins. Tests therefore look at the last entry or at the change in size.
        hint->Listener.Add([this](bool shown, Vec3 at) { heard.push_back({shown, at}); });
        Engine::RunFrames(2);  // the hint takes the player
    }
    // The route goes on from the player at `degrees`.
    void RouteAt(float degrees) {
        spline->Clear();
        const Vec3 p = player->transform().Position();
        const Vec2 d = Vec2::FromAngleDeg(degrees);
        // One point lies 5 units behind the player and one 60 ahead on the same line, so the
        // player stands on the route and its direction there is the given angle.
        spline->InsertPoint(0, p - Vec3(d * 5));
        spline->InsertPoint(1, p + Vec3(d * 60));
        spline->ConstructAutomatically();
    }
    // Satellite k at `angle`, pulling or resting.
    void Sat(int k, float angle, bool pulling) {
        scene.sats[static_cast<size_t>(k)]->Angle = angle;
        scene.sats[static_cast<size_t>(k)]->isPulling = pulling;
    }
    // One update on an even frame with the fields as the test set them.
    void EvenUpdate(int pushing = 1) {
        // The hint recomputes on even frames only. The push count is written after the extra frame
        // and directly before Step(), so running that frame cannot change what the update sees.
        if (engine::Time::FrameCount() % 2 != 0) Engine::RunFrames(1);
        player->pushCount = pushing;
        hint->Step();
    }
    bool LineOn() const { return hint->ArrowLineObject->ActiveSelf(); }

    struct Heard {
        bool shown;
        Vec3 at;
    };
    engine::BezierSpline* spline = nullptr;
    SimulateDirection* hint = nullptr;
    std::vector<Heard> heard;
};

struct HintCase {
    const char* name;
    float pulling, resting, route;
    bool shown;
    float dir;  // the hint's direction when shown
};

// gtest finds this by name and prints the case's name instead of its raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintCases : public Hint, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintCases, SuggestsTheRestingSatelliteWhoseMeanWithThePullingOneFitsTheRoute) {
    const HintCase c = GetParam();
    Make();
    RouteAt(c.route);
    Sat(0, c.pulling, true);
    Sat(1, c.resting, false);
    Sat(2, c.resting + 150, false);  // far off any window here
    EvenUpdate();
    EXPECT_EQ(hint->HasOneToArrow, c.shown);
    EXPECT_EQ(LineOn(), c.shown);
    // back() on an empty vector is undefined, so this has to be fatal.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().shown, c.shown);
    if (c.shown) {
        // AngleDeg() can be negative, so 360 is added to bring it into the range the cases use:
        // -90 would be compared as 270.
        EXPECT_NEAR(hint->HasDir.AngleDeg() < 0 ? hint->HasDir.AngleDeg() + 360 : hint->HasDir.AngleDeg(), c.dir,
                    0.01f);
        const Vec3 at = scene.sats[1]->transform().Position();
        EXPECT_NEAR(heard.back().at.x, at.x, 1e-4f);
        EXPECT_NEAR(heard.back().at.y, at.y, 1e-4f);
        // The arrow's target lies at a fixed distance from the player, whatever the direction.
        EXPECT_NEAR((hint->targetPoint - player->transform().Position()).xy().Length(), 12.5f, 1e-3f);
    }
}

// Satellites at 0 and 90 have the mean 45: a route at 40 is 5 degrees off and fits, one at 80 is
// 35 off and does not. For 350 and 30 the mean must be 10, not the arithmetic 190. At 0 and 180
// the two directions cancel, so neither perpendicular route may produce a hint.
INSTANTIATE_TEST_SUITE_P(Angles, HintCases,
                         ::testing::Values(HintCase{"MeanFortyFiveHoldsForty", 0, 90, 40, true, 45},
                                           HintCase{"MeanFortyFiveMissesEighty", 0, 90, 80, false, 0},
                                           HintCase{"WindowWrapsThroughZero", 350, 30, 0, true, 10},
                                           HintCase{"OppositeSatellitesHaveNoMean", 0, 180, 270, false, 0},
                                           HintCase{"OppositeSatellitesHaveNoMeanEitherWay", 0, 180, 90, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hint, TheFirstFittingSatelliteInTheListWins) {
    Make();
    RouteAt(45);
    Sat(0, 0, true);
    Sat(1, 80, false);
    Sat(2, 100, false);  // fits as well (mean 50)
    EvenUpdate();
    ASSERT_TRUE(hint->HasOneToArrow);
    // With the pulling satellite at 0, the means are 40 and 50, both 5 degrees from the route.
    // Closeness cannot decide, so 40 shows that list order does.
    EXPECT_NEAR(hint->averageAngle, 40, 0.01f);
}

TEST_F(Hint, NoHintWithNoneOrTwoPullingOrOneSatelliteLeft) {
    Make();
    RouteAt(40);
    Sat(0, 0, true);
    Sat(1, 90, false);
    // Angles and route would fit, so the push count alone suppresses the hint here; below, the
    // count is valid again and the single remaining satellite does it.
    for (int pushing : {0, 2}) {
        EvenUpdate(pushing);
        EXPECT_FALSE(hint->HasOneToArrow) << pushing;
        EXPECT_FALSE(heard.back().shown);
    }
    player->orbitCount = 1;
    EvenUpdate(1);
    EXPECT_FALSE(hint->HasOneToArrow);
}

TEST_F(Hint, OddFramesRecomputeNothing) {
    Make();
    RouteAt(40);
    Sat(0, 0, true);
    Sat(1, 90, false);
    EvenUpdate();
    ASSERT_TRUE(LineOn());
    const size_t calls = heard.size();
    Engine::RunFrames(1);  // odd now
    ASSERT_NE(engine::Time::FrameCount() % 2, 0);
    // A route at 200 is far from the mean of 45, so a recomputation would notify the listener and
    // hide the line. Neither may happen on an odd frame.
    RouteAt(200);
    player->pushCount = 1;
    hint->Step();
    EXPECT_EQ(heard.size(), calls);
    EXPECT_TRUE(LineOn());
}

TEST_F(Hint, TheArrowGlidesToANewEndAndTheGlidesDieWhenTheAttemptEnds) {
    Make();
    RouteAt(40);
    Sat(0, 0, true);
    Sat(1, 90, false);
    EvenUpdate();
    ASSERT_TRUE(hint->pos0.IsActive());
    const Vec3 firstEnd = hint->targetSurfacePoint;
    // The route turns: the same glide is sent to the new end.
    RouteAt(120);
    Sat(0, 60, true);
    Sat(1, 180, false);  // mean 120
    // Keeps a reference to the running tween, so the comparison below can tell a redirected glide
    // from a newly created one.
    const engine::TweenRef glide = hint->pos1;
    EvenUpdate();
    ASSERT_TRUE(hint->HasOneToArrow);
    EXPECT_TRUE(hint->pos1 == glide);
    EXPECT_GT((hint->targetSurfacePoint - firstEnd).Length(), 1);
    // With no further updates the target stays put, and the drawn end can be compared with it
    // after the glide has had time to arrive.
    hint->SetEnabled(false);  // the glide runs on its own from here
    Engine::RunSeconds(0.5f);
    const Vec3 drawn = hint->lineRenderer->GetPosition(1);
    EXPECT_NEAR(drawn.x, hint->targetSurfacePoint.x, 0.3f);
    EXPECT_NEAR(drawn.y, hint->targetSurfacePoint.y, 0.3f);

    player->isFinished = true;
    // Called directly because the disabled component is no longer updated by the engine.
    hint->Step();
    EXPECT_FALSE(LineOn());
    EXPECT_FALSE(hint->pos0.IsActive());
    EXPECT_FALSE(hint->pos2.IsActive());
}

TEST_F(Hint, RegistersItselfAndLeavesTheSlotWhenDestroyed) {
    Make();
    EXPECT_EQ(Gaming::simulateDirection.Get(), hint);
    Object::Destroy(&hint->gameObject());
    Engine::RunFrames(1);
    // The slot tests false once the hint is gone, so users of it can check before access.
    EXPECT_FALSE(Gaming::simulateDirection);
}

}  // namespace
