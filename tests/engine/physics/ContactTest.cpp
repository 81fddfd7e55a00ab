/*
 * Drives pairs of colliders into and out of contact and checks which callbacks each side receives,
 * how often and in which step. The tests build objects with the fixture's helpers, hang a
 * ContactLog on the sides they watch, advance the world by whole steps and compare the counts. The
 * step in which a contact begins gives an enter and no stay, so an overlap lasting n steps counts
 * one enter and n - 1 stays. Later tests cover callbacks that change the world, layers, solid
 * collisions, scene unloading and which body a collider belongs to.
 */
#include <algorithm>
#include "PhysicsFixture.h"

using namespace engine;

namespace {

// None means that no Rigidbody2D is added, which leaves the collider on a static body of its own.
// Static adds a Rigidbody2D and sets its type to static, so the two reach the engine by different
// ways.
enum class Kind { None, Static, Kinematic, Dynamic };

struct PairCase {
    const char* name;
    Kind triggerBody;
    Kind otherBody;
    bool otherIsTrigger;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PairCase.
// Failures then print the case's name instead of the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

void AddBody(Object* o, Kind k) {
    if (k == Kind::None) return;
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(k == Kind::Static      ? RigidbodyType2D::Static
                    : k == Kind::Kinematic ? RigidbodyType2D::Kinematic
                                           : RigidbodyType2D::Dynamic);
}

}  // namespace

// WithParamInterface is mixed in beside PhysicsTest because TestWithParam would bring in a second
// testing::Test base.
class TriggerPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// Objects are moved by their transforms between steps; each kind of body must see it.
TEST_P(TriggerPairTest, EnterOnceThenStayEveryStepThenExit) {
    const PairCase& c = GetParam();
    Object* zone = Make("zone", {0, 0});
    AddBody(zone, c.triggerBody);
    zone->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Object* visitor = Make("visitor", {5, 0});
    AddBody(visitor, c.otherBody);
    visitor->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(c.otherIsTrigger);
    auto* visitorLog = visitor->AddComponent<ContactLog>();

    // The visitor waits 5 away while the two shapes reach only 1 and 0.5 along x, so these steps
    // must give no event.
    Steps(2);
    EXPECT_EQ(zoneLog->enter, 0);
    // This puts the visitor's centre inside the box, whose half size is 1. Of the next three steps
    // the first gives the enter and the other two give the two stays expected below.
    visitor->transform().SetPosition(Vec2{0.5f, 0.5f});
    Steps(3);
    visitor->transform().SetPosition(Vec2{5, 0});
    // The first of these steps gives the exit. The second would show an exit that is sent twice.
    Steps(2);
    // Both sides must hear the same counts, whichever of them has a body. A pair with a trigger in
    // it must also never be reported as a collision.
    for (ContactLog* log : {zoneLog, visitorLog}) {
        EXPECT_EQ(log->enter, 1) << log->gameObject().Name();
        EXPECT_EQ(log->stay, 2) << log->gameObject().Name();
        EXPECT_EQ(log->exit, 1) << log->gameObject().Name();
        EXPECT_EQ(log->collisionEnter, 0);
    }
    // Stays are counted but not written to heard, so three steps of overlap leave just these two
    // entries.
    EXPECT_EQ(zoneLog->heard, (std::vector<std::string>{"enter visitor", "exit visitor"}));
}

// The last argument turns each case's name into the suffix of its test name. gtest takes only
// letters, digits and underscores there and refuses duplicates, so a new case needs a name of that
// form.
INSTANTIATE_TEST_SUITE_P(Pairs, TriggerPairTest,
                         ::testing::Values(PairCase{"StaticTriggerVsStaticCollider", Kind::None, Kind::None, false},
                                           PairCase{"StaticTriggerVsDynamic", Kind::None, Kind::Dynamic, false},
                                           PairCase{"StaticTriggerVsKinematic", Kind::Static, Kind::Kinematic, false},
                                           PairCase{"DynamicTriggerVsStatic", Kind::Dynamic, Kind::None, false},
                                           PairCase{"KinematicTriggerVsKinematicTrigger", Kind::Kinematic,
                                                    Kind::Kinematic, true},
                                           PairCase{"DynamicTriggerVsDynamic", Kind::Dynamic, Kind::Dynamic, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, KinematicBodyCrossingAStaticTriggerStaysEveryStep) {
    Object* zone = Make("zone", {0, 0});
    zone->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    // The odd 0.05 keeps the centre from landing on the limit of 1.5 itself. It is at -1.55 after
    // step 15 and at -1.45 after step 16, so rounding can't shift the step of the enter.
    Object* mover = Make("mover", {-3.05f, 0});
    auto* rb = Body(mover, RigidbodyType2D::Kinematic);
    mover->AddComponent<CircleCollider2D>(0.5f);
    rb->SetVelocity({5, 0});
    // After step n the centre is at -3.05 + 0.1 n: inside reach (|x| < 1.5) for n = 16 .. 45.
    Steps(15);
    EXPECT_EQ(log->enter, 0);
    Steps(1);
    EXPECT_EQ(log->enter, 1);
    // Steps 17 to 45 give one stay each, which makes 29. Step 46 takes the centre to 1.55, out of
    // reach, and gives the exit.
    Steps(29);
    EXPECT_EQ(log->stay, 29);
    EXPECT_EQ(log->exit, 0);
    Steps(1);
    EXPECT_EQ(log->exit, 1);
    // More steps after the exit must leave the enter and stay counts as they were.
    Steps(5);
    EXPECT_EQ(log->enter, 1);
    EXPECT_EQ(log->stay, 29);
}

namespace {
// Walks its object's local position, as a satellite on its orbit does, every frame.
class Orbit : public Component {
public:
    Vec2 step;

protected:
    // The step is added per frame and not scaled by time. With one physics step per frame, a step
    // of 0.1 moves the object 0.1 between one physics step and the next.
    void Update() override {
        Vec3 p = transform().LocalPosition();
        transform().SetLocalPosition({p.x + step.x, p.y + step.y, p.z});
    }
};
}  // namespace

TEST_F(PhysicsTest, ChildColliderMovingRelativeToItsBodyEntersAStaticTrigger) {
    Object* player = Make("player", {0, 0});
    auto* rb = Body(player, RigidbodyType2D::Dynamic);
    Object* satellite = Object::Create("satellite", player->transform());
    satellite->transform().SetLocalPosition({3, 0, 0});
    // The satellite has no body of its own, so its collider joins the body of its parent, as the
    // check on AttachedRigidbody confirms.
    satellite->AddComponent<CircleCollider2D>(0.25f)->SetIsTrigger(true);
    satellite->AddComponent<Orbit>()->step = {0, 0.1f};
    auto* satLog = satellite->AddComponent<ContactLog>();
    Object* obstacle = Make("obstacle", {3, 2});
    obstacle->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* obstacleLog = obstacle->AddComponent<ContactLog>();

    EXPECT_EQ(satellite->GetComponent<CircleCollider2D>()->AttachedRigidbody(), rb);
    // The trigger reaches the box's lower side (y = 1.5) once its centre passes 1.25.
    Steps(12);
    EXPECT_EQ(satLog->enter, 0);
    // While the body is awake the trigger is moved on it in place: a question after the step
    // finds it where it went, not where it started.
    auto* satCollider = satellite->GetComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint(satellite->transform().Position().xy()), satCollider);
    // The centre has moved 1.2 and the radius is 0.25, so the starting point must be empty by now.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // The centre reaches 1.3 and then 1.4, both past 1.25, so there is one enter even if physics
    // sees a frame's move only in the next step.
    Steps(2);
    EXPECT_EQ(satLog->enter, 1);
    EXPECT_EQ(obstacleLog->enter, 1);
    EXPECT_EQ(player->transform().Position(), Vec3{});  // a trigger pushes nothing
    EXPECT_EQ(rb->Velocity(), Vec2{});
    // The box ends at y = 2.5 and the trigger leaves it once its centre passes 2.75. After 34
    // frames in all the centre is at 3.4, well beyond.
    Steps(20);
    EXPECT_EQ(satLog->exit, 1);
}

TEST_F(PhysicsTest, DisablingOrDeactivatingGivesExitAtOnce) {
    // Each case pairs a way to drop out of contact with the call that undoes it, so both ways go
    // through the same checks.
    struct Case {
        const char* name;
        std::function<void(Object*)> leave;
        std::function<void(Object*)> comeBack;
    };
    const Case cases[] = {
        {"collider off", [](Object* o) { o->GetComponent<CircleCollider2D>()->SetEnabled(false); },
         [](Object* o) { o->GetComponent<CircleCollider2D>()->SetEnabled(true); }},
        {"object off", [](Object* o) { o->SetActive(false); }, [](Object* o) { o->SetActive(true); }},
    };
    for (const Case& c : cases) {
        Object* zone = Make("zone", {0, 0});
        zone->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(true);
        auto* zoneLog = zone->AddComponent<ContactLog>();
        Object* ball = Make("ball", {0, 0});
        Body(ball, RigidbodyType2D::Dynamic);
        ball->AddComponent<CircleCollider2D>(0.5f);
        auto* ballLog = ball->AddComponent<ContactLog>();
        Steps(2);
        ASSERT_EQ(zoneLog->enter, 1) << c.name;
        // The exit is sent from inside this call, to both sides. In the second case the ball's log
        // hears it although its own object is being switched off.
        c.leave(ball);
        EXPECT_EQ(zoneLog->exit, 1) << c.name;  // before any further step
        EXPECT_EQ(ballLog->exit, 1) << c.name;
        // The steps that follow find the pair already ended and must not send the exit again.
        Steps(2);
        EXPECT_EQ(zoneLog->exit, 1) << c.name;
        c.comeBack(ball);
        // One step after the return the pair counts as new, so the zone hears a second enter
        // rather than a stay.
        Steps(1);
        EXPECT_EQ(zoneLog->enter, 2) << c.name;
        Object::Destroy(zone);
        Object::Destroy(ball);
        // Runs a step after the Destroy calls so that the next case, which uses the same names and
        // places, starts without these two.
        Steps(1);
    }
}

TEST_F(PhysicsTest, StoppedSimulationGivesExitAtTheNextStep) {
    Object* zone = Make("zone", {0, 0});
    zone->AddComponent<CircleCollider2D>(1.0f)->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    Object* ball = Make("ball", {0, 0});
    auto* rb = Body(ball, RigidbodyType2D::Dynamic);
    ball->AddComponent<CircleCollider2D>(0.5f);
    Steps(1);
    // Unlike switching off a collider or an object, this is checked only after a further step has
    // run.
    rb->SetSimulated(false);
    Steps(1);
    EXPECT_EQ(log->exit, 1);
    // The point lies within the ball's radius of 0.5 and also inside the zone. Triggers are
    // ignored so that the zone can't answer in the ball's place.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}, kAllLayers, TriggerQuery::Ignore), nullptr);
}

TEST_F(PhysicsTest, DestroyedObjectGivesExitToTheOtherSideOnly) {
    Object* zone = Make("zone", {0, 0});
    zone->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Object* ball = Make("ball", {0, 0});
    ball->AddComponent<CircleCollider2D>(0.5f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    // The ball's log goes away with the ball, so its exit count is copied out here during each
    // stay. The start value of -1 tells a stay that never came from one that saw no exit.
    int ballExits = -1;
    ballLog->onStay = [&](Collider2D&) { ballExits = ballLog->exit; };
    // The first step gives the enter and the second the stay that fills ballExits.
    Steps(2);
    Object::Destroy(ball);
    Steps(1);
    EXPECT_EQ(zoneLog->exit, 1);
    EXPECT_EQ(ballExits, 0);
    // The body left over belongs to the zone. A collider without a Rigidbody2D counts as a body
    // too.
    EXPECT_EQ(Physics2D::BodyCount(), 1);
}

TEST_F(PhysicsTest, CallbacksMayDestroyDisableAndAddColliders) {
    Object* zone = Make("zone", {0, 0});
    zone->AddComponent<BoxCollider2D>(Vec2{4, 4})->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    // Handles are kept because a handle tests false once its object is destroyed, which is checked
    // below for the first ball. The raw pointers in logs give no such answer, so logs[0] must not
    // be read after the step.
    std::vector<Handle<Object>> balls;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 4; ++i) {
        // The centres are at -0.75, -0.25, 0.25 and 0.75. With a radius of 0.2 neighbours stay 0.1
        // apart, so the only contacts are those with the zone.
        Object* b = Make("ball" + std::to_string(i), {0.5f * static_cast<float>(i) - 0.75f, 0});
        Body(b, RigidbodyType2D::Dynamic);
        b->AddComponent<CircleCollider2D>(0.2f);
        logs.push_back(b->AddComponent<ContactLog>());
        balls.emplace_back(b);
    }
    // The zone destroys the first visitor, switches the second off, gives the third a second
    // collider and destroys itself on the fourth; every remaining event must stay safe.
    int zoneEnters = 0;
    zoneLog->onEnter = [&](Collider2D& other) {
        ++zoneEnters;
        Object* o = &other.gameObject();
        if (o == balls[0].Get()) Object::Destroy(o);
        if (o == balls[1].Get()) o->SetActive(false);
        if (o == balls[2].Get()) o->AddComponent<BoxCollider2D>(Vec2{0.3f, 0.3f});
        if (o == balls[3].Get()) Object::Destroy(zone);
    };
    Steps(1);
    // All four enters arrive within the one step, although the zone is destroyed inside one of
    // them.
    EXPECT_EQ(zoneEnters, 4);
    EXPECT_FALSE(balls[0]);
    EXPECT_EQ(logs[1]->exit, 1);  // heard while switched off
    EXPECT_EQ(logs[2]->exit, 1);  // the zone went away
    EXPECT_EQ(logs[3]->exit, 1);
    // The box added during the callback stays on the ball next to its circle, which makes two
    // colliders.
    EXPECT_EQ(balls[2]->GetComponents<Collider2D>().size(), 2u);
    Steps(3);
    // With the zone gone, three more steps must bring no event. The loop starts at 1 because the
    // first log was destroyed with its ball.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(logs[static_cast<size_t>(i)]->enter, 1) << i;
        EXPECT_EQ(logs[static_cast<size_t>(i)]->exit, 1) << i;
    }
}

TEST_F(PhysicsTest, LayerMatrixKeepsIgnoredLayersApart) {
    Physics2D::IgnoreLayerCollision(8, 9);
    // The pair is set as (8, 9) and read as (9, 8), so the matrix has to be symmetric.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(8) & LayerBit(9), 0);
    Object* zone = Make("zone", {0, 0});
    zone->SetLayer(8);
    zone->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    Object* ball = Make("ball", {0, 0});
    ball->SetLayer(9);
    Body(ball, RigidbodyType2D::Dynamic);
    ball->AddComponent<CircleCollider2D>(0.5f);
    Steps(2);
    EXPECT_EQ(log->enter, 0);
    // The ball has been inside the zone all along without an event. Changing its layer is enough
    // for the next step to begin the contact, with no move needed.
    ball->SetLayer(0);
    Steps(1);
    EXPECT_EQ(log->enter, 1);
    // Ignoring two layers also ends a contact that already exists between them, and the zone hears
    // it as an exit.
    Physics2D::IgnoreLayerCollision(8, 0);
    Steps(1);
    EXPECT_EQ(log->exit, 1);
}

TEST_F(PhysicsTest, FallingBodyCollidesWithTheFloor) {
    Physics2D::SetGravity({0, -10});
    // The floor is 1 high with its centre at -1, so its top is at -0.5. A ball of radius 0.5 rests
    // on it with its centre at 0, a fall of 1 from its start.
    Object* floor = Make("floor", {0, -1});
    floor->AddComponent<BoxCollider2D>(Vec2{10, 1});
    auto* floorLog = floor->AddComponent<ContactLog>();
    Object* ball = Make("ball", {0, 1});
    auto* rb = Body(ball, RigidbodyType2D::Dynamic);
    auto* circle = ball->AddComponent<CircleCollider2D>(0.5f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    float impact = 0;
    // The fall takes about sqrt(2 * 1 / 10) = 0.45 s, or some 23 steps, which leaves enough of the
    // 60 for more than 10 stays.
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        // Later stays overwrite lastCollision, so the speed is taken in the first step that shows
        // the enter. The test for zero keeps that first value.
        if (ballLog->collisionEnter == 1 && impact == 0) impact = ballLog->lastCollision.relativeVelocity.y;
    }
    // Dropped 1 onto the floor: it meets it at about sqrt(2 * 10 * 1) = 4.5 (a little less in
    // steps of 0.02 s), the floor coming up at it as the ball sees it.
    EXPECT_NEAR(impact, 4.3f, 0.25f);
    EXPECT_EQ(ballLog->collisionEnter, 1);
    EXPECT_EQ(floorLog->collisionEnter, 1);
    EXPECT_GT(ballLog->collisionStay, 10);
    EXPECT_EQ(ballLog->enter, 0);
    EXPECT_NEAR(ball->transform().Position().y, 0.0f, 0.02f);  // resting on the floor's top
    // Each side gets the collision from its own point of view: collider and rigidbody are the
    // other object's, otherCollider and otherRigidbody its own. The floor has no Rigidbody2D,
    // hence the null. This is a reference into the log and changes with later events.
    const Collision2D& c = ballLog->lastCollision;
    EXPECT_EQ(c.collider, floor->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, circle);
    EXPECT_EQ(c.otherRigidbody, rb);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-4);  // from the floor toward the ball
    EXPECT_NEAR(floorLog->lastCollision.contacts[0].normal.y, -1, 1e-4);
    // Lifting the ball clear by its transform ends the contact as a bounce would, and the record
    // passed with the exit holds no contact points.
    ball->transform().SetPosition(Vec2{0, 5});
    Steps(2);
    EXPECT_EQ(ballLog->collisionExit, 1);
    EXPECT_EQ(ballLog->lastCollision.contactCount, 0);
}

TEST_F(PhysicsTest, ConcavePolygonHoldsABallInItsNotch) {
    Physics2D::SetGravity({0, -10});
    // A U: the notch between x = -1 and 1 above y = 1 is open.
    Object* cup = Make("cup", {0, 0});
    auto* poly = cup->AddComponent<PolygonCollider2D>(
        std::vector<Vec2>{{-3, 0}, {3, 0}, {3, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-3, 3}});
    // The outline must be split into at least two shapes. One convex shape around all the points
    // would close the notch and cover (0, 2).
    EXPECT_GE(poly->ShapeCount(), 2);
    EXPECT_FALSE(poly->OverlapPoint({0, 2}));
    EXPECT_TRUE(poly->OverlapPoint({2, 2}));
    Object* ball = Make("ball", {0, 2.5f});
    Body(ball, RigidbodyType2D::Dynamic);
    ball->AddComponent<CircleCollider2D>(0.4f);
    auto* log = ball->AddComponent<ContactLog>();
    // The notch floor is at y = 1, so a ball of radius 0.4 comes to rest at 1.4. The cup is made
    // of several shapes, yet the landing counts as one enter.
    Steps(100);
    EXPECT_NEAR(ball->transform().Position().y, 1.4f, 0.03f);
    EXPECT_NEAR(ball->transform().Position().x, 0.0f, 0.01f);
    EXPECT_EQ(log->collisionEnter, 1);
}

TEST_F(PhysicsTest, UnloadedSceneTakesItsBodiesWithoutCallbacksInside) {
    // The zone lives in a scene of its own so that it outlasts the unloading and can report what
    // it heard.
    engine::Scene& keep = SceneManager::CreateScene("keep");
    engine::Scene& level = SceneManager::CreateScene("level");
    Object* zone = Object::Create("zone", &keep);
    zone->AddComponent<BoxCollider2D>(Vec2{4, 4})->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    int insideExits = 0;
    for (const char* name : {"a", "b"}) {
        Object* o = Object::Create(name, &level);
        Body(o, RigidbodyType2D::Dynamic);
        o->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);  // a and b overlap too
        // Counts exits heard by a and b from any side, each other or the zone. None may arrive
        // while their whole scene goes away.
        o->AddComponent<ContactLog>()->onExit = [&](Collider2D&) { ++insideExits; };
    }
    Steps(1);
    ASSERT_EQ(zoneLog->enter, 2);
    EXPECT_EQ(Physics2D::BodyCount(), 3);
    // The unloading is only requested here, so the results are checked after the step that
    // follows.
    SceneManager::UnloadSceneAsync("level");
    Steps(1);
    EXPECT_EQ(insideExits, 0);
    EXPECT_EQ(zoneLog->exit, 2);  // a scene went away under it
    EXPECT_EQ(Physics2D::BodyCount(), 1);
}

TEST_F(PhysicsTest, EdgeChainHoldsAFallingBall) {
    Physics2D::SetGravity({0, -10});
    Object* ground = Make("ground", {0, 0});
    auto* edge = ground->AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-5, 0}, {0, -0.5f}, {5, 0}});
    // Three points make two segments, and each segment is a shape of its own.
    EXPECT_EQ(edge->ShapeCount(), 2);
    Object* ball = Make("ball", {0, 2});
    Body(ball, RigidbodyType2D::Dynamic);
    ball->AddComponent<CircleCollider2D>(0.5f);
    Steps(150);
    // The chain dips to -0.5 at x = 0, right below the ball, and both slopes lead back there. A
    // radius of 0.5 puts the resting centre close to y = 0.
    EXPECT_NEAR(ball->transform().Position().x, 0, 0.05f);
    EXPECT_GT(ball->transform().Position().y, -0.2f);
    EXPECT_LT(ball->transform().Position().y, 0.2f);
}

TEST_F(PhysicsTest, CollidersFollowTheBodyThatArrivesOrLeaves) {
    Object* o = Make("thing", {0, 0});
    auto* circle = o->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    auto* rb = Body(o, RigidbodyType2D::Kinematic);
    rb->SetVelocity({10, 0});
    // Ten steps of 0.02 s at speed 10 carry the body 2 along x, which is why the queries below ask
    // at (2, 0).
    Steps(10);
    EXPECT_EQ(circle->AttachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::BodyCount(), 1);  // the collider's own static body is gone
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), circle);
    // Destroys the component and not its object. The circle stays and gets a static body again, so
    // the count remains 1.
    Object::Destroy(rb);
    Steps(1);
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), circle);  // standing where the body left it
}

TEST_F(PhysicsTest, ACollidersBodyFollowsItsParentsAsTheyChange) {
    Object* ship = Make("ship", {0, 0});
    auto* shipBody = Body(ship, RigidbodyType2D::Kinematic);
    Object* boat = Make("boat", {3, 0});
    auto* boatBody = Body(boat, RigidbodyType2D::Kinematic);
    Object* crate = Make("crate", {0, 0});
    auto* box = crate->AddComponent<BoxCollider2D>();
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    crate->transform().SetParent(&ship->transform());
    // The answer is right straight after the change of parent, before any step.
    EXPECT_EQ(box->AttachedRigidbody(), shipBody);
    Steps(1);
    // A move higher up the chain counts too.
    ship->transform().SetParent(&boat->transform());
    // The chain is now crate, ship, boat. The nearest body upward wins, so the ship still holds
    // the box until its own body is destroyed, and then the boat takes over.
    EXPECT_EQ(box->AttachedRigidbody(), shipBody);
    Object::Destroy(shipBody);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidbody(), boatBody);
    crate->transform().SetParent(nullptr);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto* own = Body(crate, RigidbodyType2D::Dynamic);
    // A body on the collider's own object comes before any on its parents.
    EXPECT_EQ(box->AttachedRigidbody(), own);
}

TEST_F(PhysicsTest, StayArrivesOncePerPhysicsStepWhateverTheFrameRate) {
    Object* zone = Make("zone", {0, 0});
    zone->AddComponent<CircleCollider2D>(1.0f)->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    auto* steps = zone->AddComponent<Recorder>(j, "zone");
    Object* rock = Make("rock", {0.5f, 0});
    rock->AddComponent<BoxCollider2D>();
    // A frame of 1/60 s is shorter than the physics step of 0.02 s, so some frames run none, while
    // one of 1/24 s holds two or more. Together the runs cover 1.5 s, about 75 steps.
    Engine::RunSeconds(1.0f, 1.0f / 60.0f);
    Engine::RunSeconds(0.5f, 1.0f / 24.0f);
    ASSERT_GT(steps->fixedUpdates, 60);
    EXPECT_EQ(log->enter, 1);
    // Every fixed update but the first, which gives the enter, must bring one stay.
    EXPECT_EQ(log->stay, steps->fixedUpdates - 1);
}

TEST_F(PhysicsTest, TriggersSharingABodyEachHearOnlyTheirOwnOverlaps) {
    // A body with a solid centre and three trigger satellites far apart, among boxes: each
    // satellite hears the boxes it touches and no other, whatever its neighbours touch.
    Object* player = Make("player", {0, 0});
    Body(player, RigidbodyType2D::Kinematic);
    player->AddComponent<CircleCollider2D>(0.5f);
    struct Satellite {
        const char* name;
        Vec2 at;
        std::vector<std::string> heard;
    };
    // The third member is what the satellite is expected to hear, in sorted order. North expects
    // nothing, and the box between ends at y = 4.5, short of the 8.5 where north begins.
    std::vector<Satellite> satellites = {{"east", {6, 0}, {"enter box east"}},
                                         {"west", {-6, 0}, {"enter box west", "enter box west 2"}},
                                         {"north", {0, 9}, {}}};
    std::vector<ContactLog*> logs;
    for (const Satellite& s : satellites) {
        Object* o = Object::Create(s.name, player->transform());
        o->transform().SetLocalPosition({s.at.x, s.at.y, 0});
        o->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
        logs.push_back(o->AddComponent<ContactLog>());
    }
    const std::pair<const char*, Vec2> boxes[] = {
        {"box east", {6.8f, 0}}, {"box west", {-6.8f, 0}}, {"box west 2", {-6, -0.8f}}, {"box between", {0, 4}}};
    for (const auto& [name, at] : boxes) Make(name, at)->AddComponent<BoxCollider2D>(Vec2{1, 1});
    Steps(2);
    for (size_t i = 0; i < satellites.size(); ++i) {
        std::vector<std::string> heard = logs[i]->heard;
        // The order in which west meets its two boxes is not part of the test, so what was heard
        // is sorted before comparing.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, satellites[i].heard) << satellites[i].name;
        // Of the two steps the first gives the enters and the second one stay for each box
        // touched.
        EXPECT_EQ(logs[i]->stay, static_cast<int>(satellites[i].heard.size())) << satellites[i].name;
    }
}
