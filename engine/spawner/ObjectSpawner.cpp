/*
 * Releases objects into the scene on a countdown and keeps them in a pool for reuse. Timed and
 * direct spawns both go through SpawnNow, which gets its object from Take. The active flag alone
 * tells whether a pooled object is free: Update clears it when the lifetime runs out, and an
 * object switched off by other code becomes reusable too.
 */
#include "engine/spawner/ObjectSpawner.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

int ObjectSpawner::ActiveCount() const {
    int n = 0;
    for (const Live& l : objects_)
        if (Spawnable* s = l.spawned.Get(); s && s->gameObject().ActiveSelf()) ++n;
    return n;
}

void ObjectSpawner::Start() {
    if (IsTimed()) {
        countdownSetUp_ = true;
        countdown_ = std::max(0.0f, firstSpawnTime);
    }
}

float ObjectSpawner::NextGap() const {
    if (mode_ == SpawnMode::FixedInterval) return std::max(0.0f, minGap);
    // The limits may come in either order: a minGap of 0.4 and a maxGap of 0.1 draw from 0.1 to
    // 0.4.
    const float lo = std::max(0.0f, std::min(minGap, maxGap));
    const float hi = std::max(lo, std::max(minGap, maxGap));
    return Random::Range(lo, hi);
}

void ObjectSpawner::Update() {
    const float dt = Time::DeltaTime();
    // Lifetimes run in every mode.
    for (Live& l : objects_) {
        Spawnable* s = l.spawned.Get();
        if (!s || !s->gameObject().ActiveSelf()) continue;
        l.timeLeft -= dt;
        if (l.timeLeft <= 0) s->gameObject().SetActive(false);
    }
    if (!IsTimed() || !countdownSetUp_) return;
    countdown_ -= dt;
    // A gap shorter than a frame spawns more than one object in that frame, but never
    // more than a bounded number, so a gap of 0 cannot stall the frame.
    int guard = 0;
    while (countdown_ <= 0 && guard++ < 16) {
        SpawnNow();
        const float gap = NextGap();
        // Adding to the remainder keeps the average rate: with gaps of 0.05 and a frame of 0.12, a
        // countdown of 0 goes to -0.12, -0.07, -0.02 and 0.03, which is three spawns.
        countdown_ += gap > 0 ? gap : dt;
    }
    // Time still owed after 16 spawns is dropped, not carried into later frames.
    if (countdown_ <= 0) countdown_ = 0;
}

Object* ObjectSpawner::Take() {
    for (Live& l : objects_)
        if (Spawnable* s = l.spawned.Get(); s && !s->gameObject().ActiveSelf()) return &s->gameObject();
    if (!makeObject) return nullptr;
    Object* o = makeObject(*this);
    if (!o) return nullptr;
    Spawnable* s = o->GetComponent<Spawnable>();
    if (!s) s = o->AddComponent<Spawnable>();
    // The 0 is a placeholder: SpawnNow finds this entry by its Spawnable and sets the real
    // lifetime before Update counts it down.
    objects_.push_back({Handle<Spawnable>(s), 0});
    return o;
}

Object* ObjectSpawner::SpawnNow() {
    Object* o = Take();
    if (!o) return nullptr;
    Spawnable* s = o->GetComponent<Spawnable>();
    for (Live& l : objects_)
        if (l.spawned.Get() == s) l.timeLeft = s->lifetime;
    const Vec3 base = transform().Position();
    const float across = spread > 0 ? Random::Range(-spread / 2, spread / 2) : 0.0f;
    const Vec2 side = Vec2::FromAngleDeg(transform().Rotation()) * across;
    o->transform().SetPosition({base.x + side.x, base.y + side.y, base.z});
    const float lo = std::min(s->scaleMin, s->scaleMax), hi = std::max(s->scaleMin, s->scaleMax);
    s->spawnedScale = Random::Range(lo, hi);
    o->transform().SetLocalScale({s->spawnedScale, s->spawnedScale, 1});
    o->SetActive(true);
    ++spawnCount_;
    if (onSpawn) onSpawn(*o);
    return o;
}

void ObjectSpawner::OnDestroy() {
    // The spawned objects belong to the spawner's scene; they go with it.
    objects_.clear();
}

}  // namespace engine
