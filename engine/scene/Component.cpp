/*
 * Runs the life-cycle callbacks and records them in flags, so that OnEnable and OnDisable stay
 * paired and a Start already queued or run is not queued again. SetEnabled calls them at once only
 * for an awake component on an active object, and otherwise just stores the wish. RunDestroy ends
 * the life, calling OnDestroy only if Awake ran.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Object.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || destroyed_ || !awoken_ || !object_->ActiveInHierarchy()) return;
    if (object_->GetScene() && object_->GetScene()->IsBuilding()) return;
    if (enabled && !enableCalled_) RunEnable();
    else if (!enabled && enableCalled_) RunDisable();
}

bool Component::IsActiveAndEnabled() const {
    return object_ && enabled_ && !destroyed_ && object_->ActiveInHierarchy();
}

void Component::RunAwake() {
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    // Set before the callback, so that SetEnabled(false) inside OnEnable finds the pair open and
    // runs OnDisable.
    enableCalled_ = true;
    OnEnable();
    if (!started_ && !startQueued_ && !destroyed_) {
        startQueued_ = true;
        ComponentRunner::QueueStart(*this);
    }
}

void Component::RunDisable() {
    enableCalled_ = false;
    OnDisable();
}

void Component::RunStart() {
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // Pays the OnDisable still owed before OnDestroy, while the connections made through Listen
    // still exist.
    if (enableCalled_) RunDisable();
    if (awoken_) OnDestroy();
    connections_.clear();
    destroyed_ = true;
    ++Object::componentChanges_;
    EndLifetime();
}

}  // namespace engine
