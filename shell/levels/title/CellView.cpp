/*
 * Builds a stage title from two stacked plates and one text, and shows one plate or the other by
 * the record's selection. SetData paints both plates up front, so a later change of selection only
 * switches which one is visible. That change arrives through the record's selectedChanged event,
 * while touches leave through the handler stored by SetData.
 */
#include "shell/levels/title/CellView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra::LevelLists::TitleList {

namespace {
// The cell's plate inside the cell's rect (the list sets the rect; this is its usual size).
constexpr engine::Vec2 kPlate{250, 104};
}  // namespace

CellView* CellView::Make(engine::Transform& parent) {
    engine::Object* o = engine::Object::Create("TitleCell", parent);
    o->AddComponent<engine::RectTransform>();
    auto* cell = o->AddComponent<CellView>();
    cell->backgroundImageUnselect = UIBuilder::Image(*o, "Unselected", {0, 0}, kPlate, engine::Color::White(),
                                                     UIBuilder::RoundedSprite(kPlate, 52));
    cell->backgroundImageSelect =
        UIBuilder::Image(*o, "Selected", {0, 0}, kPlate, engine::Color::White(), UIBuilder::RoundedSprite(kPlate, 52));
    // The text is a child of the cell and not of a plate, so it stays visible whichever plate is
    // hidden.
    cell->text =
        UIBuilder::Text(*o, "Name", {0, 0}, {kPlate.x - 40, kPlate.y - 30}, "", 38, engine::Color::White(), true);
    auto* button = cell->backgroundImageSelect->gameObject().AddComponent<engine::UIButton>();
    // The plate under the finger is the selected one or the other: both report the touch.
    auto* other = cell->backgroundImageUnselect->gameObject().AddComponent<engine::UIButton>();
    engine::Handle<CellView> self = cell;
    for (engine::UIButton* b : {button, other})
        b->OnClick().Add([self] {
            if (CellView* c = self.Get()) c->OnSelected();
        });
    // Only the selected plate's button is kept in the field; the other one is reachable through
    // its plate.
    cell->button = button;
    return cell;
}

void CellView::SetData(std::shared_ptr<Data> data, SelectedDelegate onSelected) {
    selected = std::move(onSelected);
    if (!data) return;
    SetDataIndex(data->Id);
    if (auto* t = text.Get()) {
        t->SetText(data->Name);
        t->SetColor(data->colorUI);
    }
    if (auto* i = backgroundImageUnselect.Get()) i->SetColor(data->colorDefault);
    if (auto* i = backgroundImageSelect.Get()) i->SetColor(data->colorSelected);
    if (data != _data) {
        subscription_.Disconnect();
        _data = data;
        // The listener captures the bare this pointer, so the connection must end before the cell
        // does; OnDestroy sees to that.
        subscription_ = data->selectedChanged.Add([this](bool value) { SelectionChanged(value); });
    }
    // The event fires only on a change, so a record that is already selected would not announce
    // it. Calling the method directly sets the right plate, also when a pooled cell last showed a
    // record in the other state.
    SelectionChanged(data->Selected());
}

void CellView::SelectionChanged(bool value) {
    UIBuilder::SetShown(backgroundImageSelect ? &backgroundImageSelect->gameObject() : nullptr, value);
    UIBuilder::SetShown(backgroundImageUnselect ? &backgroundImageUnselect->gameObject() : nullptr, !value);
}

void CellView::OnSelected() {
    if (selected) selected(this);
}

void CellView::OnRecycled() {
    // With _data emptied as well, the next SetData subscribes again even if it brings the same
    // record.
    subscription_.Disconnect();
    _data.reset();
}

void CellView::OnDestroy() {
    subscription_.Disconnect();
    _data.reset();
}

}  // namespace ProjectNembra::LevelLists::TitleList
