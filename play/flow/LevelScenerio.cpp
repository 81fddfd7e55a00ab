#include "play/flow/LevelScenerio.h"

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

namespace {

// The banner sits above the world and the score bar, below the menus and pop-ups.
constexpr int kSortingOrder = 60;

// Takes the active palette's UI colour (the alpha is left to the fades) with a soft
// underlay of the opposite lightness, so the title reads over any background.
void Paint(engine::UIText& text) {
    if (!Gaming::colorPalette) return;
    const engine::Color ui = Gaming::colorPalette->UIColor;
    text.SetColor(ZelkoraAddOns::Algorithms::Alpha(ui, text.Alpha()));
    const engine::Color shade = ZelkoraAddOns::Algorithms::IsDark(ui) ? engine::Color::White() : engine::Color::Black();
    text.SetUnderlayColor(shade.WithAlpha(0.35f));
}

}  // namespace

void LevelScenerio::Awake() { Gaming::Scenerio = this; }

void LevelScenerio::Show(const std::string& s) {
    if (engine::Object* c = canvas.Get()) c->SetActive(true);
    engine::UIText* text = _Text.Get();
    if (!text) return;
    Paint(*text);
    text->SetAlpha(0);
    text->SetText(s);
    engine::tweens::Fade(*text, 1, kFadeSeconds);
}

void LevelScenerio::Hide() {
    const engine::Handle<engine::Object> c = canvas;
    engine::UIText* text = _Text.Get();
    if (!text) {
        if (engine::Object* o = c.Get()) o->SetActive(false);
        return;
    }
    // The fade is tied to the text; the completion only touches the canvas through its handle,
    // so a banner destroyed meanwhile is never reached.
    engine::tweens::Fade(*text, 0, kFadeSeconds).OnComplete([c] {
        if (engine::Object* o = c.Get()) o->SetActive(false);
    });
}

void LevelScenerio::Clear() {
    if (engine::UIText* text = _Text.Get()) text->SetText("");
}

LevelScenerio* LevelScenerio::Build(engine::Scene* scene) {
    // Built switched off, so the parts wake once they are wired.
    engine::Object* holder = engine::Object::Create("LevelBanner", scene);
    holder->SetActive(false);

    engine::Object* canvasObject = engine::Object::Create("BannerCanvas", holder->transform());
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::UICanvas>()->SetSortingOrder(kSortingOrder);
    canvasObject->SetActive(false);

    // A band across the upper part of the screen, between the score bar at the top and the
    // player, who is framed in the lower third during play.
    engine::Object* textObject = engine::Object::Create("BannerText", canvasObject->transform());
    textObject->AddComponent<engine::RectTransform>()->Place({0.5f, 1.0f}, {0, -440}, {960, 140});
    auto* text = textObject->AddComponent<engine::UIText>();
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    text->SetWordWrapping(true);
    text->SetFontSize(84);
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(44);
    text->SetFontSizeMax(84);
    text->SetLineSpacing(1.1f);
    text->SetColor(engine::Color::White().WithAlpha(0));
    text->SetUnderlayEnabled(true);
    text->SetUnderlayColor(engine::Color::Black().WithAlpha(0.35f));
    text->SetUnderlayOffset({0, -4});
    text->SetUnderlaySoftness(10);
    text->SetRaycastTarget(false);

    auto* banner = holder->AddComponent<LevelScenerio>();
    banner->canvas = canvasObject;
    banner->_Text = text;
    holder->SetActive(true);
    return banner;
}

}  // namespace ProjectNembra
