/*
 * Keeps the list of live selectables and runs their selection state. Each change updates the state
 * first, then calls the virtual handler, then raises the event.
 */
#include "engine/touch/Selectable.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

Selectable::Selectable() { Registry().push_back(this); }

Selectable::~Selectable() { std::erase(Registry(), this); }

const std::vector<Selectable*>& Selectable::All() { return Registry(); }

void Selectable::Select() { Select(Finger{}); }

void Selectable::Select(const Finger& finger) {
    if (selected_ || !IsAlive()) return;
    // Set before the callbacks, so a handler that selects again returns at the check above.
    selected_ = true;
    finger_ = finger;
    // Handlers run in this order: the derived class first, then the listeners.
    Handle<Selectable> self(this);
    OnSelect(finger);
    // OnSelect may destroy this object, so the handle is tested before the event member is
    // touched.
    if (self) selectEvent_.Raise(finger);
}

void Selectable::SelectUp(const Finger& finger) {
    Handle<Selectable> self(this);
    OnSelectUp(finger);
    if (self) selectUpEvent_.Raise(finger);
}

void Selectable::Deselect() {
    if (!selected_ || !IsAlive()) return;
    selected_ = false;
    finger_ = Finger{};
    Handle<Selectable> self(this);
    OnDeselect();
    if (self) deselectEvent_.Raise();
}

}  // namespace engine
