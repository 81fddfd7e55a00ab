/*
 * Sorts the graphics of an already built menu into the colour roles of a new MainMenuStyle. Attach
 * first fills the named fields, partly from the pointers in Elements and partly by looking up
 * object names under the menu canvas, the settings canvas and the pop-ups' roots. It then collects
 * the menu's and settings' named graphics in a set and sweeps both canvases, adding the remaining
 * ones whose colour matches a role of the building palette. The sweep has to come last, because it
 * relies on that set to leave the named graphics alone.
 */
#include "play/scenes/MenuPaint.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/PostEffects.h"
#include "shell/levels/LevelListController.h"
#include "shell/market/MarketController.h"
#include "shell/menu/MainMenuController.h"
#include "shell/menu/MainMenuStyle.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

namespace {

// The first graphic named name under root (switched-off ones too), or null.
engine::UIGraphic* Named(engine::Object* root, const std::string& name) {
    // A missing canvas or pop-up root gives null, so the fields looked up under it stay empty and
    // Attach carries on.
    if (!root) return nullptr;
    // The search covers the whole subtree and stops at the first match, so a name needs to be
    // unique only under the root it is looked up from: "Track", "Card" and "Label" are each used
    // under several roots.
    for (engine::UIGraphic* g : root->GetComponentsInChildren<engine::UIGraphic>(true))
        if (g->gameObject().Name() == name) return g;
    return nullptr;
}

// The label of the button object named name under root.
engine::UIGraphic* LabelOf(engine::Object* root, const std::string& name) {
    // Two steps, since "Label" alone does not tell the buttons apart: the button's own graphic is
    // found by name, then the label below it. A button object without a graphic of its own gives
    // null even if it has a label.
    engine::UIGraphic* plate = Named(root, name);
    return plate ? Named(&plate->gameObject(), "Label") : nullptr;
}

}  // namespace

// Has to run after the elements are built and while they still wear the colours of p: the sweep at
// the end recognises roles by comparing current colours with that palette. The names looked up
// must match those the builders gave, as a renamed object leaves its field null without any error.
MainMenuStyle* MenuPaint::Attach(engine::Object& menu, const Elements& e, const ColorPalette& p) {
    auto* s = menu.AddComponent<MainMenuStyle>();
    s->cameraEffect = e.cameraEffect;
    s->mainMenuController = e.controller;
    s->levelListController = e.levelList;
    s->marketController = e.market;
    s->levelText = e.levelText;
    s->PlayBackgroundFront = e.play.image;
    s->PlayIcon = e.play.label;
    s->SettingsBackgroundFront = e.settings.image;
    s->SettingsIcon = e.settings.label;
    s->ShareBackgroundFront = e.share.image;
    s->ShareIcon = e.share.label;
    s->MarketBackgroundFront = e.marketButton.image;
    s->MarketIcon = e.marketButton.label;
    // The level list's button is the market's twin and takes the same colours.
    if (e.levels.image) s->AddExtra(e.levels.image, MainMenuStyle::Role::BackdropTo, p.backgroundToColor.a);
    // Uses the palette's ink alpha, whereas the extras found by the sweep keep the alpha they
    // currently have.
    if (e.levels.label) s->AddExtra(e.levels.label, MainMenuStyle::Role::Ink, p.UIColor.a);
    s->levelLabel = Named(e.menuCanvas, "LEVELCaption");
    s->levelVal = e.figures[0];
    s->highScoreVal = e.figures[1];
    s->livesText = e.figures[2];
    // Taken from the logo object directly, as it does not belong to the menu canvas and a search
    // there would not be the way to reach it.
    if (e.logo) s->Logo = e.logo->GetComponent<engine::UIGraphic>();
    s->GiftBarFillImage = e.giftFill;
    s->GiftPercentageText = e.giftText;
    s->GiftBarImage = Named(e.menuCanvas, "Track");
    s->facebook = LabelOf(e.menuCanvas, "FacebookLink");
    s->twitter = LabelOf(e.menuCanvas, "TwitterLink");
    s->youtube = LabelOf(e.menuCanvas, "YouTubeLink");
    s->instagram = LabelOf(e.menuCanvas, "InstagramLink");
    // The settings panel.
    s->PopUpMain = Named(e.settingsCanvas, "Plate");
    s->PopUpText = Named(e.settingsCanvas, "Title");
    s->SoundLabelText = Named(e.settingsCanvas, "SOUNDName");
    s->VibrateLabelText = Named(e.settingsCanvas, "VIBRATIONName");
    s->StyleLabelText = Named(e.settingsCanvas, "COLOURSName");
    // The three row arrays share one index order: 0 is sound, 1 vibration, 2 colours. Filling one
    // of them in another order would give a row the plate, label or icon colour of its neighbour.
    s->SoundBackgroundFront = e.rowPlates[0];
    s->VibrateBackgroundFront = e.rowPlates[1];
    s->StyleBackgroundFront = e.rowPlates[2];
    s->SoundStatusText = e.rowLabels[0];
    s->VibrateStatusText = e.rowLabels[1];
    s->StyleStatusText = e.rowLabels[2];
    s->SoundStatusIcon = e.rowIcons[0];
    s->VibrateStatusIcon = e.rowIcons[1];
    s->StyleStatusIcon = e.rowIcons[2];
    s->PopUpOkButtonBackgroundFront = e.save.image;
    s->PopUpOkButtonIcon = e.save.label;
    s->PopUpCancelButtonBackgroundFront = e.discard.image;
    s->PopUpCancelButtonIcon = e.discard.label;
    // The shared pop-ups.
    if (e.alert) {
        // Searching from the dialog's own root keeps names such as "Card" apart from those of the
        // wait pop-up.
        engine::Object* root = e.alert->root.Get();
        s->alertDialogMain = Named(root, "Card");
        s->alertDialogTitle = e.alert->_title.Get();
        s->alertDialogDesc = e.alert->_desc.Get();
        s->alertDialogOkText = e.alert->_okText.Get();
        s->alertDialogCancelText = e.alert->_cancelText.Get();
        s->alertDialogOkButton = Named(root, "OkButton");
        // The cancel button is a text button on a faint backing of the dialog's ink: its
        // label takes the cancel colour, the backing keeps its tint of the ink.
        if (engine::UIGraphic* backing = Named(root, "CancelButton"))
            s->AddExtra(backing, MainMenuStyle::Role::Ink, backing->GetColor().a);
        s->alertDialogGift = e.alert->giftImage.Get();
        s->alertDialogBell = e.alert->alertImage.Get();
        s->alertDialogError = e.alert->errorImage.Get();
    }
    if (e.spinner) {
        engine::Object* root = e.spinner->root.Get();
        // This "Track" belongs to the spinner; the gift bar's graphic of the same name was looked
        // up under the menu canvas.
        s->loadingIndicatorBorder = Named(root, "Track");
        s->loadingIndicatorIndiImg = Named(root, "Spinner");
    }
    if (e.wait) {
        engine::Object* root = e.wait->root.Get();
        s->loadingWithTextMain = Named(root, "Card");
        s->loadingWithTextTitle = e.wait->_title.Get();
        s->loadingWithTextDesc = e.wait->_desc.Get();
    }

    // Everything else of the menu and the settings panel keeps its role and alpha.
    std::set<const engine::UIGraphic*> named;
    // Fields that the sweep must skip. The pop-ups' fields are not listed, because the sweep walks
    // only the menu and settings canvases. A further field for a graphic on either canvas has to
    // be added here too, otherwise that graphic also becomes an extra when its colour matches a
    // role, and is then registered twice.
    for (const MainMenuStyle::Graphic* g : {&s->levelText,
                                            &s->PlayBackgroundFront,
                                            &s->PlayIcon,
                                            &s->SettingsBackgroundFront,
                                            &s->SettingsIcon,
                                            &s->ShareBackgroundFront,
                                            &s->ShareIcon,
                                            &s->MarketBackgroundFront,
                                            &s->MarketIcon,
                                            &s->levelLabel,
                                            &s->levelVal,
                                            &s->highScoreVal,
                                            &s->livesText,
                                            &s->GiftBarFillImage,
                                            &s->GiftPercentageText,
                                            &s->GiftBarImage,
                                            &s->facebook,
                                            &s->twitter,
                                            &s->youtube,
                                            &s->instagram,
                                            &s->PopUpMain,
                                            &s->PopUpText,
                                            &s->SoundLabelText,
                                            &s->VibrateLabelText,
                                            &s->StyleLabelText,
                                            &s->SoundBackgroundFront,
                                            &s->VibrateBackgroundFront,
                                            &s->StyleBackgroundFront,
                                            &s->SoundStatusText,
                                            &s->VibrateStatusText,
                                            &s->StyleStatusText,
                                            &s->SoundStatusIcon,
                                            &s->VibrateStatusIcon,
                                            &s->StyleStatusIcon,
                                            &s->PopUpOkButtonBackgroundFront,
                                            &s->PopUpOkButtonIcon,
                                            &s->PopUpCancelButtonBackgroundFront,
                                            &s->PopUpCancelButtonIcon})
        if (g->Get()) named.insert(g->Get());
    // The level list's button was named above, as the market's twin.
    if (e.levels.image) named.insert(e.levels.image);
    // Both parts already went in through AddExtra and have no field of their own, so the list
    // above does not cover them.
    if (e.levels.label) named.insert(e.levels.label);
    // Alpha is left out on purpose of matching a faint tint to its role: ink at alpha 0.25 still
    // counts as ink. The three channel differences are summed, so float rounding passes, while one
    // 8-bit step in a single channel (1/255, about 0.0039) is already a different colour.
    const auto same = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 1e-4f;
    };
    for (engine::Object* root : {e.menuCanvas, e.settingsCanvas}) {
        if (!root) continue;
        for (engine::UIGraphic* g : root->GetComponentsInChildren<engine::UIGraphic>(true)) {
            // Already painted through a field or an earlier extra.
            if (named.count(g)) continue;
            const engine::Color c = g->GetColor();
            // The first match wins, in the order ink, backdrop from, backdrop to, error. If a
            // palette uses one colour for two roles, say the same value for ink and error, the
            // graphic is filed as ink. A colour that matches none is not added, so a graphic with
            // a fixed colour of its own stays out of the style.
            if (same(c, p.UIColor)) s->AddExtra(g, MainMenuStyle::Role::Ink, c.a);
            else if (same(c, p.backgroundFromColor)) s->AddExtra(g, MainMenuStyle::Role::Backdrop, c.a);
            else if (same(c, p.backgroundToColor)) s->AddExtra(g, MainMenuStyle::Role::BackdropTo, c.a);
            else if (same(c, p.ErrorColor)) s->AddExtra(g, MainMenuStyle::Role::Error, c.a);
        }
    }
    // Attach itself makes no UpdateColors call; the elements still wear the colours they were
    // built with.
    return s;
}

}  // namespace ProjectNembra
