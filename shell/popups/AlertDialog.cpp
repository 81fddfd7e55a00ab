/*
 * Drives a modal dialog whose objects are reused from one message to the next. Build wires the
 * parts and leaves them hidden, Show fills in icon, texts and button handlers before the player
 * can answer, and Hide takes the dialog off screen again. Both share isVisible: Show does nothing
 * while it is true, Hide does nothing while it is false. A button press runs just the handler that
 * was passed to Show, so closing is up to that handler.
 */
#include "shell/popups/AlertDialog.h"

#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/popups/Interface.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

namespace {

// An empty handle is skipped, here and in the two helpers below, so a dialog with some parts unset
// still shows the rest.
void ShowObject(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
void ShowImage(const engine::Handle<engine::UIImage>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
void SetText(const engine::Handle<engine::UIText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void AlertDialog::Awake() { Interface::Alert = this; }

void AlertDialog::Show(AlertType alertType, const std::string& title, const std::string& desc,
                       const std::string& okText, std::function<void()> okClicked, const std::string& cancelText,
                       std::function<void()> cancelClicked) {
    // The dropped call's handlers are discarded with it and nothing is returned, so a caller that
    // must know checks isVisible first.
    if (isVisible) return;

    // Hide leaves the icons as they are, so all three are set on each Show: for Gift the
    // comparisons give off, on, off.
    ShowImage(alertImage, alertType == AlertType::Notification);
    ShowImage(giftImage, alertType == AlertType::Gift);
    ShowImage(errorImage, alertType == AlertType::Error);

    ShowObject(_canvas, true);
    isVisible = true;
    ShowObject(root, true);

    // Handlers are added further down, not replaced, so a leftover one would run together with the
    // new one.
    if (_ok) _ok->OnClick().Clear();
    if (_cancel) _cancel->OnClick().Clear();

    if (_cancel) {
        if (cancelText.empty()) {
            _cancel->gameObject().SetActive(false);
        } else {
            // An earlier Show without a cancel text may have left the button off, so it is turned
            // on explicitly. With a text but no cancelClicked it appears without a handler, and
            // pressing it leaves the dialog open.
            _cancel->gameObject().SetActive(true);
            SetText(_cancelText, cancelText);
            if (cancelClicked) _cancel->OnClick().Add(std::move(cancelClicked));
        }
    }
    if (_ok && okClicked) _ok->OnClick().Add(std::move(okClicked));

    SetText(_title, title);
    SetText(_desc, desc);
    // The description never renders larger than the title.
    if (_title && _desc) _desc->SetFontSizeMax(_title->FontSize());
    SetText(_okText, okText);
}

// Once isVisible is false a new Show is accepted, so a handler that opens a follow-up message must
// call Hide first; in the other order the Show is dropped.
void AlertDialog::Hide() {
    if (!isVisible) return;
    ShowObject(_canvas, false);
    isVisible = false;
    if (_ok) _ok->OnClick().Clear();
    if (_cancel) _cancel->OnClick().Clear();
    ShowObject(root, false);
    SetText(_title, "");
    SetText(_desc, "");
}

AlertDialog* AlertDialog::Build(const ColorPalette* palette, engine::Scene* scene) {
    const ColorPalette& p = UIBuilder::PaletteOr(palette);
    const engine::Color card = p.backgroundToColor.WithAlpha(1);
    const engine::Color ink = p.UIColor.WithAlpha(1);
    const engine::Color accent = p.SuccessColor.WithAlpha(1);

    engine::Object* holder = UIBuilder::Holder("AlertDialog", scene);
    auto* canvas = UIBuilder::Canvas(*holder, "AlertCanvas", 300);
    engine::Object& c = canvas->gameObject();

    engine::Object* rootObject = UIBuilder::Stretched(c, "Root");
    // The dim layer takes every touch, so nothing behind the dialog can be pressed.
    UIBuilder::Stretched(*rootObject, "Dim")->AddComponent<engine::UIImage>()->SetColor({0, 0, 0, 0.6f});
    engine::Object& panel =
        UIBuilder::Image(*rootObject, "Card", {0, 0}, {900, 860}, card, UIBuilder::RoundedSprite({900, 860}, 60))
            ->gameObject();

    // The three icons share one spot on the card and rely on Show to leave a single one active.
    auto* alertIcon = UIBuilder::Image(panel, "AlertIcon", {0, 300}, {160, 160}, p.WarningColor.WithAlpha(1),
                                       engine::Sprite::Circle(64));
    auto* giftIcon = UIBuilder::Image(panel, "GiftIcon", {0, 300}, {160, 160}, p.SuccessColor.WithAlpha(1),
                                      engine::Sprite::Diamond(64, 64));
    auto* errorIcon = UIBuilder::Image(panel, "ErrorIcon", {0, 300}, {160, 160}, p.ErrorColor.WithAlpha(1),
                                       engine::Sprite::Ring(64, 12));

    auto* title = UIBuilder::Text(panel, "Title", {0, 150}, {800, 110}, "", 64, ink, true);
    auto* desc = UIBuilder::Text(panel, "Description", {0, -30}, {780, 240}, "", 44, ink);
    desc->SetWordWrapping(true);

    auto ok = UIBuilder::Button(panel, "OkButton", {0, -230}, {600, 130}, accent, "", 52, card);
    auto cancel = UIBuilder::Button(panel, "CancelButton", {0, -370}, {600, 100}, ink.WithAlpha(0.15f), "", 42, ink);

    auto* dialog = holder->AddComponent<AlertDialog>();
    dialog->_canvas = &c;
    dialog->root = rootObject;
    dialog->_title = title;
    dialog->_desc = desc;
    dialog->_okText = ok.label;
    dialog->_cancelText = cancel.label;
    dialog->alertImage = alertIcon;
    dialog->giftImage = giftIcon;
    dialog->errorImage = errorIcon;
    dialog->_ok = ok.button;
    dialog->_cancel = cancel.button;

    // Root and canvas go off before the holder goes on, so waking the dialog does not flash an
    // empty card.
    rootObject->SetActive(false);
    c.SetActive(false);
    holder->SetActive(true);
    return dialog;
}

}  // namespace ProjectNembra
