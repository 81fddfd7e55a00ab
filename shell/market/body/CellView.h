#pragma once
// A row of the style market's grid: three variant items side by side. SetData fills item i
// with the record at startingIndex + i, and hides the items past the end of the list. A
// pooled row leaves its records.
#include <memory>
#include <vector>

#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/market/body/Data.h"

namespace engine {
class Transform;
}

namespace ProjectNembra::BodyList {

class RowCellView;

class CellView : public engine::ListCellView {
public:
    static constexpr int kItemsPerRow = 3;

    std::vector<engine::Handle<RowCellView>> rowCellViews;

    void SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex, SelectedDelegate selected);

    // The row's template: a new row of three items under parent.
    static CellView* Make(engine::Transform& parent);

    void OnRecycled() override;
};

}  // namespace ProjectNembra::BodyList
