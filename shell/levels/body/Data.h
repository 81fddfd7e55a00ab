#pragma once
// One level of the level list panel's stage: its place in the stage (1 to 10), whether it
// is completed, its title, its colours, and whether it is the level touched last. Selected
// raises selectedChanged with the new value, and only when the value changes.
#include <functional>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Event.h"

namespace ProjectNembra::LevelLists::BodyList {

using SelectedChangedDelegate = std::function<void(bool)>;

class Data {
public:
    int Id = -1;
    bool isCompleted = false;
    std::string Name;
    engine::Color colorCompleted, colorNotCompleted;
    engine::Color colorBackgroundInterface;
    engine::Color colorUI;
    engine::Color timeLineColor;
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

}  // namespace ProjectNembra::LevelLists::BodyList
