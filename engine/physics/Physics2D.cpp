/*
 * Forwards the static 2D physics calls to the shared PhysicsWorld and holds no state of its own.
 * Queries turn the layer mask and trigger choice into a filter on each call; the overlap and cast
 * variants differ mainly in how they hand back hits: the first one, a vector, or the caller's
 * buffer.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
namespace {
PhysicsWorld& W() { return PhysicsWorld::Get(); }
}  // namespace

Vec2 Physics2D::Gravity() { return W().gravity; }

void Physics2D::SetGravity(Vec2 gravity) {
    W().gravity = gravity;
    // ApplyGravity takes no argument, so the new value has to be stored before it runs.
    W().ApplyGravity();
}

bool Physics2D::QueriesHitTriggers() { return W().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { W().queriesHitTriggers = hit; }
bool Physics2D::AutoSyncTransforms() { return W().autoSyncTransforms; }
void Physics2D::SetAutoSyncTransforms(bool autoSync) { W().autoSyncTransforms = autoSync; }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    W().SetLayerIgnored(layerA, layerB, ignore);
}
// Negated because the world answers whether the layers collide, while callers ask whether they are
// ignored.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !W().LayersCollide(layerA, layerB); }
// A mask with its top bit set is negative as an int, so test bits with & instead of comparing with
// 0.
int Physics2D::GetLayerCollisionMask(int layer) { return static_cast<int>(W().LayerMask(layer)); }

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask, TriggerQuery triggers) {
    return W().OverlapPoint(point, W().MakeFilter(layerMask, triggers));
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask, TriggerQuery triggers) {
    const auto& hits = W().OverlapCircle(center, radius, W().MakeFilter(layerMask, triggers));
    // The first hit in the order the world lists them, or null when there is none.
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask, TriggerQuery triggers) {
    return W().OverlapCircle(center, radius, W().MakeFilter(layerMask, triggers));
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::span<Collider2D*> results, int layerMask,
                                     TriggerQuery triggers) {
    const auto& hits = W().OverlapCircle(center, radius, W().MakeFilter(layerMask, triggers));
    // Hits beyond the buffer are dropped and the return value counts those written: 5 hits into 3
    // places give 3. Places past the count keep their old contents.
    const size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                                   TriggerQuery triggers) {
    const auto& hits = W().CircleCast(origin, radius, direction, distance, W().MakeFilter(layerMask, triggers), false);
    // A miss gives a default RaycastHit2D, so callers get a value either way.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask, TriggerQuery triggers) {
    return W().CircleCast(origin, radius, direction, distance, W().MakeFilter(layerMask, triggers), true);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask, TriggerQuery triggers) {
    return W().Raycast(origin, direction, distance, W().MakeFilter(layerMask, triggers));
}

// The world takes the collider first, so the arguments change places.
Vec2 Physics2D::ClosestPoint(Vec2 position, const Collider2D& collider) { return W().ClosestPoint(collider, position); }

void Physics2D::SyncTransforms() { W().Sync(true); }

void Physics2D::Simulate(float dt) { W().PhysicsStep(dt); }

int Physics2D::BodyCount() { return W().BodyCount(); }

void Physics2D::Reset() { W().Reset(); }

}  // namespace engine
