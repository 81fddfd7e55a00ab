/*
 * Runs the obstacle warnings against hand-placed discs, points and targets, and checks the dots,
 * badges, colours, arrow and banner that result. The long-range component finds real colliders
 * through a layer mask, so its distance tests place rocks and step the simulation; the short-range
 * one reads points from an inactive CollisionsAroundOrbits, so its tests write those points by
 * hand. Components under test are wired on an inactive object that is activated last. The danger
 * event and the forward banner keep static state, so the fixture resets both around each test.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../contacts/ContactRig.h"
#include "core/registry/Gaming.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/ui/UIText.h"
#include "engine/video/SpriteRenderer.h"
#include "play/player/Orbitor.h"
#include "play/warnings/CollisionsAroundOrbits.h"
#include "play/warnings/ForwardObstacleUI.h"
#include "play/warnings/ForwardObstacles.h"
#include "play/warnings/LongObstacleDetection.h"
#include "play/warnings/ObstacleDetection.h"
#include "play/warnings/ShortObstacleDetection.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kObstacleLayer = 9;

class Warnings : public play_test::ContactTest {
protected:
    // The warnings keep their listeners and flags in statics, which outlive a test. They are reset
    // here as well as in TearDown, so a test does not depend on what ran before it.
    void SetUp() override {
        ContactTest::SetUp();
        ObstacleDetection::Reset();
        ForwardObstacles::Listener.Clear();
        ForwardObstacles::AlreadyRised = false;
    }
    void TearDown() override {
        ObstacleDetection::Reset();
        ForwardObstacles::Listener.Clear();
        ForwardObstacles::AlreadyRised = false;
        ContactTest::TearDown();
    }
    // A satellite standing still where the test puts it: its object never runs, so only
    // the fields the warnings read matter.
    Orbitor* Stand(Vec2 at, bool pulling) {
        Object* o = Object::Create("Standing");
        o->SetActive(false);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* orbitor = o->AddComponent<Orbitor>();
        orbitor->isPulling = pulling;
        return orbitor;
    }
    // An obstacle disc of radius 1 around `at` on the obstacle layer.
    static void Rock(Vec2 at) {
        Object* o = Object::Create("Rock");
        o->SetLayer(kObstacleLayer);
        o->transform().SetPosition({at.x, at.y, 0});
        o->AddComponent<engine::CircleCollider2D>(1.0f);
    }
    // Starts inactive, so a badge found active later was switched on by the component under test.
    static Object* Badge(const char* name) {
        Object* o = Object::Create(name);
        o->SetActive(false);
        return o;
    }
    // The object stays inactive until the satellite, mask and badges are assigned, so the
    // component does not become active with empty fields.
    LongObstacleDetection* LongWarning(Orbitor* satellite) {
        Object* o = Object::Create("Long");
        o->SetActive(false);
        auto* w = o->AddComponent<LongObstacleDetection>();
        w->_orbitor = satellite;
        w->layerMask = engine::LayerBit(kObstacleLayer);
        w->Danger = Badge("Danger");
        w->Warning = Badge("Warning");
        w->Pulse = Badge("Pulse");
        o->SetActive(true);
        return w;
    }
    static int DotsOn(const std::vector<engine::Handle<engine::SpriteRenderer>>& dots) {
        int n = 0;
        // An empty handle counts as a hidden dot; the check on d must come first because the right
        // side dereferences it.
        for (auto& d : dots) n += d && d->gameObject().ActiveSelf();
        return n;
    }
    static constexpr Vec2 kFar{100, 100};
};

// ---------------------------------------------------------------- long range

struct DistanceCase {
    const char* name;
    float gap;  // from the satellite to the obstacle's edge
    // Expected totalHit. It can exceed the dots: at a gap of 4.5 the obstacle is found but is too
    // far away to be drawn.
    int found;
    int dots;
    bool red;
    bool danger, warning, pulse;
};

// GoogleTest picks this up by argument-dependent lookup and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class LongRange : public Warnings, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(LongRange, ShowsDotAndBadgeByTheDistanceToTheNearestObstaclePoint) {
    const DistanceCase c = GetParam();
    MakePlayer(1);
    GoLive();
    Rock(kFar);
    // The rock has radius 1, so 1 is added to the gap. With a gap of 2.5 the satellite stands at x
    // = 103.5 and the rock's edge is at x = 101.
    Orbitor* sat = Stand(kFar + Vec2{1 + c.gap, 0}, true);
    LongObstacleDetection* w = LongWarning(sat);
    Step(4);
    EXPECT_EQ(w->totalHit, c.found);
    EXPECT_EQ(DotsOn(w->Dots), c.dots);
    // Dots[0] is read only when a dot is expected, so the cases without dots do not depend on the
    // size or content of the list.
    if (c.dots) {
        const auto* dot = w->Dots[0].Get();
        EXPECT_NEAR(dot->transform().Position().x, kFar.x + 1, 1e-3f);  // on the obstacle's nearest point
        EXPECT_EQ(dot->GetColor(), c.red ? w->DangerColor : w->WarningColor);
    }
    EXPECT_EQ(w->Danger->ActiveSelf(), c.danger);
    EXPECT_EQ(w->Warning->ActiveSelf(), c.warning);
    EXPECT_EQ(w->Pulse->ActiveSelf(), c.pulse);
}

// The gaps fall on either side of each change without sitting on a limit: danger gives way to
// warning between 2.5 and 3.5, warning to nothing between 3.5 and 4.5, and detection itself ends
// between 4.5 and 7. The names write 2.5 as 2_5 because a GoogleTest name takes letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Distances, LongRange,
                         ::testing::Values(DistanceCase{"Danger_2_5", 2.5f, 1, 1, true, true, false, true},
                                           DistanceCase{"Warning_3_5", 3.5f, 1, 1, false, false, true, true},
                                           DistanceCase{"Nothing_4_5", 4.5f, 1, 0, false, false, false, false},
                                           DistanceCase{"NotFound_7", 7.0f, 0, 0, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Warnings, TwoObstaclesShowTwoDotsAndReleasingHidesEverythingAtOnce) {
    MakePlayer(1);
    GoLive();
    Rock(kFar);
    Rock(kFar + Vec2{0, 6});
    // The rocks' centres are at y = 100 and 106 and the satellite is at 103, so it is 2 units from
    // the edge of both and each one earns a dot.
    Orbitor* sat = Stand(kFar + Vec2{0, 3}, true);
    LongObstacleDetection* w = LongWarning(sat);
    Step(4);
    EXPECT_EQ(DotsOn(w->Dots), 2);
    // No step follows this call, so the dots and badges must be hidden inside OnDeselect itself
    // and not by the next update.
    w->OnDeselect();
    EXPECT_EQ(DotsOn(w->Dots), 0);
    EXPECT_FALSE(w->Danger->ActiveSelf());
    EXPECT_FALSE(w->Pulse->ActiveSelf());
}

TEST_F(Warnings, DangerIsRaisedOncePerArmingAndNeverWhileDisarmed) {
    MakePlayer(1);
    GoLive();
    Rock(kFar);
    // One unit from the rock's edge, well within danger. Nothing moves afterwards, so the arming
    // flag alone decides whether the event fires.
    Orbitor* sat = Stand(kFar + Vec2{2, 0}, true);
    LongWarning(sat);
    int fired = 0;
    ObstacleDetection::Danger::Event.Add([&] { ++fired; });
    Step(6);
    EXPECT_EQ(fired, 0);                         // not armed
    ObstacleDetection::Danger::IsActive = true;  // armed while the danger goes on
    Step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(ObstacleDetection::Danger::RisedOrbit.Get(), sat);
    EXPECT_FALSE(ObstacleDetection::Danger::IsActive);
    // The danger still holds during these ten steps, but raising the event cleared IsActive, so
    // the count stays at 1 until the test arms it again.
    Step(10);
    EXPECT_EQ(fired, 1);
    ObstacleDetection::Danger::IsActive = true;
    Step(2);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(ObstacleDetection::Danger::RiseCount, 2);
}

TEST_F(Warnings, ALightPaletteTurnsTheWarningColourBlack) {
    MakePlayer(1);
    Orbitor* sat = Stand(kFar, true);
    LongObstacleDetection* w = LongWarning(sat);
    auto light = std::make_shared<ColorPalette>();
    light->IsDark = false;
    Gaming::colorPalette = light;
    // The palette has to be in place before this call, which makes the component pick its colour
    // again. No step is run in between.
    Gaming::StyleSetted();
    EXPECT_EQ(w->WarningColor, (engine::Color{0, 0, 0, 1}));
    // Going back to a dark palette must restore yellow, which shows that black is chosen from the
    // palette each time and does not stick.
    auto dark = std::make_shared<ColorPalette>();
    dark->IsDark = true;
    Gaming::colorPalette = dark;
    Gaming::StyleSetted();
    EXPECT_EQ(w->WarningColor, (engine::Color{1, 1, 0, 1}));
}

// ---------------------------------------------------------------- short range

class ShortRange : public Warnings {
protected:
    // Builds the short-range warning with a satellite that is not pulling, unlike the long-range
    // tests. The caller still has to fill in the route and the surrounding points before stepping.
    ShortObstacleDetection* Make(Vec2 satellite) {
        MakePlayer(1);
        GoLive();
        Object* a = Object::Create("Around");
        a->SetActive(false);  // its points are the test's
        around = a->AddComponent<CollisionsAroundOrbits>();
        sat = Stand(satellite, false);
        Object* o = Object::Create("Short");
        o->SetActive(false);
        auto* w = o->AddComponent<ShortObstacleDetection>();
        w->_orbitor = sat;
        w->collisionsAround = around;
        arrow = Badge("Arrow");
        w->Arrow = arrow;
        w->Danger = Badge("Danger");
        w->Warning = Badge("Warning");
        w->Pulse = Badge("Pulse");
        o->SetActive(true);
        return w;
    }
    void Target(Vec2 at) {
        Object* t = Object::Create("Target");
        t->transform().SetPosition({at.x, at.y, 0});
        Gaming::SetActiveTarget(&t->transform());
    }
    CollisionsAroundOrbits* around = nullptr;
    Orbitor* sat = nullptr;
    Object* arrow = nullptr;
};

TEST_F(ShortRange, DangerNearTheRouteAndWarningNearTheSatellite) {
    ShortObstacleDetection* w = Make({3, 0});
    // Three route points at distance 3 from the origin, the first of them under the satellite. The
    // obstacle at (-4.5, 0) is 1.5 from the route point (-3, 0) but 7.5 from the satellite, so the
    // danger can come only from the route.
    sat->_shortVectors = {{3, 0, 0}, {0, 3, 0}, {-3, 0, 0}};
    // Must agree with the number of entries in ClosestPoints. It stays 1 below, where the single
    // point is replaced by another.
    around->totalHit = 1;
    around->ClosestPoints = {{-4.5f, 0}};  // 1.5 from a route point, far from the satellite
    Step(4);
    EXPECT_TRUE(w->CanAlert);
    EXPECT_FALSE(w->CanPulse);
    EXPECT_TRUE(w->Danger->ActiveSelf());
    around->ClosestPoints = {{6.5f, 0}};  // 3.5 from the satellite and from its route
    Step(4);
    EXPECT_FALSE(w->CanAlert);
    EXPECT_TRUE(w->CanPulse);
    EXPECT_TRUE(w->Warning->ActiveSelf());
    // Selecting the satellite hides the badges within the call; no step follows.
    w->OnSelect();
    EXPECT_FALSE(w->Warning->ActiveSelf());
    EXPECT_FALSE(w->Pulse->ActiveSelf());
}

struct ArrowCase {
    float target;     // degrees from the player to the target
    float satellite;  // degrees from the player to the satellite
    bool shown;
};

// The gap is measured the short way round the circle. For 350 and 10 the plain difference is 340
// but the true gap is 20, so the arrow shows; for 350 and 40 the gap is 50, so it stays hidden.
TEST_F(ShortRange, ArrowShowsWithinFortyFiveDegreesOfTheTargetAndItsWindowWrapsThroughZero) {
    ShortObstacleDetection* w = Make({3, 0});
    const ArrowCase cases[] = {{0, 30, true},    {0, 50, false},   {350, 10, true}, {10, 340, true},
                               {350, 40, false}, {90, 270, false}, {0, 0, true}};
    for (const ArrowCase& c : cases) {
        Target(Vec2::FromAngleDeg(c.target) * 20);
        sat->transform().SetPosition(Vec3(Vec2::FromAngleDeg(c.satellite) * 3));
        w->UpdateArrow();
        // A failed EXPECT does not stop the loop, so the two angles are printed to tell which row
        // failed.
        EXPECT_EQ(arrow->ActiveSelf(), c.shown) << c.target << " / " << c.satellite;
        EXPECT_NEAR(arrow->transform().LocalRotation(), w->AngleToCenter, 1e-4f);
    }
    // The last row left the arrow visible, so the check below proves that losing the target hides
    // it.
    Gaming::SetActiveTarget(nullptr);
    w->UpdateArrow();
    EXPECT_FALSE(arrow->ActiveSelf());  // no target: no arrow
}

// Both directions have zero length here, and dividing by that length would give NaN, which would
// then spread into the arrow's rotation.
TEST_F(ShortRange, ASatelliteOnThePlayerAndATargetOnThePlayerGiveNoNaN) {
    ShortObstacleDetection* w = Make({0, 0});
    Target({0, 0});
    w->UpdateArrow();
    EXPECT_TRUE(std::isfinite(w->AngleToCenter));
    EXPECT_TRUE(std::isfinite(w->AngleToWaypoint));
}

// ---------------------------------------------------------------- the banner

TEST_F(Warnings, ForwardBannerShowsOnceWhileRaisedAndDrawsARandomTextAtEveryChange) {
    // A fixed seed makes each run draw the same texts. The checks still accept any entry of the
    // list, so they do not depend on which one is drawn.
    engine::Random::InitState(5);
    Object* o = Object::Create("Banner");
    o->SetActive(false);
    auto* ui = o->AddComponent<ForwardObstacleUI>();
    Object* view = Badge("View");
    auto* text = Object::Create("Text")->AddComponent<engine::UIText>();
    ui->view = view;
    ui->text = text;
    o->SetActive(true);
    int calls = 0;
    ForwardObstacles::Listener.Add([&](bool) { ++calls; });
    ForwardObstacles::Rise();
    // The banner is already raised, so this second call must not reach the listeners again: calls
    // stays at 1.
    ForwardObstacles::Rise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->ActiveSelf());
    const std::set<std::string> texts(ui->s.begin(), ui->s.end());
    EXPECT_TRUE(texts.count(text->Text()));
    // Lowering the banner notifies the listeners too, which brings calls to 2, and leaves a text
    // from the list in place although the view is hidden.
    ForwardObstacles::Clear();
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_TRUE(texts.count(text->Text()));
    EXPECT_EQ(calls, 2);
}

}  // namespace
