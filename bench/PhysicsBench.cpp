// Cost of one physics step of a level-sized scene: a player body with its centre and four
// satellite triggers walking around it, twenty loose dynamic balls, thirty static obstacles
// (boxes and concave polygons) and five static trigger zones, about sixty colliders.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"

namespace {
using namespace engine;

// The parts the timed loop moves. The world owns them, so these pointers are valid until
// Engine::Shutdown.
struct Scene {
    Rigidbody2D* player = nullptr;
    std::vector<Object*> satellites;
};

Scene Build() {
    Scene s;
    Object* player = Object::Create("Player");
    s.player = player->AddComponent<Rigidbody2D>();
    s.player->SetMass(4.5f);
    s.player->SetDrag(3.375f);
    s.player->SetGravityScale(0);
    player->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
    for (int i = 0; i < 4; ++i) {
        Object* sat = Object::Create("Satellite", player->transform());
        // As children of the player they move along with it, and this is an offset from its
        // centre. They start on one spot; the loop spreads them before the first timed step.
        sat->transform().SetLocalPosition({3, 0, 0});
        sat->AddComponent<CircleCollider2D>(0.3f)->SetIsTrigger(true);
        s.satellites.push_back(sat);
    }
    for (int i = 0; i < 20; ++i) {
        Object* ball = Object::Create("Ball");
        // Five columns 5 apart and four rows 4 apart: ball 7 is in column 2, row 1, at (0, -4),
        // and starts with velocity (0, 1.5).
        ball->transform().SetPosition(
            Vec2{-10.0f + static_cast<float>(i % 5) * 5, -8.0f + static_cast<float>(i / 5) * 4});
        auto* rb = ball->AddComponent<Rigidbody2D>();
        rb->SetVelocity({static_cast<float>(i % 3) - 1, static_cast<float>(i % 4) - 1.5f});
        ball->AddComponent<CircleCollider2D>(0.4f);
    }
    // A box with a notch 0.8 wide and 0.6 deep cut into its top, which makes the outline concave.
    const std::vector<Vec2> cup{{-1, 0}, {1, 0}, {1, 1}, {0.4f, 1}, {0.4f, 0.4f}, {-0.4f, 0.4f}, {-0.4f, 1}, {-1, 1}};
    for (int i = 0; i < 30; ++i) {
        Object* o = Object::Create("Obstacle");
        o->SetTag("Obstacles");
        o->transform().SetPosition(
            Vec2{-15.0f + static_cast<float>(i % 6) * 6, -12.0f + static_cast<float>(i / 6) * 6});
        // Odd numbers are boxes and even ones cups, 15 of each. With six columns, each column
        // holds a single kind.
        if (i % 2) o->AddComponent<BoxCollider2D>(Vec2{2, 1});
        else o->AddComponent<PolygonCollider2D>(cup);
    }
    for (int i = 0; i < 5; ++i) {
        Object* zone = Object::Create("Zone");
        zone->transform().SetPosition(Vec2{-12.0f + static_cast<float>(i) * 6, 3});
        zone->AddComponent<BoxCollider2D>(Vec2{3, 3})->SetIsTrigger(true);
    }
    return s;
}

void BM_PhysicsStepOfALevel(benchmark::State& state) {
    Engine::Shutdown();
    Scene s = Build();
    // One step before timing, so that the first meeting of the new colliders is not measured.
    Physics2D::Simulate(0.02f);
    float t = 0;
    for (auto _ : state) {
        // The satellites walk their orbits and the player is pulled, as in play.
        t += 0.02f;
        for (size_t i = 0; i < s.satellites.size(); ++i) {
            // 1.57 is about a quarter turn, which spaces the four evenly. At 0.02 a step, one
            // orbit takes about 314 steps.
            const float a = t + static_cast<float>(i) * 1.57f;
            s.satellites[i]->transform().SetLocalPosition({3 * std::cos(a), 3 * std::sin(a), 0});
        }
        // The pull keeps its strength of 15 while its direction slowly turns, a full circle in
        // about 1050 steps, so it does not drag the player one way for good.
        s.player->AddForce({15 * std::cos(t * 0.3f), 15 * std::sin(t * 0.3f)});
        Physics2D::Simulate(0.02f);
        std::array<Collider2D*, 2> probe{};
        // The query runs after the step and so uses the player's new position; DoNotOptimize keeps
        // the compiler from discarding its result.
        benchmark::DoNotOptimize(Physics2D::OverlapCircleNonAlloc(s.player->Position(), 4, probe));
    }
    Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStepOfALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
