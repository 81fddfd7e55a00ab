#pragma once
// The engine system behind Physics2D and the physics components: owns the Box2D world,
// keeps the registry of bodies and colliders, runs the physics step and tracks the
// overlapping pairs that trigger and collision callbacks are derived from. Internal to the
// physics layer; game code uses Physics2D and the components.
//
// Its work is spread over one file per part: PhysicsWorld.cpp (settings, sync and step),
// PhysicsWorldBodies.cpp, PhysicsWorldColliders.cpp, PhysicsWorldContacts.cpp (triggers and
// collisions) and PhysicsWorldQueries.cpp.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class PhysicsWorld final : public EngineSystem, private b2ContactFilter {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Made and registered with the engine on first use; lives as long as the program.
    static PhysicsWorld& Get();
    static PhysicsWorld* Existing();

    void PhysicsStep(float dt) override;
    void Shutdown() override { Reset(); }

    // Settings.
    Vec2 gravity;
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = false;
    void ApplyGravity();
    void SetLayerIgnored(int a, int b, bool ignore);
    bool LayersCollide(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }
    uint32_t LayerMask(int layer) const { return layerMasks_[layer & 31]; }

    // Components report their life here.
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void RefreshBody(Rigidbody2D& rb);  // type, damping, enabled state and mass
    void ApplyMass(Rigidbody2D& rb);
    void AddCollider(Collider2D& c);
    // With notify, the colliders it overlapped hear their exits at once (not from destructors).
    void RemoveCollider(Collider2D& c, bool notify = true);
    // Brings one collider up to date before a question about it.
    void Prepare(const Collider2D& c);
    // Brings the mass of one body up to date.
    void PrepareBody(const Rigidbody2D& rb);
    // The nearest body on the collider's object or its parents; null for none.
    // The first registered Rigidbody2D on the collider's object or above it; kept on the
    // collider until a parent changes anywhere or a body is registered or leaves.
    static Rigidbody2D* FindBody(const Collider2D& c);

    // Builds what is pending and, when full, syncs every moved object.
    void Sync(bool full);
    void Reset();
    int BodyCount();

    // Queries.
    struct Filter {
        uint32_t layers;
        bool triggers;
    };
    Filter MakeFilter(int layerMask, TriggerQuery triggers) const;
    Collider2D* OverlapPoint(Vec2 point, Filter filter);
    // Hits nearest first into the scratch list; returns it.
    const std::vector<Collider2D*>& OverlapCircle(Vec2 center, float radius, Filter filter);
    // Hits nearest first (only the nearest unless all) into the scratch list; returns it.
    const std::vector<RaycastHit2D>& CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                Filter filter, bool all);
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, Filter filter);
    Vec2 ClosestPoint(const Collider2D& c, Vec2 position);
    bool OverlapPoint(const Collider2D& c, Vec2 point);
    Bounds2D Bounds(const Collider2D& c);
    int ShapeCount(const Collider2D& c);

private:
    PhysicsWorld();

    struct ContactData {
        int count = 0;
        std::array<Vec2, Collision2D::kMaxContacts> points{};
        std::array<float, Collision2D::kMaxContacts> separations{};
        Vec2 normal;            // from pair.a toward pair.b
        Vec2 relativeVelocity;  // b's body relative to a's
    };
    struct Pair {
        Collider2D* a;  // the lower serial
        Collider2D* b;
        int64_t seen;
        bool fresh;
        ContactData contact;
    };
    using PairMap = std::unordered_map<uint64_t, size_t>;
    enum class EventKind : uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    struct Event {
        EventKind kind;
        Handle<Collider2D> a, b;
        bool skipA = false, skipB = false;  // a side that is being destroyed hears nothing
        ContactData contact;
    };
    struct Placement {
        Rigidbody2D* rb = nullptr;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    b2World& World();
    void CreateBody(Rigidbody2D& rb);
    void FlushMass();
    Placement Place(const Collider2D& c) const;
    // Changes with every change of what Place reads for the collider on body rb: the
    // transforms between the collider and the body, and the scale of the body's chain (the
    // whole chain for a collider of its own).
    static uint64_t PlacementStamp(const Collider2D& c, const Rigidbody2D* rb);
    void Build(Collider2D& c, const Placement& p);
    // Moves a trigger's shapes on its body without making them anew; false when it cannot.
    bool MoveTriggerOnBody(Collider2D& c, const Placement& p);
    void DestroyShapes(Collider2D& c);
    void SyncCollider(Collider2D& c, bool full);
    void PreStep(float dt);
    void PostStep(float dt);
    void TrackTriggers();
    void TrackCollisions();
    bool Live(const Rigidbody2D& rb) const;
    bool Live(const Collider2D& c) const;
    bool Accepts(const Collider2D& c, Filter filter) const;
    Pair* Mark(std::vector<Pair>& pairs, PairMap& index, Collider2D* x, Collider2D* y);
    void ErasePair(std::vector<Pair>& pairs, PairMap& index, size_t i);
    void EmitChanges(std::vector<Pair>& pairs, PairMap& index, bool triggers);
    void DropPairsOf(const Collider2D& c, bool notify);
    void Deliver();
    void DeliverSide(const Event& e, bool sideA);
    void Refilter();
    float SweepLength(Vec2 origin, float radius, float distance);
    template <class F>
    void Query(const b2AABB& box, F&& onFixture);
    // Query of one trigger shape's box, shared among the trigger shapes of its body.
    template <class F>
    void ForEachCandidate(const b2Fixture& f, F&& onFixture);

    std::unique_ptr<b2World> world_;
    std::array<uint32_t, kLayerCount> layerMasks_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Pair> triggerPairs_, collisionPairs_;
    PairMap triggerIndex_, collisionIndex_;
    std::vector<Event> events_;
    int64_t epoch_ = 0;
    bool reattach_ = false;  // a body came or went: colliders look for theirs again
    int delivering_ = 0;
    bool stepping_ = false;

    // Scratch lists, kept to avoid allocating per query.
    ShapeSink sink_;
    struct Scored {
        Collider2D* collider;
        float distance;
    };
    std::vector<Scored> scored_;
    std::vector<Collider2D*> hits_;
    std::vector<RaycastHit2D> casts_;
    // One broad-phase answer per body with several trigger shapes, within TrackTriggers.
    struct Candidate {
        b2Fixture* fixture;
        b2AABB fatBox;
    };
    struct Group {
        const b2Body* body;
        size_t begin, end;
    };
    std::vector<Group> groups_;
    std::vector<Candidate> groupCandidates_;
};

inline bool PhysicsWorld::Live(const Rigidbody2D& rb) const {
    return rb.registered_ && rb.active_ && rb.simulated_ && rb.IsAlive();
}

inline bool PhysicsWorld::Live(const Collider2D& c) const {
    if (!c.registered_ || !c.built_ || c.fixtures_.empty()) return false;
    const b2Body* body = c.attached_ ? c.attached_->body_ : c.ownBody_;
    return body && body->IsEnabled();
}

// Asks the broad phase directly, as b2World::QueryAABB does, with the callback inlined.
template <class F>
void PhysicsWorld::Query(const b2AABB& box, F&& onFixture) {
    const b2BroadPhase& broadPhase = World().GetContactManager().m_broadPhase;
    struct Callback {
        const b2BroadPhase* broadPhase;
        std::remove_reference_t<F>* fn;
        bool QueryCallback(int32 proxyId) {
            (*fn)(static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture);
            return true;
        }
    } cb{&broadPhase, &onFixture};
    broadPhase.Query(&cb, box);
}

}  // namespace engine
