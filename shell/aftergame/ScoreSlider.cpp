/*
 * Shows level progress as a bar that fills from the left and can be reached through
 * Gaming::ScoreView. Build makes the images and hands the bar to the component; after that
 * UpdateSlider moves the fill, and UpdateColors runs on the StyleSetted signal. Both do nothing
 * without an image.
 */
#include "shell/aftergame/ScoreSlider.h"

#include "core/helpers/M.h"
#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void ScoreSlider::Awake() {
    Gaming::ScoreView = this;
    Listen(Gaming::StyleSetted, [this] { UpdateColors(); });
    if (SliderImg) SliderImg->SetFillAmount(0);
}

void ScoreSlider::OnDestroy() {
    // Another bar may have registered since; the comparison keeps this one's end from clearing
    // that entry.
    if (Gaming::ScoreView == this) Gaming::ScoreView.Reset();
}

void ScoreSlider::UpdateSlider(float x) {
    // NaN (a path of length 0 upstream) shows an empty bar rather than nothing defined.
    if (x != x) x = 0;
    if (SliderImg) SliderImg->SetFillAmount(ZelkoraAddOns::M::Limit(x, 0, 1));
}

void ScoreSlider::UpdateColors() {
    // Without a palette the bar keeps the colour it has.
    if (!SliderImg || !Gaming::colorPalette) return;
    SliderImg->SetColor(Gaming::colorPalette->SuccessColor);
}

ScoreSlider* ScoreSlider::Build(engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(nullptr);
    engine::Object* holder = UIBuilder::Holder("ScoreSlider", scene);
    auto* canvas = UIBuilder::Canvas(*holder, "ScoreCanvas", 50);
    engine::Object& c = canvas->gameObject();

    const engine::Vec2 size{760, 28};
    const engine::Vec2 at{0, 880};
    auto* track =
        UIBuilder::Image(c, "Track", at, size, p.UIColor.WithAlpha(0.18f), UIBuilder::RoundedSprite(size, 14));
    track->SetRaycastTarget(false);
    auto* bar = UIBuilder::Image(c, "Bar", at, size, p.SuccessColor, UIBuilder::RoundedSprite(size, 14));
    bar->SetType(engine::UIImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::FillOrigin::Left);
    bar->SetRaycastTarget(false);

    auto* slider = holder->AddComponent<ScoreSlider>();
    slider->SliderImg = bar;
    // Awake empties the bar through SliderImg, so the handle is set before the holder is
    // activated.
    holder->SetActive(true);
    return slider;
}

}  // namespace ProjectNembra
