/*
 * Ties a component to the nearest Selectable at or above its object through three callbacks and a
 * handle that are set and dropped together.
 */
#include "engine/touch/SelectableBehaviour.h"

#include "engine/scene/Object.h"

namespace engine {

void SelectableBehaviour::Connect() {
    Disconnect();
    Selectable* s = gameObject().GetComponentInParent<Selectable>();
    // Still disconnected here, so a later Start can try again.
    if (!s) return;
    selectable_ = s;
    select_ = s->OnSelectEvent().Add([this](const Finger& f) { OnSelect(f); });
    selectUp_ = s->OnSelectUpEvent().Add([this](const Finger& f) { OnSelectUp(f); });
    deselect_ = s->OnDeselectEvent().Add([this] { OnDeselect(); });
}

void SelectableBehaviour::Disconnect() {
    select_.Disconnect();
    selectUp_.Disconnect();
    deselect_.Disconnect();
    selectable_.Reset();
}

}  // namespace engine
