/*
 * Turns the stage names into records, feeds them to the scroller as cells and decides what a
 * touched title does. SetupTitleList rebuilds the records and reloads the scroller, which asks
 * GetCellView for cells; each cell reports its touch back to CellViewSelected. From there an open
 * stage goes on to the panel's level list, and a closed one to the alert.
 */
#include "shell/levels/title/TitleController.h"

#include "core/helpers/Algorithms.h"
#include "core/store/Database.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "shell/levels/LevelListController.h"
#include "shell/levels/title/CellView.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"

namespace ProjectNembra::LevelLists::TitleList {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

void TitleController::Awake() {
    if (!levelListController) levelListController = engine::Object::FindObjectOfType<LevelListController>(true);
}

void TitleController::SetupTitleList(const std::vector<std::string>& LevelNames, engine::Color selectedColor,
                                     engine::Color def, engine::Color ui) {
    const int current = LevelListController::StageOf(Database::MaxLevel());
    _data.clear();
    selected.reset();
    for (size_t i = 0; i < LevelNames.size(); ++i) {
        auto d = std::make_shared<Data>();
        // Ids count from 1 while the list index counts from 0: the third name has index 2 and Id
        // 3, which makes it the first closed stage.
        d->Id = static_cast<int>(i) + 1;
        d->isActive = d->Id < kFirstClosedStage;
        d->Name = LevelNames[i];
        d->colorSelected = selectedColor;
        d->colorDefault = def;
        d->colorUI = ui;
        // The mark follows the player's stage even if that stage is closed. The field named
        // selected stays null until a title is touched.
        d->SetSelected(d->Id == current);
        _data.push_back(std::move(d));
    }
    if (auto* s = scroller.Get()) s->ReloadData();
}

std::string TitleController::MailBody(const std::string& stageName) {
    return "I Reached to " + stageName + " Stage. Can you please update new levels?";
}

void TitleController::CellViewSelected(engine::ListCellView* cellView) {
    auto* cell = dynamic_cast<CellView*>(cellView);
    if (!cell) return;
    const int k = cell->DataIndex();
    std::shared_ptr<Data> match;
    for (const auto& d : _data)
        if (d->Id == k) match = d;
    if (k < kFirstClosedStage) {
        // Changing the records is enough to switch the plates, since the visible cells listen to
        // them.
        for (const auto& d : _data) d->SetSelected(d->Id == k);
        selected = match;
        if (auto* panel = levelListController.Get()) panel->SetupBodyList(k);
        return;
    }
    // For a closed stage the records keep their marks, so the highlighted title still matches the
    // levels shown.
    selected = match;
    AlertDialog* alert = Interface::Alert.Get();
    if (!alert) return;
    // The text is built now and copied into the mail handler, which runs after this method has
    // returned. Both handlers look the alert up again for the same reason.
    const std::string body = MailBody(match ? match->Name : std::string());
    alert->Show(
        AlertType::Error, kNotReadyTitle, kNotReadyText, kOkay,
        [] {
            if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
        },
        kSendMail,
        [body] {
            if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
            Algorithms::SendEmail(LevelListController::ContactAddress(), kMailSubject, body);
        });
}

int TitleController::GetNumberOfCells(engine::ListScroller&) { return static_cast<int>(_data.size()); }

float TitleController::GetCellViewSize(engine::ListScroller&, int) {
    const engine::RectTransform* rect = debugger.Get();
    // Three and a half cells fit across the reference width: 875 gives cells of 250. Without the
    // rect the size is 0.
    return rect ? rect->Size().x / 3.5f : 0.0f;
}

engine::ListCellView* TitleController::GetCellView(engine::ListScroller& list, int dataIndex, int) {
    auto* cell = dynamic_cast<CellView*>(list.GetCellView(kCellIdentifier, &CellView::Make));
    // An index outside the records returns the cell unfilled, and a cell of another type gives
    // null.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return cell;
    engine::Handle<TitleController> self = this;
    cell->SetData(_data[dataIndex], [self](CellView* c) {
        if (TitleController* t = self.Get()) t->CellViewSelected(c);
    });
    return cell;
}

}  // namespace ProjectNembra::LevelLists::TitleList
