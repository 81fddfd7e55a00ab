/*
 * Gives each physics test a clean world, short helpers for building and stepping it, and a
 * component that records the callbacks its object receives. A test makes its objects, adds a
 * ContactLog where it wants to listen, calls Steps and then reads the counts.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "kit/LogCapture.h"

// Engine tests with a fresh physics world; one frame is exactly one physics step.
class PhysicsTest : public EngineTest {
protected:
    // The base is set up first and torn down last, so the physics calls run between the two.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics2D::Reset();
    }
    void TearDown() override {
        // Every body and static collider goes with its scene.
        engine::SceneManager::UnloadAll();
        // Checked after the scenes are gone, so a test that leaves objects behind still passes and
        // only a leaked body fails.
        EXPECT_EQ(engine::Physics2D::BodyCount(), 0) << "a body outlived its object";
        EngineTest::TearDown();
    }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(engine::Time::kFixedDeltaTime);
    }

    static engine::Object* Make(const std::string& name, engine::Vec2 at) {
        engine::Object* o = engine::Object::Create(name);
        o->transform().SetPosition(at);
        return o;
    }
    static engine::Rigidbody2D* Body(engine::Object* o, engine::RigidbodyType2D type) {
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
};

// Counts every physics callback it hears and remembers who it heard from.
class ContactLog : public engine::Component {
public:
    int enter = 0, stay = 0, exit = 0;
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    // Enter, stay and exit all overwrite this, so it shows the latest event only.
    engine::Collision2D lastCollision;
    std::vector<std::string> heard;
    // Optional hooks. Calling an empty std::function throws, so each is tested before use.
    std::function<void(engine::Collider2D&)> onEnter, onStay, onExit;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        // The count and the entry are written before the hook runs, so a hook can read them and
        // may even destroy objects.
        ++enter;
        heard.push_back("enter " + other.gameObject().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        ++stay;
        if (onStay) onStay(other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        ++exit;
        heard.push_back("exit " + other.gameObject().Name());
        if (onExit) onExit(other);
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        ++collisionEnter;
        lastCollision = c;
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        ++collisionStay;
        lastCollision = c;
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override {
        ++collisionExit;
        lastCollision = c;
    }
};
