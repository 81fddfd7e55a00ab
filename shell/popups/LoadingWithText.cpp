/*
 * Shows a wait card with a title and a description until Hide is called or its timer runs out.
 * Show turns the objects on, writes the texts and arms the timer, whose callback goes through the
 * same Hide as a caller does. isVisible guards both, so a second Show or a second Hide has no
 * effect.
 */
#include "shell/popups/LoadingWithText.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/popups/Interface.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

void LoadingWithText::Awake() { Interface::PopUp = this; }

void LoadingWithText::Show(const std::string& title, const std::string& desc) {
    // To change the texts of an open pop-up a caller has to call Hide and then Show, which also
    // starts a new time-out.
    if (isVisible) return;
    if (_canvas) _canvas->SetActive(true);
    isVisible = true;
    if (root) root->SetActive(true);
    if (_title) _title->SetText(title);
    if (_desc) _desc->SetText(desc);
    if (delay.IsActive()) delay.Kill();
    // The timer can outlast the reason for it, so it reaches the pop-up through a handle that
    // tests empty once the pop-up is destroyed.
    engine::Handle<LoadingWithText> self(this);
    delay = engine::Tween::DelayedCall(kAutoHideSeconds, [self] {
                if (self) self->Hide();
            }).SetLink(gameObject().Watch());
}

void LoadingWithText::Hide() {
    if (!isVisible) return;
    if (_canvas) _canvas->SetActive(false);
    isVisible = false;
    if (root) root->SetActive(false);
    if (_title) _title->SetText("");
    if (_desc) _desc->SetText("");
    // Stopping the timer here keeps an early Hide from affecting the next showing, which gets its
    // full 4 s.
    if (delay.IsActive()) delay.Kill();
}

LoadingWithText* LoadingWithText::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    const engine::Color ink = p.UIColor.WithAlpha(1);
    engine::Object* holder = UIBuilder::Holder("LoadingWithText", scene);
    auto* canvas = UIBuilder::Canvas(*holder, "WaitCanvas", 260);
    engine::Object& c = canvas->gameObject();

    engine::Object* rootObject = UIBuilder::Stretched(c, "Root");
    UIBuilder::Stretched(*rootObject, "Dim")->AddComponent<engine::UIImage>()->SetColor({0, 0, 0, 0.6f});
    engine::Object& card = UIBuilder::Image(*rootObject, "Card", {0, 0}, {840, 420}, p.backgroundToColor.WithAlpha(1),
                                            UIBuilder::RoundedSprite({840, 420}, 60))
                               ->gameObject();
    auto* title = UIBuilder::Text(card, "Title", {0, 80}, {760, 110}, "", 64, ink, true);
    auto* desc = UIBuilder::Text(card, "Description", {0, -60}, {760, 160}, "", 44, ink);
    desc->SetWordWrapping(true);

    auto* popUp = holder->AddComponent<LoadingWithText>();
    popUp->_canvas = &c;
    popUp->root = rootObject;
    popUp->_title = title;
    popUp->_desc = desc;

    // The handles are set and the inner objects are off before the holder is activated, so the
    // pop-up wakes complete but unseen until Show.
    rootObject->SetActive(false);
    c.SetActive(false);
    holder->SetActive(true);
    return popUp;
}

}  // namespace ProjectNembra
