#pragma once
// A component that reacts to the Selectable on its own object or the nearest parent.
// It connects when enabled (and at start, in case the selectable arrived later) and
// disconnects when disabled; a class that wants the callbacks while switched off
// overrides OnDisable without calling this one.
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/Selectable.h"

namespace engine {

class SelectableBehaviour : public Component {
public:
    // The connected selectable, or null.
    Selectable* GetSelectable() const { return selectable_.Get(); }
    bool IsConnected() const { return selectable_.Get() != nullptr; }

protected:
    void OnEnable() override { Connect(); }
    void Start() override {
        if (!IsConnected()) Connect();
    }
    void OnDisable() override { Disconnect(); }
    void OnDestroy() override { Disconnect(); }

    virtual void OnSelect(const Finger& /*finger*/) {}
    virtual void OnSelectUp(const Finger& /*finger*/) {}
    virtual void OnDeselect() {}

    // Finds the selectable on this object or a parent and registers the three callbacks,
    // dropping an earlier connection first.
    void Connect();
    void Disconnect();

private:
    Handle<Selectable> selectable_;
    ScopedConnection select_, selectUp_, deselect_;
};

}  // namespace engine
