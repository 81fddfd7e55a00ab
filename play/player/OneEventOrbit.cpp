/*
 * Runs the gate as a chain of one-time listeners: each touch drops its own listener and switches
 * the selectables for the next step. One connection is held at a time, in listening_.
 */
#include "play/player/OneEventOrbit.h"

#include "engine/scene/Object.h"
#include "engine/touch/Selectable.h"
#include "play/player/Orbitor.h"

namespace ProjectNembra {

namespace {
// Gives null for an empty handle as well as for a satellite without a Selectable, so callers test
// only once.
engine::Selectable* SelectableOf(const engine::Handle<Orbitor>& o) {
    return o ? o->gameObject().GetComponent<engine::Selectable>() : nullptr;
}
}  // namespace

void OneEventOrbit::Start() {
    if (engine::Selectable* s1 = SelectableOf(orbitor1))
        listening_ = s1->OnSelectEvent().Add([this](const engine::Finger&) { Orbit1Selected(); });
    if (engine::Selectable* s2 = SelectableOf(orbitor2)) s2->SetIsSelectable(false);
}

void OneEventOrbit::Orbit1Selected() {
    // Emptied first, so the first satellite's listener is gone even when the second has no
    // Selectable to listen to.
    listening_ = {};
    if (engine::Selectable* s2 = SelectableOf(orbitor2))
        listening_ = s2->OnSelectEvent().Add([this](const engine::Finger&) { Orbit2Selected(); });
    if (engine::Selectable* s1 = SelectableOf(orbitor1)) s1->SetIsSelectable(false);
    if (engine::Selectable* s2 = SelectableOf(orbitor2)) s2->SetIsSelectable(true);
}

void OneEventOrbit::Orbit2Selected() {
    listening_ = {};
    if (engine::Selectable* s2 = SelectableOf(orbitor2)) s2->SetIsSelectable(false);
}

}  // namespace ProjectNembra
