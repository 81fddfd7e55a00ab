/*
 * Builds a row of three items and spreads consecutive records over them. The scroller reuses rows,
 * so SetData must reach each item, including those with no record, or an item would go on showing
 * what it held before.
 */
#include "shell/market/body/CellView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "shell/market/body/RowCellView.h"

namespace ProjectNembra::BodyList {

namespace {
// Laid out for the usual 900 x 250 row.
constexpr float kItemStep = 296;
constexpr engine::Vec2 kItem{290, 250};
}  // namespace

CellView* CellView::Make(engine::Transform& parent) {
    engine::Object* o = engine::Object::Create("Row", parent);
    o->AddComponent<engine::RectTransform>();
    auto* row = o->AddComponent<CellView>();
    for (int i = 0; i < kItemsPerRow; ++i)
        row->rowCellViews.emplace_back(RowCellView::Make(*o, {kItemStep * static_cast<float>(i - 1), 0}, kItem));
    return row;
}

void CellView::SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex, SelectedDelegate selected) {
    for (size_t i = 0; i < rowCellViews.size(); ++i) {
        RowCellView* item = rowCellViews[i].Get();
        if (!item) continue;
        const int index = startingIndex + static_cast<int>(i);
        // With 7 records, the row starting at 6 gives record 6 to its first item and null to the
        // other two.
        std::shared_ptr<Data> record =
            index >= 0 && index < static_cast<int>(data.size()) ? data[index] : std::shared_ptr<Data>();
        item->SetData(index, std::move(record), selected);
    }
}

void CellView::OnRecycled() {
    // A null record makes the item drop its subscription and its share of the record; the empty
    // handler releases the callback too.
    for (const auto& item : rowCellViews)
        if (RowCellView* v = item.Get()) v->SetData(v->DataIndex(), nullptr, {});
}

}  // namespace ProjectNembra::BodyList
