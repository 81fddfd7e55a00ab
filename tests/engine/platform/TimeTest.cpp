/*
 * Checks how frame time, fixed steps and the time scale relate. The engine is advanced by hand in
 * frames of 1/60 s, so the counts are exact and no real time has to pass. Components added to
 * objects record the calls they receive, and the tests compare these with the clock's values.
 */
#include "../EngineFixture.h"

using namespace engine;
using Journal = std::vector<std::string>;

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
    auto* r = Object::Create("a")->AddComponent<Recorder>(j, "a");
    Engine::RunSeconds(1.0f);  // 60 frames
    // One second holds 50 fixed steps of 0.02 s but 60 frames, so some frames run no fixed step.
    EXPECT_EQ(r->fixedUpdates, 50);
    EXPECT_EQ(r->updates, 60);
    EXPECT_EQ(Time::FrameCount(), 60);
    Time::SetTimeScale(0);
    Engine::RunSeconds(1.0f);
    // At scale 0 the frames go on and fixed steps stop; the unscaled clock reaches 2 s while the
    // scaled one stays at 1 s.
    EXPECT_EQ(r->fixedUpdates, 50);
    EXPECT_EQ(r->updates, 120);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0f, 1e-3);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0f, 1e-3);
}

TEST_F(EngineTest, DeltaTimeInsidePhysicsStepIsTheFixedStep) {
    struct Probe : Component {
        // Stays at -1 if no fixed step ran. One frame of 1/60 s is shorter than a step, hence
        // three frames below.
        float seen = -1;
        void FixedUpdate() override { seen = Time::DeltaTime(); }
    };
    auto* p = Object::Create("p")->AddComponent<Probe>();
    Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(p->seen, Time::kFixedDeltaTime);
}

TEST_F(EngineTest, TenSimulatedSecondsRepeatExactly) {
    auto run = [] {
        struct Mover : Component {
            void FixedUpdate() override {
                auto p = transform().LocalPosition();
                transform().SetLocalPosition({p.x + 0.37f * Time::DeltaTime(), p.y});
            }
        };
        Object* o = Object::Create("m");
        o->AddComponent<Mover>();
        Engine::RunSeconds(10);
        float x = o->transform().Position().x;
        // The position is read before this call, which ends the run so that the next one starts
        // afresh.
        Engine::Shutdown();
        return x;
    };
    float first = run();
    // Compared without a tolerance: the same steps must add up to the same bits.
    EXPECT_EQ(first, run());
    EXPECT_NEAR(first, 3.7f, 1e-3);
}
