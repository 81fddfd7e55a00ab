/*
 * Builds the row of one level and repaints it from a Data record. Make creates the parts once,
 * with white images and empty texts; SetData then fills them, so one cell can serve several
 * records in turn. A touch on the card runs OnSelected, which passes the cell to the handler given
 * by the last SetData. Recycling and destruction both drop the record together with its
 * subscription.
 */
#include "shell/levels/body/CellView.h"

#include "core/helpers/Algorithms.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/widgets/UIBuilder.h"

namespace ProjectNembra::LevelLists::BodyList {

using ZelkoraAddOns::Algorithms;

namespace {
// Laid out for the usual 960 x 120 row; the dot sits on the panel's time line.
constexpr float kDotX = -420;
constexpr engine::Vec2 kCard{820, 104};
// Centred at 60 and 820 wide, the card spans -350 to 470. The 30-wide dot at -420 ends at -405,
// which leaves a gap of 55 between the two.
constexpr float kCardX = 60;
// The card and the badge behind the icon are solid plates of the status colour.
constexpr float kCardAlpha = 1.0f;
constexpr float kBadgeAlpha = 1.0f;
}  // namespace

CellView* CellView::Make(engine::Transform& parent) {
    engine::Object* o = engine::Object::Create("LevelCell", parent);
    o->AddComponent<engine::RectTransform>();
    auto* cell = o->AddComponent<CellView>();
    cell->pointerImage =
        UIBuilder::Image(*o, "Pointer", {kDotX, 0}, {30, 30}, engine::Color::White(), engine::Sprite::Circle(32));
    cell->backgroundImage =
        UIBuilder::Image(*o, "Card", {kCardX, 0}, kCard, engine::Color::White(), UIBuilder::RoundedSprite(kCard, 30));
    // Badge and texts are children of the card, so their positions count from its centre: the
    // badge covers -378 to -302, and the title, 620 wide around 40, starts at -270.
    engine::Object& card = cell->backgroundImage->gameObject();
    cell->completeBackground =
        UIBuilder::Image(card, "Badge", {-340, 0}, {76, 76}, engine::Color::White(), engine::Sprite::Circle(76));
    engine::Object& badge = cell->completeBackground->gameObject();
    cell->completed =
        UIBuilder::Image(badge, "Tick", {0, 0}, {34, 34}, engine::Color::White(), engine::Sprite::Circle(34));
    cell->notCompleted =
        UIBuilder::Image(badge, "Lock", {0, 0}, {40, 40}, engine::Color::White(), engine::Sprite::Ring(40, 8));
    // A ring around the badge sets it off the card of the same colour.
    UIBuilder::Image(card, "BadgeRing", {-340, 0}, {76, 76}, engine::Color(0, 0, 0, 0.12f), engine::Sprite::Ring(76, 5))
        ->SetRaycastTarget(false);
    cell->title = UIBuilder::Text(card, "Title", {40, 18}, {620, 50}, "", 36, engine::Color::White(), true);
    cell->desc = UIBuilder::Text(card, "Desc", {40, -24}, {620, 34}, "", 24, engine::Color::White());
    for (auto* t : {cell->title.Get(), cell->desc.Get()})
        t->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    auto* button = card.AddComponent<engine::UIButton>();
    // The click handler keeps a Handle and tests it on each click, so it does nothing once the
    // cell is gone.
    engine::Handle<CellView> self = cell;
    button->OnClick().Add([self] {
        if (CellView* c = self.Get()) c->OnSelected();
    });
    cell->button = button;
    return cell;
}

void CellView::SetData(std::shared_ptr<Data> data, SelectedDelegate onSelected) {
    // Stored before the null check: a null record still replaces the handler, but leaves the
    // index, texts and colours as they were.
    selected = std::move(onSelected);
    if (!data) return;
    SetDataIndex(data->Id);
    if (auto* t = title.Get()) {
        t->SetText(data->Name);
        t->SetColor(data->colorUI);
    }
    if (auto* t = desc.Get()) {
        t->SetText(data->isCompleted ? kCompleted : kNotCompleted);
        t->SetColor(Algorithms::Alpha(data->colorUI, 0.8f));
    }
    if (auto* i = pointerImage.Get()) i->SetColor(data->timeLineColor);
    // The icons lie on a badge painted in the status colour, so they take the interface colour to
    // stand out from it.
    for (auto* icon : {completed.Get(), notCompleted.Get()})
        if (icon) icon->SetColor(data->colorBackgroundInterface);
    UIBuilder::SetShown(completed ? &completed->gameObject() : nullptr, data->isCompleted);
    UIBuilder::SetShown(notCompleted ? &notCompleted->gameObject() : nullptr, !data->isCompleted);
    const engine::Color status = data->isCompleted ? data->colorCompleted : data->colorNotCompleted;
    if (auto* i = backgroundImage.Get()) i->SetColor(Algorithms::Alpha(status, kCardAlpha));
    if (auto* i = completeBackground.Get()) i->SetColor(Algorithms::Alpha(status, kBadgeAlpha));
    // Showing the same record again repaints the cell but keeps its subscription. For another
    // record the old subscription ends before the new one takes its place.
    if (data != _data) {
        subscription_.Disconnect();
        _data = data;
        // A level cell looks the same whether its level is the selected one or not.
        subscription_ = data->selectedChanged.Add([](bool) {});
    }
}

void CellView::OnSelected() {
    if (selected) selected(this);
}

// Clearing _data matters as much as disconnecting. SetData subscribes only when the record differs
// from _data, so a cell that kept it would later show the same record without listening.
void CellView::OnRecycled() {
    subscription_.Disconnect();
    _data.reset();
}

void CellView::OnDestroy() {
    subscription_.Disconnect();
    _data.reset();
}

}  // namespace ProjectNembra::LevelLists::BodyList
