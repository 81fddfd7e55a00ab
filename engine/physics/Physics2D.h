#pragma once
// The 2D physics world: its settings, the layer collision rules and the scene queries.
// Bodies and colliders are components (Rigidbody2D, the Collider2D shapes). The world is
// made on first use and steps after the components' FixedUpdate of every physics step:
// it syncs moved objects into the simulation, advances it, writes the bodies' motion back
// to their transforms and then sends the trigger and collision callbacks.
// World units are metres; angles are degrees.
#include <limits>
#include <span>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Layer masks are bit masks: bit n stands for layer n.
constexpr int kLayerCount = 32;
constexpr int kAllLayers = -1;
constexpr int LayerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

// Whether a query reports trigger colliders.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // Where the path touches the collider's surface, and the surface normal there.
    Vec2 point;
    Vec2 normal;
    // Centre of the cast circle at the moment of the hit (the ray's end point for a ray).
    Vec2 centroid;
    // Travelled distance, and the fraction of the requested distance.
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Settings survive the world; Reset restores them.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    // Default true: queries report triggers unless told otherwise.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Default false: queries see objects where the last physics step (or SyncTransforms)
    // left them; only colliders built since then join at once. When set, every query first
    // syncs every moved object.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);

    // The layer collision matrix; it also governs triggers. All pairs collide by default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static int GetLayerCollisionMask(int layer);

    // Overlap queries report colliders on the mask's layers, nearest first.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::UseGlobal);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers,
                                     TriggerQuery triggers = TriggerQuery::UseGlobal);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers,
                                                     TriggerQuery triggers = TriggerQuery::UseGlobal);
    // Writes at most results.size() colliders and returns how many it wrote. Allocates nothing
    // once warmed up.
    static int OverlapCircleNonAlloc(Vec2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::UseGlobal);

    // Sweeps a circle from origin along direction; the first collider on the way wins. A
    // collider that overlaps the circle at the start is hit at distance 0. A zero direction or
    // distance only tests the start.
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                   int layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::UseGlobal);
    // Every collider on the way, nearest first, one hit each.
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = kInfinity, int layerMask = kAllLayers,
                                                   TriggerQuery triggers = TriggerQuery::UseGlobal);
    // A ray that starts inside a collider hits it at distance 0.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kAllLayers,
                                TriggerQuery triggers = TriggerQuery::UseGlobal);
    // The point of the collider nearest to position (position itself when it lies inside).
    static Vec2 ClosestPoint(Vec2 position, const Collider2D& collider);

    // Brings the simulation up to date with objects moved since the last step.
    static void SyncTransforms();
    // One physics step now, outside the engine loop (tools and benchmarks).
    static void Simulate(float dt);
    // Number of simulated bodies, each collider without a Rigidbody2D counting as one.
    static int BodyCount();
    // Ends the simulation and restores the default settings. Live bodies and colliders are
    // rebuilt at the next step; overlaps start over without callbacks.
    static void Reset();
};

}  // namespace engine
