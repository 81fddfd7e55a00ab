// The physics step's peer: raw Box2D stepping the world of BM_PhysicsStepOfALevel (same
// bodies, shapes, masses, damping and step), with its satellites as sensors on kinematic
// bodies moved each step, a contact listener that keeps the sensor overlaps, and the same
// circle query after the step (every shape in reach by its exact distance, nearest first).
#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Keeps the pairs of fixtures that touch with a sensor among them, as trigger tracking does.
class SensorPairs : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) pairs.insert(Key(c));
    }
    void EndContact(b2Contact* c) override { pairs.erase(Key(c)); }
    std::set<std::pair<b2Fixture*, b2Fixture*>> pairs;

private:
    static std::pair<b2Fixture*, b2Fixture*> Key(b2Contact* c) { return {c->GetFixtureA(), c->GetFixtureB()}; }
};

// The game's circle query: every shape within the radius of the centre, by its distance
// from the centre (0 inside), nearest first; the caller keeps the first two.
class CircleQuery : public b2QueryCallback {
public:
    b2Vec2 centre;
    float radius = 0;
    std::vector<std::pair<float, b2Fixture*>> hits;
    bool ReportFixture(b2Fixture* f) override {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2DistanceInput in;
            in.proxyA.Set(shape, child);
            in.proxyB.m_vertices = &centre;
            in.proxyB.m_count = 1;
            in.proxyB.m_radius = 0;
            in.transformA = f->GetBody()->GetTransform();
            in.transformB.SetIdentity();
            in.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            if (out.distance <= radius) {
                hits.emplace_back(out.distance, f);
                break;
            }
        }
        return true;
    }
    int Nearest(int keep) {
        std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return std::min(keep, static_cast<int>(hits.size()));
    }
};

void SetMass(b2Body* body, float mass) {
    b2MassData m;
    body->GetMassData(&m);
    m.mass = mass;
    m.I = mass * 0.5f * 0.25f;  // any positive inertia: the game's bodies keep theirs fixed
    body->SetMassData(&m);
}

b2Fixture* AddCircle(b2Body* body, float radius, bool sensor, float density = 1) {
    b2CircleShape shape;
    shape.m_radius = radius;
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = sensor;
    fd.density = sensor ? 0 : density;
    fd.friction = 0.4f;
    return body->CreateFixture(&fd);
}

void AddBox(b2Body* body, float halfW, float halfH, b2Vec2 centre, bool sensor) {
    b2PolygonShape shape;
    shape.SetAsBox(halfW, halfH, centre, 0);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = sensor;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
}

void BM_PeerRawBox2dStepOfALevel(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    SensorPairs listener;
    world.SetContactListener(&listener);

    b2BodyDef pd;
    pd.type = b2_dynamicBody;
    pd.linearDamping = 3.375f;
    pd.gravityScale = 0;
    b2Body* player = world.CreateBody(&pd);
    AddCircle(player, 0.5f, true);
    SetMass(player, 4.5f);

    std::vector<b2Body*> satellites;
    for (int i = 0; i < 4; ++i) {
        b2BodyDef sd;
        sd.type = b2_kinematicBody;
        sd.position = b2Vec2(3, 0);
        b2Body* sat = world.CreateBody(&sd);
        AddCircle(sat, 0.3f, true);
        satellites.push_back(sat);
    }
    for (int i = 0; i < 20; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = b2Vec2(-10.0f + float(i % 5) * 5, -8.0f + float(i / 5) * 4);
        bd.linearVelocity = b2Vec2(float(i % 3) - 1, float(i % 4) - 1.5f);
        b2Body* ball = world.CreateBody(&bd);
        AddCircle(ball, 0.4f, false);
        SetMass(ball, 1);
    }
    for (int i = 0; i < 30; ++i) {
        b2BodyDef od;
        od.position = b2Vec2(-15.0f + float(i % 6) * 6, -12.0f + float(i / 6) * 6);
        b2Body* o = world.CreateBody(&od);
        if (i % 2) {
            AddBox(o, 1, 0.5f, b2Vec2(0, 0), false);
        } else {
            // The cup in three convex pieces: the floor and two posts.
            AddBox(o, 1, 0.2f, b2Vec2(0, 0.2f), false);
            AddBox(o, 0.3f, 0.3f, b2Vec2(-0.7f, 0.7f), false);
            AddBox(o, 0.3f, 0.3f, b2Vec2(0.7f, 0.7f), false);
        }
    }
    for (int i = 0; i < 5; ++i) {
        b2BodyDef zd;
        zd.position = b2Vec2(-12.0f + float(i) * 6, 3);
        AddBox(world.CreateBody(&zd), 1.5f, 1.5f, b2Vec2(0, 0), true);
    }
    world.Step(0.02f, 8, 3);

    float t = 0;
    CircleQuery query;  // keeps its list between steps, as the game's world does
    for (auto _ : state) {
        t += 0.02f;
        const b2Vec2 centre = player->GetPosition();
        for (size_t i = 0; i < satellites.size(); ++i) {
            const float a = t + float(i) * 1.57f;
            satellites[i]->SetTransform(centre + b2Vec2(3 * std::cos(a), 3 * std::sin(a)), 0);
        }
        player->ApplyForceToCenter(b2Vec2(15 * std::cos(t * 0.3f), 15 * std::sin(t * 0.3f)), true);
        world.Step(0.02f, 8, 3);
        query.centre = player->GetPosition();
        query.radius = 4;
        query.hits.clear();
        b2AABB box;
        box.lowerBound = query.centre - b2Vec2(4, 4);
        box.upperBound = query.centre + b2Vec2(4, 4);
        world.QueryAABB(&query, box);
        benchmark::DoNotOptimize(query.Nearest(2));
        benchmark::DoNotOptimize(listener.pairs.size());
    }
}
BENCHMARK(BM_PeerRawBox2dStepOfALevel)->Unit(benchmark::kMicrosecond);

}  // namespace
