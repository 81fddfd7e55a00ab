// Trigger overlaps and collisions: the pairs that touch after each step, the enter, stay and
// exit events derived from them, and their delivery to the components of both objects.
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/PhysicsDispatch.h"
#include "engine/physics/detail/ShapeGeometry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Serials in ascending order.
uint64_t PairKey(uint32_t lo, uint32_t hi) { return (static_cast<uint64_t>(lo) << 32) | hi; }

bool SceneLive(const Scene* scene) {
    for (Scene* s : SceneManager::AllScenes())
        if (s == scene) return true;
    return false;
}

// A collider whose component, object or scene is ending hears no more callbacks.
bool Dying(const Collider2D& c) {
    if (!c.IsAlive() || c.IsPendingDestroy()) return true;
    const Object& o = c.gameObject();
    return !o.IsAlive() || o.IsPendingDestroy() || !SceneLive(o.GetScene());
}

}  // namespace

void PhysicsWorld::TrackTriggers() {
    groups_.clear();
    groupCandidates_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (!c->isTrigger_ || !Live(*c)) continue;
        for (b2Fixture* f : c->fixtures_) {
            ForEachCandidate(*f, [&](b2Fixture* g) {
                Collider2D* o = ColliderOf(g);
                if (!o || o == c || !Live(*o)) return;
                // Two triggers find each other; the older one does the test.
                if (o->isTrigger_ && o->serial_ < c->serial_) return;
                if (c->attached_ && c->attached_ == o->attached_) return;
                if (!LayersCollide(c->layer_, o->layer_)) return;
                const auto [lo, hi] = std::minmax(c->serial_, o->serial_);
                auto it = triggerIndex_.find(PairKey(lo, hi));
                if (it != triggerIndex_.end() && triggerPairs_[it->second].seen == epoch_) return;
                if (shape_geometry::Overlap(*f, *g)) Mark(triggerPairs_, triggerIndex_, c, o);
            });
        }
    }
}

// What the broad phase reports for a box is every leaf whose box overlaps it, in the order
// of the tree; the leaves found for a larger box, kept in order and narrowed to the smaller
// box, are the same list. So the trigger shapes of one body (a player and its satellites)
// share one question to the tree, and each takes its own part of the answer.
template <class F>
void PhysicsWorld::ForEachCandidate(const b2Fixture& f, F&& onFixture) {
    const b2AABB& box = f.GetAABB(0);
    const b2Body* body = f.GetBody();
    const b2Fixture* first = body->GetFixtureList();
    if (first == &f && !first->GetNext()) {
        Query(box, onFixture);
        return;
    }
    const Group* group = nullptr;
    for (const Group& g : groups_)
        if (g.body == body) group = &g;
    if (!group) {
        Group g{body, groupCandidates_.size(), 0};
        b2AABB all = box;
        for (const b2Fixture* s = first; s; s = s->GetNext())
            if (s->IsSensor()) all.Combine(s->GetAABB(0));
        const b2BroadPhase& broadPhase = World().GetContactManager().m_broadPhase;
        struct Collect {
            const b2BroadPhase* broadPhase;
            std::vector<Candidate>* out;
            bool QueryCallback(int32 proxyId) {
                const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
                out->push_back({proxy->fixture, broadPhase->GetFatAABB(proxyId)});
                return true;
            }
        } collect{&broadPhase, &groupCandidates_};
        broadPhase.Query(&collect, all);
        g.end = groupCandidates_.size();
        groups_.push_back(g);
        group = &groups_.back();
    }
    for (size_t i = group->begin; i < group->end; ++i)
        if (b2TestOverlap(groupCandidates_[i].fatBox, box)) onFixture(groupCandidates_[i].fixture);
}

void PhysicsWorld::TrackCollisions() {
    // A collision that begins reports the speeds the bodies met with, not what the solver
    // left of them.
    auto velocityOf = [](const Collider2D& c, bool atImpact) {
        const Rigidbody2D* rb = c.attached_;
        if (!rb || !rb->body_ || rb->type_ == RigidbodyType2D::Static) return Vec2{};
        return atImpact ? rb->stepStartVelocity_ : V2(rb->body_->GetLinearVelocity());
    };
    for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching()) continue;
        const b2Fixture* fa = k->GetFixtureA();
        const b2Fixture* fb = k->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb || !Live(*ca) || !Live(*cb)) continue;
        Pair* p = Mark(collisionPairs_, collisionIndex_, ca, cb);
        const bool flip = p->a != ca;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        const int n = k->GetManifold()->pointCount;
        ContactData& d = p->contact;
        d.normal = flip ? -V2(wm.normal) : V2(wm.normal);
        for (int j = 0; j < n && d.count < Collision2D::kMaxContacts; ++j, ++d.count) {
            d.points[static_cast<size_t>(d.count)] = V2(wm.points[j]);
            d.separations[static_cast<size_t>(d.count)] = wm.separations[j];
        }
        d.relativeVelocity = velocityOf(*p->b, p->fresh) - velocityOf(*p->a, p->fresh);
    }
}

PhysicsWorld::Pair* PhysicsWorld::Mark(std::vector<Pair>& pairs, PairMap& index, Collider2D* x, Collider2D* y) {
    if (x->serial_ > y->serial_) std::swap(x, y);
    const uint64_t key = PairKey(x->serial_, y->serial_);
    auto it = index.find(key);
    if (it == index.end()) {
        index.emplace(key, pairs.size());
        pairs.push_back({x, y, epoch_, true, {}});
        return &pairs.back();
    }
    Pair& p = pairs[it->second];
    if (p.seen != epoch_) {
        p.seen = epoch_;
        p.contact = {};
    }
    return &p;
}

void PhysicsWorld::ErasePair(std::vector<Pair>& pairs, PairMap& index, size_t i) {
    index.erase(PairKey(pairs[i].a->serial_, pairs[i].b->serial_));
    if (i + 1 != pairs.size()) {
        pairs[i] = pairs.back();
        index[PairKey(pairs[i].a->serial_, pairs[i].b->serial_)] = i;
    }
    pairs.pop_back();
}

void PhysicsWorld::EmitChanges(std::vector<Pair>& pairs, PairMap& index, bool triggers) {
    const EventKind enter = triggers ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    const EventKind stay = triggers ? EventKind::TriggerStay : EventKind::CollisionStay;
    const EventKind exit = triggers ? EventKind::TriggerExit : EventKind::CollisionExit;
    for (Pair& p : pairs) {
        if (p.seen != epoch_) continue;
        events_.push_back({p.fresh ? enter : stay, p.a, p.b, false, false, p.contact});
        p.fresh = false;
    }
    for (size_t i = pairs.size(); i-- > 0;) {
        if (pairs[i].seen == epoch_) continue;
        events_.push_back({exit, pairs[i].a, pairs[i].b, false, false, {}});
        ErasePair(pairs, index, i);
    }
}

void PhysicsWorld::DropPairsOf(const Collider2D& c, bool notify) {
    auto drop = [&](std::vector<Pair>& pairs, PairMap& index, EventKind exit) {
        for (size_t i = pairs.size(); i-- > 0;) {
            Pair& p = pairs[i];
            if (p.a != &c && p.b != &c) continue;
            if (notify) events_.push_back({exit, p.a, p.b, Dying(*p.a), Dying(*p.b), {}});
            ErasePair(pairs, index, i);
        }
    };
    drop(triggerPairs_, triggerIndex_, EventKind::TriggerExit);
    drop(collisionPairs_, collisionIndex_, EventKind::CollisionExit);
}

void PhysicsWorld::Deliver() {
    ++delivering_;
    // Callbacks may add events (a collider switched off in one); they join this loop.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Taken out, since callbacks may add to the list; what is left is only cleared.
        const Event e = std::move(events_[i]);
        DeliverSide(e, true);
        DeliverSide(e, false);
    }
    events_.clear();
    --delivering_;
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    if (sideA ? e.skipA : e.skipB) return;
    const Handle<Collider2D>& selfH = sideA ? e.a : e.b;
    const Handle<Collider2D>& otherH = sideA ? e.b : e.a;
    Collider2D* self = selfH.Get();
    Collider2D* other = otherH.Get();
    if (!self || !other) return;
    // An object ends only after every one of its components, so while self lives so does it.
    const Object& object = self->gameObject();

    Collision2D collision;
    const bool isCollision =
        e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay || e.kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attached_;
        collision.otherRigidbody = self->attached_;
        collision.relativeVelocity = sideA ? e.contact.relativeVelocity : -e.contact.relativeVelocity;
        collision.contactCount = e.contact.count;
        const Vec2 normal = sideA ? -e.contact.normal : e.contact.normal;
        for (int i = 0; i < e.contact.count; ++i) {
            const size_t k = static_cast<size_t>(i);
            collision.contacts[k] = {e.contact.points[k], normal, e.contact.separations[k]};
        }
    }

    // Components added by a callback do not hear this event.
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!selfH || !otherH) return;
        const auto& components = object.Components();
        if (i >= components.size()) return;
        Component* comp = components[i].get();
        if (!comp->IsAlive()) continue;
        switch (e.kind) {
            case EventKind::TriggerEnter: PhysicsDispatch::TriggerEnter(*comp, *other); break;
            case EventKind::TriggerStay: PhysicsDispatch::TriggerStay(*comp, *other); break;
            case EventKind::TriggerExit: PhysicsDispatch::TriggerExit(*comp, *other); break;
            case EventKind::CollisionEnter: PhysicsDispatch::CollisionEnter(*comp, collision); break;
            case EventKind::CollisionStay: PhysicsDispatch::CollisionStay(*comp, collision); break;
            case EventKind::CollisionExit: PhysicsDispatch::CollisionExit(*comp, collision); break;
        }
    }
}

}  // namespace engine
