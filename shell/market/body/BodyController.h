#pragma once
// The data source of the style market's grid of one style's variants, three to a row (the
// market fills _data, the first avatar choice too when IsForFirstOpen is set). Touching a
// variant hands its index to the style panel (the market's, or the first avatar choice's)
// and marks that variant alone; nothing is stored until the panel's select button is
// pressed. The shadows above and below the grid show where more rows lie: SetupShadows
// sets them for a grid at its start, and while the grid scrolls they follow its position.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/market/body/Data.h"

namespace engine {
class Object;
class RectTransform;
class UIText;
}  // namespace engine

namespace ProjectNembra {
class FirstOpenAvatarSelect;
class MarketController;
}  // namespace ProjectNembra

namespace ProjectNembra::BodyList {

class BodyController : public engine::Component, public engine::IListScrollerDataSource {
public:
    static constexpr const char* kCellIdentifier = "StyleRow";
    static constexpr int kItemsPerRow = 3;
    static constexpr float kTopShadowFrom = 0.05f;
    static constexpr float kBottomShadowUntil = 0.95f;
    // The row height is the debugger's width times this.
    static constexpr float kRowShare = 165.0f / 590.0f;

    std::vector<std::shared_ptr<Data>> _data;
    engine::Handle<engine::UIText> displayName, description;
    engine::Handle<engine::ListScroller> scroller;
    // Its width sets the row height.
    engine::Handle<engine::RectTransform> debugger;
    engine::Handle<engine::Object> topShadow, bottomShadow;
    engine::Handle<MarketController> marketController;
    engine::Handle<FirstOpenAvatarSelect> firstOpenAvatarSelect;
    bool IsForFirstOpen = false;

    void CellViewSelected(engine::ListCellView* item);
    void SetupShadows();

    int GetNumberOfCells(engine::ListScroller& scroller) override;
    float GetCellViewSize(engine::ListScroller& scroller, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

protected:
    void Start() override;
    void Update() override;

private:
    void FindOwner();

    float lastPosition_ = 0;
};

}  // namespace ProjectNembra::BodyList
