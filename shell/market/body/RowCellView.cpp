/*
 * Builds one grid item and binds it to a record for as long as it shows it. SetData paints the
 * item, swaps the subscription from the old record to the new one and applies the current mark;
 * later changes arrive through SelectedChanged. A touch goes from either plate's button through
 * OnSelected to the handler the row passed in, and the mark comes back by way of the record.
 */
#include "shell/market/body/RowCellView.h"

#include "core/helpers/Algorithms.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra::BodyList {

using ZelkoraAddOns::Algorithms;

namespace {
constexpr float kPlateAlpha = 0.5f;
}  // namespace

RowCellView* RowCellView::Make(engine::Object& parent, engine::Vec2 position, engine::Vec2 size) {
    engine::Object* item = UIBuilder::Element(parent, "Item", position, size);
    auto* view = item->AddComponent<RowCellView>();
    engine::Object* box = UIBuilder::Element(*item, "Container", {0, 0}, size);
    view->container = box;
    const engine::Vec2 plate{size.x - 24, size.y - 24};
    view->backgroundImageUnselect = UIBuilder::Image(*box, "Unselected", {0, 0}, plate, engine::Color::White(),
                                                     UIBuilder::RoundedSprite(plate, 40));
    view->backgroundImageSelect =
        UIBuilder::Image(*box, "Selected", {0, 0}, plate, engine::Color::White(), UIBuilder::RoundedSprite(plate, 40));
    // An item of 290 x 250 has plates of 266 x 226, so the sprite is about 140 on a side and the
    // text box about 87.
    const float side = plate.y * 0.62f;
    view->image = UIBuilder::Image(*box, "Sprite", {0, 0}, {side, side}, engine::Color::White());
    // Sprite and text lie over the plates, so they must let touches through to the plates'
    // buttons.
    view->image->SetRaycastTarget(false);
    view->text =
        UIBuilder::Text(*box, "Text", {0, 0}, {side * 0.62f, side * 0.62f}, "", 64, engine::Color::White(), true);
    view->text->SetRaycastTarget(false);
    engine::Handle<RowCellView> self = view;
    // Both plates need the button because SelectedChanged shows just one of them at a time; a
    // marked item can be touched again.
    for (engine::UIImage* p : {view->backgroundImageSelect.Get(), view->backgroundImageUnselect.Get()})
        p->gameObject().AddComponent<engine::UIButton>()->OnClick().Add([self] {
            if (RowCellView* v = self.Get()) v->OnSelected();
        });
    return view;
}

void RowCellView::SetData(int dataIndex, std::shared_ptr<Data> data, SelectedDelegate onSelected) {
    selected = std::move(onSelected);
    UIBuilder::SetShown(container.Get(), data != nullptr);
    if (data) {
        if (auto* i = image.Get()) {
            i->SetColor(data->isColorful ? data->colorOrbit : engine::Color::White());
            i->SetSprite(data->exampleSprite);
            UIBuilder::SetShown(&i->gameObject(), data->exampleSprite != nullptr);
        }
        if (auto* t = text.Get()) {
            t->SetText(data->exampleVal);
            // The text takes the satellite colour even when isColorful is false and the sprite
            // stays white.
            t->SetColor(data->colorOrbit);
        }
        if (auto* i = backgroundImageUnselect.Get())
            i->SetColor(Algorithms::Alpha(data->colorBackgroundLight, kPlateAlpha));
        if (auto* i = backgroundImageSelect.Get())
            i->SetColor(Algorithms::Alpha(data->colorBackgroundDark, kPlateAlpha));
    }
    // The old record must be let go before the new one is bound, also when the new one is null.
    // Otherwise a reused item would switch plates when a record it no longer shows changes.
    subscription_.Disconnect();
    SetDataIndex(dataIndex);
    _data = data;
    if (!data) return;
    engine::Handle<RowCellView> self = this;
    subscription_ = data->selectedChanged.Add([self](bool s) {
        if (RowCellView* v = self.Get()) v->SelectedChanged(s);
    });
    // The event is raised only on a change, so a record that is already selected has to be applied
    // by hand. This runs after _data is set, because SelectedChanged reads its colours from there.
    SelectedChanged(data->Selected());
}

void RowCellView::SelectedChanged(bool s) {
    UIBuilder::SetShown(backgroundImageSelect ? &backgroundImageSelect->gameObject() : nullptr, s);
    UIBuilder::SetShown(backgroundImageUnselect ? &backgroundImageUnselect->gameObject() : nullptr, !s);
    if (!_data) return;
    if (auto* i = image.Get()) i->SetColor(_data->isColorful ? _data->colorOrbit : engine::Color::White());
    if (auto* t = text.Get()) t->SetColor(_data->colorOrbit);
}

void RowCellView::OnSelected() {
    if (selected) selected(this);
}

// The record can outlive the item, so the item takes its listener off and gives up its share.
void RowCellView::OnDestroy() {
    subscription_.Disconnect();
    _data.reset();
}

}  // namespace ProjectNembra::BodyList
