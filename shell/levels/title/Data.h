#pragma once
// One stage title of the level list panel: its number, whether it can be opened, its name,
// its colours, and whether it is the selected stage. Selected raises selectedChanged with
// the new value, and only when the value changes. The title cell that shows the record
// listens to that event.
#include <functional>
#include <string>

#include "engine/platform/Math.h"
#include "shell/widgets/SelectableRecord.h"

namespace ProjectNembra::LevelLists::TitleList {

using SelectedChangedDelegate = std::function<void(bool)>;

class Data : public SelectableRecord {
public:
    int Id = -1;
    bool isActive = false;
    std::string Name;
    engine::Color colorSelected, colorDefault, colorUI;
};

}  // namespace ProjectNembra::LevelLists::TitleList
