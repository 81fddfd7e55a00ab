/*
 * Serves the variant records to a list scroller in rows of three and carries a touch on an item
 * back to the style panel. The scroller asks for the row count, the row height and then the rows;
 * a row receives the whole _data, its first index and a callback into CellViewSelected. That
 * method changes only the records, whose events repaint the items showing them. The shadows are
 * driven separately, from the scroll position.
 */
#include "shell/market/body/BodyController.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/market/MarketController.h"
#include "shell/market/body/CellView.h"
#include "shell/market/body/RowCellView.h"
#include "shell/market/panel/FirstOpenAvatarSelect.h"
#include "shell/market/panel/SkinEarnings.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra::BodyList {

void BodyController::Start() {
    if (auto* s = scroller.Get()) s->SetDataSource(this);
    FindOwner();
}

// Looks only while the handle is empty, so an owner wired beforehand is kept, and a search that
// found nothing in Start is repeated at the next touch.
void BodyController::FindOwner() {
    if (IsForFirstOpen) {
        if (!firstOpenAvatarSelect)
            firstOpenAvatarSelect = engine::Object::FindObjectOfType<FirstOpenAvatarSelect>(true);
    } else if (!marketController) {
        marketController = engine::Object::FindObjectOfType<MarketController>(true);
    }
}

void BodyController::CellViewSelected(engine::ListCellView* cell) {
    auto* item = dynamic_cast<RowCellView*>(cell);
    if (!item) return;
    const int playerIndex = item->DataIndex();
    FindOwner();
    SkinEarnings* panel = nullptr;
    if (IsForFirstOpen) {
        if (FirstOpenAvatarSelect* first = firstOpenAvatarSelect.Get()) panel = first->skinEarnings.Get();
    } else if (MarketController* market = marketController.Get()) {
        panel = market->skinEarnings.Get();
    }
    if (panel) panel->SetupInfo(playerIndex);
    // Compares a grid position with Id, so a record's Id must equal its index in _data. The same
    // pass clears the previous mark, which leaves one record selected.
    for (const auto& d : _data) d->SetSelected(d->Id == playerIndex);
}

void BodyController::SetupShadows() {
    const engine::ListScroller* list = scroller.Get();
    const bool scrolls = list && list->ScrollSize() != 0;
    UIBuilder::SetShown(topShadow.Get(), false);
    UIBuilder::SetShown(bottomShadow.Get(), scrolls);
    // Remembered so that Update does not take the new grid's starting position for a scroll and
    // overwrite these shadows.
    lastPosition_ = list ? list->ScrollPosition() : 0;
}

void BodyController::Update() {
    const engine::ListScroller* list = scroller.Get();
    if (!list) return;
    // A wheel turn moves the grid without a glide: a moved position counts as scrolling too.
    const float at = list->ScrollPosition();
    if (!list->IsScrolling() && at == lastPosition_) return;
    lastPosition_ = at;
    const float p = list->NormalizedScrollPosition();
    UIBuilder::SetShown(topShadow.Get(), p > kTopShadowFrom);
    UIBuilder::SetShown(bottomShadow.Get(), !(p > kBottomShadowUntil));
}

int BodyController::GetNumberOfCells(engine::ListScroller&) {
    // Rounds up so that a partly filled last row counts: 7 records give (7 + 2) / 3 = 3 rows, and
    // 0 records give 2 / 3 = 0.
    return (static_cast<int>(_data.size()) + kItemsPerRow - 1) / kItemsPerRow;
}

float BodyController::GetCellViewSize(engine::ListScroller&, int) {
    const engine::RectTransform* rect = debugger.Get();
    return rect ? rect->Size().x * kRowShare : 0.0f;
}

engine::ListCellView* BodyController::GetCellView(engine::ListScroller& list, int dataIndex, int) {
    auto* row = dynamic_cast<CellView*>(list.GetCellView(kCellIdentifier, &CellView::Make));
    if (!row) return row;
    const int first = kItemsPerRow * dataIndex;
    row->gameObject().SetName("Cell " + std::to_string(first) + " to " + std::to_string(first + kItemsPerRow - 1));
    // The callback stays with the row's items, so it holds a handle: a touch after the controller
    // is gone does nothing.
    engine::Handle<BodyController> self = this;
    row->SetData(_data, first, [self](RowCellView* item) {
        if (BodyController* b = self.Get()) b->CellViewSelected(item);
    });
    return row;
}

}  // namespace ProjectNembra::BodyList
