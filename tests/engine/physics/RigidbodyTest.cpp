/*
 * Checks how bodies turn forces, impulses, drag and gravity into motion, and how they stay in line
 * with their objects' transforms. Expected values follow the step's own arithmetic: the velocity
 * changes first, then the position moves by the new velocity times the fixed 0.02 s. Pusher and
 * Spinner act from FixedUpdate, so their force is applied anew in every step. A transform written
 * between steps is taken up by the next step, which then writes the body's result back to the
 * transform.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

// Pushes its body with a constant force every physics step.
class Pusher : public Component {
public:
    // The force is in world axes and stays the same for the component's whole life.
    explicit Pusher(Vec2 force) : force_(force) {}
    Vec2 force_;

protected:
    // Looks the body up on its own object in each step, so a Rigidbody2D has to be there before
    // the first step runs.
    void FixedUpdate() override { gameObject().GetComponent<Rigidbody2D>()->AddForce(force_); }
};

class Spinner : public Component {
protected:
    // A force off the centre: a push and a turn.
    void FixedUpdate() override {
        // The offset is added in world axes and does not turn with the body. The lever arm of 0.5
        // and the upward force of 5 give a counter-clockwise torque of 2.5, which makes the angle
        // grow.
        auto* rb = gameObject().GetComponent<Rigidbody2D>();
        rb->AddForceAtPosition({0, 5}, rb->Position() + Vec2{0.5f, 0});
    }
};

}  // namespace

TEST_F(PhysicsTest, DragDampsTowardTheSteadySpeedStepByStep) {
    // v' = (v + dt F / m) / (1 + dt drag); steady at F / (m drag) = 12 / (2 * 3) = 2.
    Object* o = Make("ball", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    o->AddComponent<CircleCollider2D>(0.5f);
    rb->SetMass(2);
    rb->SetDrag(3);
    o->AddComponent<Pusher>(Vec2{12, 0});

    // q is the damping factor of one step, 1 / 1.06 or about 0.943. The first step gives 0.02 * 6
    // * 0.943, or about 0.113.
    const double dt = Time::kFixedDeltaTime, q = 1.0 / (1.0 + dt * 3);
    double v = 0, x = 0;
    for (int n = 1; n <= 150; ++n) {
        Steps(1);
        // The position must use the velocity just computed, after damping. Swapping these two
        // lines would put the expected position one step behind the body.
        v = (v + dt * 12 / 2) * q;
        x += dt * v;
        // Samples the start, the climb and the settled state. After 150 steps the remaining gap to
        // the steady speed has shrunk by 1.06^150, to well under a thousandth.
        if (n == 1 || n == 10 || n == 150) {
            EXPECT_NEAR(rb->Velocity().x, v, 1e-4 * (1 + v)) << "step " << n;
            EXPECT_NEAR(o->transform().Position().x, x, 1e-3) << "step " << n;
        }
    }
    EXPECT_NEAR(rb->Velocity().x, 2.0, 0.01);
    EXPECT_FLOAT_EQ(rb->Velocity().y, 0);
    EXPECT_FLOAT_EQ(rb->Mass(), 2);  // the collider's area does not change it
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
    Object* o = Make("ball", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    o->AddComponent<BoxCollider2D>(Vec2{1, 1});
    rb->SetMass(4);
    // No step follows: an impulse changes the velocity at once, by (8, -4) / 4 = (2, -1), whatever
    // the length of the time step.
    rb->AddForce({8, -4}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 2, 1e-5);
    EXPECT_NEAR(rb->Velocity().y, -1, 1e-5);
}

TEST_F(PhysicsTest, AutoMassFollowsTheSolidColliders) {
    Object* o = Make("box", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    auto* box = o->AddComponent<BoxCollider2D>(Vec2{2, 3});
    box->SetDensity(2);
    // A circle of radius 5 has an area of about 78.5, so the mass would be far off 12 if the
    // trigger were counted.
    auto* sensor = o->AddComponent<CircleCollider2D>(5.0f);
    sensor->SetIsTrigger(true);  // triggers carry no mass
    rb->SetUseAutoMass(true);
    // Area times density: 2 * 3 * 2 = 12.
    EXPECT_NEAR(rb->Mass(), 12, 1e-4);
    rb->SetUseAutoMass(false);
    // With auto mass off, the body returns to its plain mass, which is 1 because this test never
    // calls SetMass.
    EXPECT_FLOAT_EQ(rb->Mass(), 1);
}

TEST_F(PhysicsTest, FrozenRotationKeepsTheAngleUnderTorque) {
    struct Case {
        bool freeze;
    };
    // The unfrozen run is the control: it proves that the same Spinner does turn a free body, so
    // the frozen result means something.
    for (Case c : {Case{true}, Case{false}}) {
        Object* o = Make("box", {0, 0});
        o->transform().SetRotation(30);
        auto* rb = Body(o, RigidbodyType2D::Dynamic);
        o->AddComponent<BoxCollider2D>(Vec2{1, 1});
        rb->SetFreezeRotation(c.freeze);
        o->AddComponent<Spinner>();
        Steps(20);
        if (c.freeze) {
            EXPECT_FLOAT_EQ(o->transform().Rotation(), 30);
            EXPECT_FLOAT_EQ(rb->AngularVelocity(), 0);
            EXPECT_TRUE(rb->FreezeRotation());
            EXPECT_GT(rb->Velocity().y, 0);  // the push still moves it
        } else {
            EXPECT_GT(o->transform().Rotation(), 31);
        }
        // Both runs use the same spot. The old body has to be gone before the next one is made
        // there, or the two would overlap and push each other.
        Object::Destroy(o);
        Steps(1);
    }
}

TEST_F(PhysicsTest, FrozenPositionAxisStaysPut) {
    Object* o = Make("slider", {1, 2});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    o->AddComponent<CircleCollider2D>();
    // The flags combine with a bitwise or; Y is left free so that the same diagonal push can show
    // the difference between the axes.
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    o->AddComponent<Pusher>(Vec2{10, 10});
    Steps(10);
    EXPECT_FLOAT_EQ(o->transform().Position().x, 1);
    EXPECT_NEAR(o->transform().Position().y, 2.22f, 1e-4);  // 0.02 * 0.2 * (1 + .. + 10)
    EXPECT_FLOAT_EQ(rb->Velocity().x, 0);
}

TEST_F(PhysicsTest, GravityIsOffByDefaultAndScalesPerBody) {
    EXPECT_EQ(Physics2D::Gravity(), Vec2{});
    Object* a = Make("a", {0, 0});
    Object* b = Make("b", {5, 0});
    Body(a, RigidbodyType2D::Dynamic);
    Body(b, RigidbodyType2D::Dynamic)->SetGravityScale(0);
    Steps(5);
    EXPECT_FLOAT_EQ(a->transform().Position().y, 0);
    Physics2D::SetGravity({0, -10});
    Steps(5);
    // Velocity grows by -0.2 a step, so five steps give 0.02 * -0.2 * (1 + 2 + 3 + 4 + 5) = -0.06.
    // The five steps before gravity was set add nothing.
    EXPECT_NEAR(a->transform().Position().y, -0.06f, 1e-5);
    EXPECT_FLOAT_EQ(b->transform().Position().y, 0);
}

TEST_F(PhysicsTest, TransformMovesBetweenStepsReachTheBody) {
    Object* o = Make("ball", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    o->AddComponent<CircleCollider2D>();
    rb->SetVelocity({1, 0});
    Steps(1);
    EXPECT_NEAR(o->transform().Position().x, 0.02f, 1e-6);
    // Moving the transform relocates the body but leaves its velocity alone, so the next step
    // still adds 0.02 and ends at 10.02.
    o->transform().SetPosition(Vec3{10, 5, 3});
    o->transform().SetRotation(45);
    Steps(1);
    EXPECT_NEAR(o->transform().Position().x, 10.02f, 1e-5);
    EXPECT_FLOAT_EQ(o->transform().Position().y, 5);
    EXPECT_FLOAT_EQ(o->transform().Position().z, 3);  // depth is the object's own
    EXPECT_NEAR(rb->Rotation(), 45, 1e-4);
    EXPECT_NEAR(rb->Position().x, 10.02f, 1e-5);
}

TEST_F(PhysicsTest, KinematicMovePositionArrivesAndKeepsItsVelocity) {
    Object* o = Make("mover", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Kinematic);
    o->AddComponent<CircleCollider2D>();
    // The target is reached within a single step, however far away it is. It is used up by that
    // step: the velocity reads zero afterwards and the second step moves nothing.
    rb->MovePosition({1, -2});
    Steps(1);
    EXPECT_FLOAT_EQ(o->transform().Position().x, 1);
    EXPECT_FLOAT_EQ(o->transform().Position().y, -2);
    EXPECT_EQ(rb->Velocity(), Vec2{});
    Steps(1);
    EXPECT_FLOAT_EQ(o->transform().Position().x, 1);
}

TEST_F(PhysicsTest, BodiesGoWithTheirObjectsAndReturnWithActivation) {
    Object* a = Make("a", {0, 0});
    Body(a, RigidbodyType2D::Dynamic);
    a->AddComponent<CircleCollider2D>();
    Object* wall = Make("wall", {3, 0});
    wall->AddComponent<BoxCollider2D>();
    // A collider without a Rigidbody2D still gets a body of its own, so the wall counts too.
    EXPECT_EQ(Physics2D::BodyCount(), 2);
    // Deactivation removes the body at once, with no step needed. On reactivation the new body
    // takes its place from the transform, which moved in the meantime.
    a->SetActive(false);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    a->transform().SetPosition(Vec2{7, 7});
    a->SetActive(true);
    EXPECT_EQ(Physics2D::BodyCount(), 2);
    EXPECT_EQ(a->GetComponent<Rigidbody2D>()->Position(), (Vec2{7, 7}));
    Object::Destroy(a);
    Steps(1);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    // The collider was the wall's only physics component, so its body goes with it although the
    // object stays.
    Object::Destroy(wall->GetComponent<BoxCollider2D>());
    Steps(1);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
}

TEST_F(PhysicsTest, ResetRebuildsLiveBodiesAndRestoresSettings) {
    Physics2D::SetGravity({0, -5});
    Physics2D::IgnoreLayerCollision(3, 4);
    Object* o = Make("ball", {2, 0});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    o->AddComponent<CircleCollider2D>();
    rb->SetVelocity({1, 0});
    // Drops the world and its settings, but the components live on. They hold their own velocity,
    // and by the next step the body is back and moves by 0.02 from x = 2.
    Physics2D::Reset();
    EXPECT_EQ(Physics2D::Gravity(), Vec2{});
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(rb->Velocity(), (Vec2{1, 0}));  // kept while there is no body
    Steps(1);
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    EXPECT_NEAR(o->transform().Position().x, 2.02f, 1e-5);
}

TEST_F(PhysicsTest, NotANumberIsRefusedWithAnError) {
    LogCapture log;
    Object* o = Make("ball", {1, 1});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    o->AddComponent<CircleCollider2D>();
    const float nan = std::nanf("");
    // Each of these three calls is refused with one error and leaves the earlier state untouched,
    // so the step below finds nothing to move.
    rb->SetVelocity({nan, 0});
    rb->AddForce({0, nan});
    rb->MovePosition({nan, nan});
    Steps(1);
    EXPECT_EQ(rb->Velocity(), Vec2{});
    EXPECT_EQ(o->transform().Position(), (Vec3{1, 1, 0}));
    // The transform itself accepts the value; the body does not take it over and stays at (1, 1).
    // This adds the fourth error.
    o->transform().SetPosition(Vec2{nan, 0});
    Steps(1);
    EXPECT_EQ(rb->Position(), (Vec2{1, 1}));
    EXPECT_EQ(log.errors.size(), 4u);
    // The refusal is not lasting: the next valid position reaches the body as usual.
    o->transform().SetPosition(Vec2{2, 2});
    Steps(1);
    EXPECT_EQ(rb->Position(), (Vec2{2, 2}));
}
