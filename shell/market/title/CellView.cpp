/*
 * Shows one style title at a time and repaints itself when the record behind it is selected or
 * deselected. Make builds the widgets once, and SetData then binds the cell to a record, replacing
 * whichever it showed before. A touch only calls the handler; the plates change when the record
 * raises selectedChanged. Leave ends the binding, on reuse, on recycling and on destruction alike.
 */
#include "shell/market/title/CellView.h"

#include "core/helpers/Algorithms.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra::TitleList {

using ZelkoraAddOns::Algorithms;

namespace {
// Laid out for the usual 220 x 170 cell.
constexpr engine::Vec2 kPlate{200, 150};
constexpr engine::Vec2 kSample{96, 96};
constexpr float kUnselectedAlpha = 0.35f;
}  // namespace

CellView* CellView::Make(engine::Transform& parent) {
    engine::Object* o = engine::Object::Create("TitleCell", parent);
    o->AddComponent<engine::RectTransform>();
    auto* cell = o->AddComponent<CellView>();
    cell->backgroundImageUnselect = UIBuilder::Image(*o, "Unselected", {0, 0}, kPlate, engine::Color::White(),
                                                     UIBuilder::RoundedSprite(kPlate, 36));
    cell->backgroundImageSelect =
        UIBuilder::Image(*o, "Selected", {0, 0}, kPlate, engine::Color::White(), UIBuilder::RoundedSprite(kPlate, 36));
    cell->image = UIBuilder::Image(*o, "Sample", {0, 0}, kSample, engine::Color::White());
    // The sample and its text lie over the middle of the plates; as raycast targets they would
    // take the touches meant for the plate buttons.
    cell->image->SetRaycastTarget(false);
    cell->text = UIBuilder::Text(*o, "SampleText", {0, 0}, {kSample.x * 0.6f, kSample.y * 0.6f}, "", 44,
                                 engine::Color::White(), true);
    cell->text->SetRaycastTarget(false);
    engine::Handle<CellView> self = cell;
    // The plate under the finger is the selected one or the other: both report the touch.
    for (engine::UIImage* plate : {cell->backgroundImageSelect.Get(), cell->backgroundImageUnselect.Get()})
        plate->gameObject().AddComponent<engine::UIButton>()->OnClick().Add([self] {
            if (CellView* c = self.Get()) c->OnSelected();
        });
    return cell;
}

// With a null record only the handler is replaced; the cell keeps the record, index and colours it
// had.
void CellView::SetData(std::shared_ptr<Data> data, SelectedDelegate onSelected) {
    selected = std::move(onSelected);
    if (!data) return;
    SetDataIndex(data->Id);
    if (auto* i = image.Get()) {
        i->SetColor(data->isColorful ? data->colorUI : engine::Color::White());
        i->SetSprite(data->exampleSprite);
    }
    if (auto* t = text.Get()) {
        t->SetText(data->exampleVal);
        t->SetColor(data->colorUI);
    }
    if (auto* i = backgroundImageUnselect.Get()) i->SetColor(Algorithms::Alpha(data->colorLight, kUnselectedAlpha));
    if (auto* i = backgroundImageSelect.Get()) i->SetColor(data->colorUI);
    // Has to run before _data is assigned, since it clears _data. It also cuts the link to the
    // former record, whose changes would otherwise go on repainting this cell.
    Leave();
    _data = data;
    engine::Handle<CellView> self = this;
    subscription_ = data->selectedChanged.Add([self](bool s) {
        if (CellView* c = self.Get()) c->SelectedChanged(s);
    });
    // The event reports changes only, so the state the record already has is applied here by hand.
    // This also settles the final colours of sample and text.
    SelectedChanged(data->Selected());
}

// The ink contrasts with the visible plate: colorLight on the selected plate, which is painted
// colorUI, and colorUI on the faint colorLight one. A sample that is not colourful stays white,
// which leaves the sprite's own colours untinted.
void CellView::SelectedChanged(bool s) {
    UIBuilder::SetShown(backgroundImageSelect ? &backgroundImageSelect->gameObject() : nullptr, s);
    UIBuilder::SetShown(backgroundImageUnselect ? &backgroundImageUnselect->gameObject() : nullptr, !s);
    if (!_data) return;
    const engine::Color ink = s ? _data->colorLight : _data->colorUI;
    if (auto* i = image.Get()) i->SetColor(_data->isColorful ? ink : engine::Color::White());
    if (auto* t = text.Get()) t->SetColor(ink);
}

void CellView::OnSelected() {
    if (selected) selected(this);
}

void CellView::Leave() {
    subscription_.Disconnect();
    _data.reset();
}

void CellView::OnRecycled() { Leave(); }

void CellView::OnDestroy() { Leave(); }

}  // namespace ProjectNembra::TitleList
