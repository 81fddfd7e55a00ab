#pragma once
// One level of the level list panel's stage: its place in the stage (1 to 10), whether it
// is completed, its title, its colours, and whether it is the level touched last. Selected
// raises selectedChanged with the new value, and only when the value changes.
#include <functional>
#include <string>

#include "engine/platform/Math.h"
#include "shell/widgets/SelectableRecord.h"

namespace ProjectNembra::LevelLists::BodyList {

using SelectedChangedDelegate = std::function<void(bool)>;

class Data : public SelectableRecord {
public:
    int Id = -1;
    bool isCompleted = false;
    std::string Name;
    engine::Color colorCompleted, colorNotCompleted;
    engine::Color colorBackgroundInterface;
    engine::Color colorUI;
    engine::Color timeLineColor;
};

}  // namespace ProjectNembra::LevelLists::BodyList
