/*
 * Drives particle systems and checks how many particles live, what they look like and when a
 * system stops. Tests that need a system get a quiet one from Make, turn on the source of
 * particles they want and move time on with Simulate or with the engine's own frames. The gradient
 * tests evaluate colours directly, without a system. Long lifetimes let the counts only grow,
 * while short ones put a time on the dying out.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/video/Canvas.h"
#include "engine/video/ParticleSystem.h"

using namespace engine;

namespace {
class ParticleTest : public EngineTest {
protected:
    // With a rate of 0 nothing is emitted until a test adds a rate, a burst or an Emit call.
    ParticleSystem* Make(bool playOnAwake = false) {
        Object* o = Object::Create("particles");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->SetPlayOnAwake(playOnAwake);
        ps->SetRateOverTime(0);
        ps->SetStartLifetime({1.0f});
        return ps;
    }
};
}  // namespace

TEST_F(ParticleTest, RateOverTimeEmitsThatManyPerSecond) {
    auto* ps = Make();
    ps->SetRateOverTime(30);
    ps->SetStartLifetime({10.0f});
    ps->Play();
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->ParticleCount(), 30);
    // Sixty steps of 1/60 s should add 30 more, but the rounded steps need not sum to exactly one
    // second, so a difference of one particle is allowed.
    for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60.0f);
    EXPECT_NEAR(ps->ParticleCount(), 60, 1);
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesEachCycle) {
    auto* ps = Make();
    ps->SetDuration(1.0f);
    ps->SetStartLifetime({10.0f});
    // Read as time, count, cycles and interval: 5 particles at 0 s, then 3 at 0.5 s and 3 more at
    // 0.6 s. The clock stands at 0.55, 0.65 and 1.05 s at the checks, giving 8, 11 and 16, as
    // nothing dies within 10 s.
    ps->SetBursts({{0.0f, 5, 1, 0.01f}, {0.5f, 3, 2, 0.1f}});
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 5);  // the burst at 0 goes off on Play
    ps->Simulate(0.55f);
    EXPECT_EQ(ps->ParticleCount(), 8);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 11);
    ps->Simulate(0.4f);  // past 1 s: the next cycle's burst at 0
    EXPECT_EQ(ps->ParticleCount(), 16);
}

TEST_F(ParticleTest, NonLoopingSystemStopsAfterItsDurationAndDiesOut) {
    auto* ps = Make();
    ps->SetLooping(false);
    ps->SetDuration(0.5f);
    ps->SetRateOverTime(10);
    ps->SetStartLifetime({0.3f});
    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // No particle is born after 0.5 s and each lives 0.3 s, so 0.31 s more outlasts them all; with
    // the last one gone the system also stops playing.
    ps->Simulate(0.31f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleTest, StopKeepsTheLivingUnlessCleared) {
    auto* ps = Make();
    ps->SetBursts({{0.0f, 4}});
    ps->Play();
    ps->Stop();
    EXPECT_EQ(ps->ParticleCount(), 4);
    // Stop ends emission but not ageing: with a lifetime of 1 s the four are alive at 0.5 s and
    // gone at 1.1 s.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 4);
    ps->Simulate(0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Emit(3);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleTest, MaxParticlesCapsTheCount) {
    auto* ps = Make();
    ps->SetMaxParticles(7);
    ps->Emit(20);
    EXPECT_EQ(ps->ParticleCount(), 7);
}

TEST_F(ParticleTest, PlayOnAwakeAndUpdateRunOnTheFrameClock) {
    auto* ps = Make(true);
    ps->SetRateOverTime(60);
    ps->SetStartLifetime({100.0f});
    Engine::RunSeconds(1.0f);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_NEAR(ps->ParticleCount(), 60, 2);
    Time::SetTimeScale(0);
    const int before = ps->ParticleCount();
    Engine::RunFrames(10);
    EXPECT_EQ(ps->ParticleCount(), before);
    ps->SetUseUnscaledTime(true);
    Engine::RunFrames(10);
    EXPECT_GT(ps->ParticleCount(), before);
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    auto run = [&]() {
        // Seeding before the system is made lets both runs draw the same random numbers from the
        // first one on.
        Random::InitState(42);
        auto* ps = Make();
        ps->SetStartSpeed({1.0f, 3.0f});
        ps->SetStartSize({0.1f, 0.5f});
        ps->SetShapeRadius(1);
        ps->SetStartColor(MinMaxGradient::TwoColors({1, 0, 0, 1}, {0, 0, 1, 1}));
        ps->Emit(10);
        ps->Simulate(0.25f);
        std::vector<ParticleSystem::Particle> out = ps->Particles();
        Object::Destroy(&ps->gameObject());
        return out;
    };
    const auto a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].color, b[i].color);
        EXPECT_EQ(a[i].size, b[i].size);
    }
    // The draws really vary from particle to particle.
    EXPECT_NE(a[0].position, a[1].position);
}

TEST_F(ParticleTest, StartColourModes) {
    Gradient g = Gradient::FromTo({1, 0, 0, 1}, {0, 0, 1, 1});
    struct Case {
        MinMaxGradient colour;
        float time01, random01;
        Color expected;
    };
    // Single ignores both inputs, TwoColors mixes by random01, OverTime reads the gradient at
    // time01 and RandomColor reads it at random01: 0.1 along red to blue is 0.9 red and 0.1 blue.
    const std::vector<Case> cases = {
        {MinMaxGradient::Single({0, 1, 0, 1}), 0.7f, 0.3f, {0, 1, 0, 1}},
        {MinMaxGradient::TwoColors({0, 0, 0, 1}, {1, 1, 1, 1}), 0.7f, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
        {MinMaxGradient::OverTime(g), 0.75f, 0.1f, {0.25f, 0, 0.75f, 1}},
        {MinMaxGradient::RandomColor(g), 0.75f, 0.1f, {0.9f, 0, 0.1f, 1}},
    };
    for (const Case& k : cases) {
        const Color c = k.colour.Evaluate(k.time01, k.random01);
        EXPECT_NEAR(c.r, k.expected.r, 1e-5f);
        EXPECT_NEAR(c.b, k.expected.b, 1e-5f);
    }
}

TEST_F(ParticleTest, ColourOverLifetimeFadesWhatIsDrawn) {
    auto* ps = Make();
    ps->SetSimulationSpace(ParticleSimulationSpace::World);
    ps->SetStartSpeed({0.0f});
    ps->SetStartSize({10.0f});
    ps->SetStartLifetime({1.0f});
    ps->SetColorOverLifetime(Gradient::FromTo({1, 1, 1, 1}, {1, 1, 1, 0}));
    ps->Emit(1);
    // Each reading uses a new canvas, so an earlier drawing cannot add to the alpha.
    auto centreAlpha = [&]() {
        Canvas c(20, 20);
        c.SetTransform(Affine2::Translate({10, 10}));
        ps->Draw(c);
        return c.GetPixel(10, 10).a;
    };
    const float fresh = centreAlpha();
    ps->Simulate(0.75f);
    EXPECT_GT(fresh, 0.9f);
    EXPECT_NEAR(centreAlpha(), fresh * 0.25f, 0.03f);
}

TEST(Gradient, EvaluatesBetweenKeysAndHoldsBeyond) {
    Gradient g;
    const GradientColorKey ck[] = {{{0, 0, 1, 1}, 1.0f}, {{1, 0, 0, 1}, 0.0f}};  // unsorted on purpose
    // Alpha holds 1 up to 0.5 and falls to 0 at 1, so 0.75 gives 0.5; times outside the keys take
    // the nearest key's value.
    const GradientAlphaKey ak[] = {{1.0f, 0.5f}, {0.0f, 1.0f}};
    g.SetKeys(ck, ak);
    EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
    EXPECT_NEAR(g.Evaluate(0.25f).r, 0.75f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.75f).a, 0.5f, 1e-5f);
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST_F(ParticleTest, SwitchingTheObjectOffClearsItAndOnPlaysAgain) {
    auto* ps = Make(true);
    ps->SetRateOverTime(20);
    ps->SetStartLifetime({10.0f});
    Engine::RunSeconds(0.5f);
    EXPECT_GT(ps->ParticleCount(), 0);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
}
