#pragma once
// The data source of the panel's levels of one stage: one record per level name, marked
// completed when the level lies behind the player's furthest level. Touching a level only
// records it as the selected one.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/levels/body/Data.h"

namespace engine {
class RectTransform;
}

namespace ProjectNembra {
class LevelListController;
}

namespace ProjectNembra::LevelLists::BodyList {

class BodyController : public engine::Component, public engine::IListScrollerDataSource {
public:
    static constexpr const char* kCellIdentifier = "Level";

    std::vector<std::shared_ptr<Data>> _data;
    engine::Handle<engine::ListScroller> scroller;
    // Its height sets the cell size.
    engine::Handle<engine::RectTransform> debugger;
    engine::Handle<LevelListController> levelListController;
    std::shared_ptr<Data> selected;

    // multiply: the number of levels before the stage.
    void SetupBodyList(int multiply, const std::vector<std::string>& LevelNames, engine::Color completed,
                       engine::Color notCompleted, engine::Color interfac, engine::Color ui, engine::Color timeline);
    void CellViewSelected(engine::ListCellView* cellView);

    int GetNumberOfCells(engine::ListScroller& scroller) override;
    float GetCellViewSize(engine::ListScroller& scroller, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;
};

}  // namespace ProjectNembra::LevelLists::BodyList
