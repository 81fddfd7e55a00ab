/*
 * Holds the rows of one stage and serves them to the scroller as its data source. SetupBodyList
 * replaces all rows and reloads the scroller, which gets count, height and cells from the
 * functions below. Each cell is given a shared row record and a callback that leads back to
 * CellViewSelected.
 */
#include "shell/levels/body/BodyController.h"

#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/levels/LevelListController.h"
#include "shell/levels/body/CellView.h"

namespace ProjectNembra::LevelLists::BodyList {

using ZelkoraAddOns::Database;

void BodyController::Awake() {
    if (!levelListController) levelListController = engine::Object::FindObjectOfType<LevelListController>(true);
}

void BodyController::SetupBodyList(int multiply, const std::vector<std::string>& LevelNames, engine::Color completed,
                                   engine::Color notCompleted, engine::Color interfac, engine::Color ui,
                                   engine::Color timeline) {
    const int maxLevel = Database::MaxLevel();
    _data.clear();
    // Dropped with the old rows, so the selection can't refer to a row of the previous stage.
    selected.reset();
    for (size_t n = 0; n < LevelNames.size(); ++n) {
        const int i = static_cast<int>(n) + 1;
        auto d = std::make_shared<Data>();
        d->Id = i;
        // multiply is the number of levels before this stage. With 10 and a furthest level of 14,
        // row 3 is level 13 and completed, while row 4 is level 14 itself and not.
        d->isCompleted = multiply + i < maxLevel;
        d->Name = LevelNames[n];
        d->colorCompleted = completed;
        d->colorNotCompleted = notCompleted;
        d->colorBackgroundInterface = interfac;
        d->colorUI = ui;
        d->timeLineColor = timeline;
        d->SetSelected(i == 1);
        _data.push_back(std::move(d));
    }
    if (auto* s = scroller.Get()) {
        // Back to the top, so a new stage doesn't open at the old scroll position.
        s->SetScrollPosition(0);
        s->ReloadData();
    }
}

void BodyController::CellViewSelected(engine::ListCellView* cellView) {
    auto* cell = dynamic_cast<CellView*>(cellView);
    if (!cell || cell->DataIndex() <= 0) return;
    for (const auto& d : _data)
        if (d->Id == cell->DataIndex()) selected = d;
}

int BodyController::GetNumberOfCells(engine::ListScroller&) { return static_cast<int>(_data.size()); }

float BodyController::GetCellViewSize(engine::ListScroller&, int) {
    const engine::RectTransform* rect = debugger.Get();
    // A list 1380 high gives rows of 1380 / 11.5 = 120.
    return rect ? rect->Size().y / 11.5f : 0.0f;
}

engine::ListCellView* BodyController::GetCellView(engine::ListScroller& list, int dataIndex, int) {
    auto* cell = dynamic_cast<CellView*>(list.GetCellView(kCellIdentifier, &CellView::Make));
    // An index outside the rows returns the cell without new data.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return cell;
    engine::Handle<BodyController> self = this;
    cell->SetData(_data[dataIndex], [self](CellView* c) {
        if (BodyController* b = self.Get()) b->CellViewSelected(c);
    });
    return cell;
}

}  // namespace ProjectNembra::LevelLists::BodyList
