#pragma once
// A piece of behaviour attached to an object. The engine calls, in this order of a life:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first
// frame the component takes part in), then every physics step FixedUpdate, every frame
// Update and LateUpdate; OnDisable when it or its object is switched off, OnDestroy at the
// end of the frame in which it was destroyed. A component that does not override one of
// the three per-step calls is called once and then left out of it (the default notes that
// it does nothing), so idle components cost the loop almost nothing.
#include <cstdint>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class Object;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& gameObject() const { return *object_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsPendingDestroy() const { return pendingDestroy_; }
    bool HasStarted() const { return started_; }

    // Connects a handler that is disconnected when this component is destroyed.
    template <class... A, class F>
    void Listen(Event<A...>& event, F&& handler) {
        connections_.emplace_back(event.Add(std::forward<F>(handler)));
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The defaults only note that the component has nothing to do there.
    virtual void FixedUpdate() { idle_ |= kIdleFixedUpdate; }
    virtual void Update() { idle_ |= kIdleUpdate; }
    virtual void LateUpdate() { idle_ |= kIdleLateUpdate; }
    virtual void OnDestroy() {}
    // Physics callbacks, sent to every component of the object that owns the collider.
    // Trigger stay arrives once per physics step while two colliders overlap.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // The physics layer delivers the callbacks above through this.
    friend class PhysicsDispatch;

private:
    friend class Object;
    friend class Scene;
    friend class ComponentRunner;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    // Per-step calls the component does not override, learnt from their first call.
    static constexpr uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    uint8_t idle_ = 0;
    std::vector<ScopedConnection> connections_;
};

}  // namespace engine
