/*
 * Keeps three process-wide queues of handles and drains them when the engine loop asks, while the
 * update calls walk the scenes directly. Queuing a destroy only marks its targets, which the
 * updates then pass over; ProcessDestroyQueue later ends them and has the scenes free them.
 * Callbacks may add objects, components or queue entries, so the loops go by index or over a list
 * moved aside first.
 */
#include "engine/scene/ComponentRunner.h"

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
struct Queues {
    std::vector<Handle<Component>> starts;
    std::vector<Handle<Object>> objectDestroys;
    std::vector<Handle<Component>> componentDestroys;
};
Queues& Q() {
    static Queues q;
    return q;
}

}  // namespace

// Components known to do nothing in this call (their idle bit) are passed over, and so are
// objects whose components all are.
template <class Fn>
void ComponentRunner::ForEachLiveComponent(uint8_t idleBit, Fn&& fn) {
    for (Scene* s : SceneManager::AllScenes()) {
        auto& objects = s->Objects();
        for (size_t i = 0; i < objects.size(); ++i) {
            Object* o = objects[i].get();
            if (o->idleComponents_ & idleBit) continue;
            if (o->IsPendingDestroy() || !o->IsAlive() || !o->ActiveInHierarchy()) continue;
            auto& comps = o->Components();
            bool allIdle = true;
            for (size_t j = 0; j < comps.size(); ++j) {
                Component* c = comps[j].get();
                if (c->idle_ & idleBit) continue;
                if (c->HasStarted() && c->Enabled() && !c->IsPendingDestroy() && c->IsAlive()) fn(*c);
                // Tested after the call, so a bit that gets set during it counts in this pass. A
                // component passed over as disabled or not started has its bit clear and keeps the
                // object from being marked; an object without components is marked until Attach
                // clears it.
                allIdle = allIdle && (c->idle_ & idleBit);
            }
            // Read again: a call may have added a component (which clears the bits) or ended the object.
            if (allIdle && o->IsAlive()) o->idleComponents_ |= idleBit;
        }
    }
}

void ComponentRunner::QueueStart(Component& c) { Q().starts.emplace_back(&c); }

// Marks the whole subtree right away, then queues children ahead of their parent: for P with child
// C the queue gets C, then P. Children already pending are passed over so that none is queued
// twice.
void ComponentRunner::QueueDestroy(Object& o) {
    o.pendingDestroy_ = true;
    for (auto& c : o.components_) c->pendingDestroy_ = true;
    for (Transform* child : o.transform().Children())
        if (!child->gameObject().pendingDestroy_) QueueDestroy(child->gameObject());
    Q().objectDestroys.emplace_back(&o);
}

void ComponentRunner::QueueDestroy(Component& c) {
    c.pendingDestroy_ = true;
    Q().componentDestroys.emplace_back(&c);
}

void ComponentRunner::FlushStarts() {
    auto& starts = Q().starts;
    std::vector<Handle<Component>> waiting;
    // Starts may queue further components; they run in this same pass.
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* c = starts[i].Get();
        if (!c || c->started_ || c->pendingDestroy_) continue;
        // Not ready yet, so kept for the next flush; entries that ended, have started or are
        // pending destroy are dropped.
        if (!c->IsActiveAndEnabled() || (c->object_->GetScene() && c->object_->GetScene()->IsBuilding())) {
            waiting.push_back(starts[i]);
            continue;
        }
        c->startQueued_ = false;
        c->RunStart();
    }
    starts = std::move(waiting);
}

void ComponentRunner::RunFixedUpdate() {
    ForEachLiveComponent(Component::kIdleFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void ComponentRunner::RunUpdate() {
    ForEachLiveComponent(Component::kIdleUpdate, [](Component& c) { c.Update(); });
}

void ComponentRunner::RunLateUpdate() {
    ForEachLiveComponent(Component::kIdleLateUpdate, [](Component& c) { c.LateUpdate(); });
}

// Components hear the destroy first, then the children end, and the object's own lifetime ends
// last, so handles to it still resolve in those handlers. A repeated call returns at once, as when
// a child was queued beside its parent. The memory stays until the scene drops it.
void ComponentRunner::EndObjectNow(Object& o) {
    if (o.destroyed_) return;
    o.pendingDestroy_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->RunDestroy();
    o.destroyed_ = true;
    std::vector<Transform*> children = o.transform().Children();
    for (Transform* child : children) EndObjectNow(child->gameObject());
    o.EndLifetime();
}

void ComponentRunner::ProcessDestroyQueue() {
    auto& q = Q();
    bool any = false;
    // Destroy handlers may destroy more; keep going until nothing is left.
    while (!q.objectDestroys.empty() || !q.componentDestroys.empty()) {
        any = true;
        // Moved aside so that handlers can queue more without disturbing this loop; the next round
        // takes those up.
        auto components = std::move(q.componentDestroys);
        q.componentDestroys.clear();
        for (auto& h : components)
            if (Component* c = h.Get()) c->RunDestroy();
        auto objects = std::move(q.objectDestroys);
        q.objectDestroys.clear();
        for (auto& h : objects)
            if (Object* o = h.Get()) EndObjectNow(*o);
    }
    if (!any) return;
    // Freed only after the last round, so objects that have ended stay readable to the handlers.
    for (Scene* s : SceneManager::AllScenes()) s->DropDestroyed();
}

bool ComponentRunner::HasPendingDestroys() { return !Q().objectDestroys.empty() || !Q().componentDestroys.empty(); }

void ComponentRunner::WakeScene(Scene& scene) {
    auto& objects = scene.objects_;
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* o = objects[i].get();
        if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
        for (size_t j = 0; j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) c->RunAwake();
            // Tested again because Awake may have disabled or ended the component, or switched the
            // object off.
            if (c->enabled_ && !c->enableCalled_ && !c->destroyed_ && o->ActiveInHierarchy()) c->RunEnable();
        }
    }
}

void ComponentRunner::Reset() { Q() = Queues{}; }

}  // namespace engine
