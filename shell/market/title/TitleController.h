#pragma once
// The data source of the style market's horizontal list of style titles: one record per
// catalogue entry (the market fills _data). Touching a title shows that style's variants
// in the grid and marks that title; nothing is stored. The shadows at the two ends of the
// list show where more titles lie: SetupShadows sets them for a list at its start, and
// while the list scrolls they follow its position.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/market/title/Data.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace ProjectNembra {
class MarketController;
}

namespace ProjectNembra::TitleList {

class TitleController : public engine::Component, public engine::IListScrollerDataSource {
public:
    static constexpr const char* kCellIdentifier = "StyleTitle";
    // The start shadow shows past this share of the scroll, the end shadow hides past the other.
    static constexpr float kTopShadowFrom = 0.025f;
    static constexpr float kBottomShadowUntil = 0.975f;
    // Taken off the debugger's width for one cell.
    static constexpr float kCellInset = 40;

    std::vector<std::shared_ptr<Data>> _data;
    engine::Handle<engine::ListScroller> scroller;
    // Its width sets the cell size.
    engine::Handle<engine::RectTransform> debugger;
    engine::Handle<engine::Object> topShadow, bottomShadow;
    engine::Handle<MarketController> marketController;

    void CellViewSelected(engine::ListCellView* cell);
    void SetupShadows();

    int GetNumberOfCells(engine::ListScroller& scroller) override;
    float GetCellViewSize(engine::ListScroller& scroller, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

protected:
    void Start() override;
    void Update() override;

private:
    float lastPosition_ = 0;
};

}  // namespace ProjectNembra::TitleList
