/*
 * Feeds the title list from _data and turns a touch on a title into a new grid and a new mark. The
 * scroller asks for the count, size and cells; GetCellView binds a record to a cell and gives it a
 * handler that leads back to CellViewSelected. Update keeps the end shadows in line with the
 * scroll position, starting from the state SetupShadows leaves.
 */
#include "shell/market/title/TitleController.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/market/MarketController.h"
#include "shell/market/body/BodyController.h"
#include "shell/market/title/CellView.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra::TitleList {

void TitleController::Start() {
    if (auto* s = scroller.Get()) s->SetDataSource(this);
    if (!marketController) marketController = engine::Object::FindObjectOfType<MarketController>(true);
}

void TitleController::CellViewSelected(engine::ListCellView* cellView) {
    auto* cell = dynamic_cast<CellView*>(cellView);
    if (!cell) return;
    const int sceneId = cell->DataIndex();
    // Looked up again in case no market was found in Start.
    if (!marketController) marketController = engine::Object::FindObjectOfType<MarketController>(true);
    if (MarketController* market = marketController.Get()) {
        market->SetupBodyList(sceneId, false);
        if (BodyList::BodyController* body = market->bodyController.Get()) body->SetupShadows();
    }
    // Goes through every record, so the earlier mark is removed in the same pass that sets the new
    // one. Records whose value stays the same raise no event, and their cells are not repainted.
    for (const auto& d : _data) d->SetSelected(d->Id == sceneId);
}

void TitleController::SetupShadows() {
    const engine::ListScroller* list = scroller.Get();
    const bool scrolls = list && list->ScrollSize() != 0;
    UIBuilder::SetShown(topShadow.Get(), false);
    UIBuilder::SetShown(bottomShadow.Get(), scrolls);
    // Remembered so that the next Update does not take the starting position for a movement.
    lastPosition_ = list ? list->ScrollPosition() : 0;
}

void TitleController::Update() {
    const engine::ListScroller* list = scroller.Get();
    if (!list) return;
    // A wheel turn moves the list without a glide: a moved position counts as scrolling too.
    const float at = list->ScrollPosition();
    if (!list->IsScrolling() && at == lastPosition_) return;
    lastPosition_ = at;
    const float p = list->NormalizedScrollPosition();
    // Example: at 0.01 only the bottom shadow shows, at 0.5 both do, at 0.99 only the top one.
    UIBuilder::SetShown(topShadow.Get(), p > kTopShadowFrom);
    UIBuilder::SetShown(bottomShadow.Get(), !(p > kBottomShadowUntil));
}

int TitleController::GetNumberOfCells(engine::ListScroller&) { return static_cast<int>(_data.size()); }

float TitleController::GetCellViewSize(engine::ListScroller&, int) {
    const engine::RectTransform* rect = debugger.Get();
    // All cells share one size: a debugger width of 260 gives 220.
    return rect ? rect->Size().x - kCellInset : 0.0f;
}

engine::ListCellView* TitleController::GetCellView(engine::ListScroller& list, int dataIndex, int) {
    auto* cell = dynamic_cast<CellView*>(list.GetCellView(kCellIdentifier, &CellView::Make));
    // An index outside _data returns the cell unbound instead of reading past the end of the
    // vector.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return cell;
    engine::Handle<TitleController> self = this;
    cell->SetData(_data[dataIndex], [self](CellView* c) {
        if (TitleController* t = self.Get()) t->CellViewSelected(c);
    });
    return cell;
}

}  // namespace ProjectNembra::TitleList
