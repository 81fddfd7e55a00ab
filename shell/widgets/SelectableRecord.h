#pragma once
// The selection of a list record, shared by the records of the list panels (level list,
// style market): Selected() and SetSelected(v), which stores v and raises selectedChanged
// with it only when the value changes. A cell listens to selectedChanged while it shows the
// record.
#include "engine/scene/Event.h"

namespace ProjectNembra {

class SelectableRecord {
public:
    engine::Event<bool> selectedChanged;

    bool Selected() const { return _selected; }
    void SetSelected(bool value) {
        if (value == _selected) return;
        _selected = value;
        selectedChanged.Raise(value);
    }

private:
    bool _selected = false;
};

}  // namespace ProjectNembra
