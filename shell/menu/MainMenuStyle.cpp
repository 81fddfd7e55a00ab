/*
 * Spreads one palette over the menu in a single pass. UpdateColors takes the active palette, hands
 * it to the screen controllers the scene has set, and then paints block by block through small
 * helpers that end in Paint. The camera effect and the fade sprite are set directly, since they
 * are not UI graphics. The extras come last. Between passes the class keeps the background light
 * and the last button back colour for others to read, and the loaded LUT image so that it is not
 * read again.
 */
#include "shell/menu/MainMenuStyle.h"

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIGraphic.h"
#include "engine/video/Image.h"
#include "engine/video/PostEffects.h"
#include "engine/video/SpriteRenderer.h"
#include "shell/levels/LevelListController.h"
#include "shell/market/MarketController.h"
#include "shell/menu/MainMenuController.h"
#include "shell/oldviews/GameOverUI.h"
#include "shell/oldviews/ScoreViewUI.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;

namespace {

// A handle that yields null is skipped, so callers can name each role without checking which
// elements the scene has.
void Paint(const MainMenuStyle::Graphic& g, engine::Color c) {
    if (engine::UIGraphic* graphic = g.Get()) graphic->SetColor(c);
}

}  // namespace

// A null graphic is dropped here and gets no entry. Adding only records: the colour appears at the
// next UpdateColors. A graphic added twice has two entries, and the later one wins because the
// list is painted in order.
void MainMenuStyle::AddExtra(engine::UIGraphic* graphic, Role role, float alpha) {
    if (graphic) extras.push_back({graphic, role, alpha});
}

void MainMenuStyle::UpdateFirst() {
    if (MainMenuStyle* style = engine::Object::FindObjectOfType<MainMenuStyle>(true)) style->UpdateColors();
}

void MainMenuStyle::UpdateColors() {
    // This shared copy keeps the palette alive for the whole pass. The reference p below depends
    // on it, even if a controller called on the way were to change Gaming::colorPalette.
    const std::shared_ptr<const ColorPalette> palette = Gaming::colorPalette;
    if (!palette) return;
    const ColorPalette& p = *palette;
    // 1. The background light.
    backgroundLightColor_ = p.backgroundFromColor;
    // Only stored here; the scene reads it through BackgroundLightRange. A dark palette gives 65,
    // a light one 150.
    backgroundLightRange_ = p.IsDark ? kDarkLightRange : kLightLightRange;
    // 2.
    Paint(levelText, Algorithms::Alpha(p.UIColor, 1));
    // 3. The screen controllers recolour their own views.
    if (LevelListController* list = levelListController.Get()) {
        list->colorPalette = palette;
        list->SetupColors();
    }
    if (GameOverUI* lose = gameOverUI.Get()) {
        // The assignment has to come before the call: GameOverUI::UpdateColors reads its own
        // colorPalette and returns without painting when that is empty. The view also becomes a
        // co-owner, so the palette outlives this pass there.
        lose->colorPalette = palette;
        lose->UpdateColors();
    }
    if (ScoreViewUI* score = scoreViewUI.Get()) {
        score->colorPalette = palette;
        score->UpdateColors();
    }
    if (MarketController* market = marketController.Get()) {
        market->colorPalette = palette;
        market->UpdateColors();
    }
    if (MainMenuController* menu = mainMenuController.Get()) {
        menu->colorPalette = palette;
        menu->UpdateGiftUIColors();
    }
    // 4.
    LogoAndGiftBar(p);
    // 5. Buttons: market, play, the level label, settings, share.
    SetColor(MarketBackgroundFront, MarketBackgroundBack, MarketIcon, kButtonBackAlpha, p);
    SetColor(PlayBackgroundFront, PlayBackgroundBack, PlayIcon, kButtonBackAlpha, p);
    SetColor(levelTextBackgroundFront, levelTextBackgroundBack, levelTextText, kButtonBackAlpha, p);
    SetColor(SettingsBackgroundFront, SettingsBackgroundBack, SettingsIcon, kButtonBackAlpha, p);
    SetColor(ShareBackgroundFront, ShareBackgroundBack, ShareIcon, kButtonBackAlpha, p);
    // 6. The settings pop-up's frame.
    Paint(PopUpBorder, p.backgroundToColor);
    Paint(PopUpMain, p.backgroundFromColor);
    Paint(PopUpTitle, p.backgroundToColor);
    Paint(PopUpText, p.UIColor);
    // 7. Its rows.
    SetColor(SoundLabelText, SoundBackgroundFront, SoundBackgroundBack, SoundStatusText, SoundStatusIcon, p);
    SetColor(VibrateLabelText, VibrateBackgroundFront, VibrateBackgroundBack, VibrateStatusText, VibrateStatusIcon, p);
    SetColor(StyleLabelText, StyleBackgroundFront, StyleBackgroundBack, StyleStatusText, StyleStatusIcon, p);
    // 8. Its OK and cancel buttons.
    SetColor(PopUpOkButtonBackgroundFront, PopUpOkButtonBackgroundBack, PopUpOkButtonIcon, kButtonBackAlpha, p);
    SetColor(PopUpCancelButtonBackgroundFront, PopUpCancelButtonBackgroundBack, PopUpCancelButtonIcon, kButtonBackAlpha,
             p);
    // 9. The lives badge.
    Paint(livesBackgroundFront, p.backgroundToColor);
    Paint(livesBackgroundBack, Algorithms::Alpha(p.backgroundToColor, kButtonBackAlpha));
    Paint(livesText, p.UIColor);
    // 10.
    SetCamera(cameraEffect.Get(), p);
    // 11. The fade view.
    if (engine::Object* fade = Gaming::fadeView.Get())
        if (auto* sprite = fade->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(p.backgroundToColor);
    // 12 - 16.
    AdOffer(p);
    SetupLoadingIndicator(p);
    SetupLoadingWithText(p);
    SetupAlertDialog(p);
    SetupSocials(p);
    // The menu's own elements outside the named roles.
    for (const Extra& e : extras) {
        // Ink needs no branch, because UIColor is the starting value that the other roles replace.
        engine::Color c = p.UIColor;
        if (e.role == Role::Backdrop) c = p.backgroundFromColor;
        else if (e.role == Role::BackdropTo) c = p.backgroundToColor;
        else if (e.role == Role::Error) c = p.ErrorColor;
        // Extras are painted after the named roles, so a graphic that has both ends up with its
        // extra's colour. An Error entry with alpha 0.5 gets ErrorColor at 0.5.
        Paint(e.graphic, Algorithms::Alpha(c, e.alpha));
    }
}

void MainMenuStyle::LogoAndGiftBar(const ColorPalette& p) {
    Paint(GiftPercentageText, p.backgroundToColor);
    Paint(GiftBarImage, p.backgroundToColor);
    Paint(GiftBarFillImage, p.UIColor);
    Paint(GiftIconBackgroundImage, p.backgroundToColor);
    Paint(GiftIcon, p.UIColor);
    Paint(Logo, p.UIColor);
    // The list holds addresses, so the handles themselves are not copied into it.
    for (const Graphic* g : {&attemptLabel, &attemptVal, &levelLabel, &levelVal, &highScoreVal}) Paint(*g, p.UIColor);
    Paint(gameOverText, p.ErrorColor);
    Paint(currentScoreText, p.UIColor);
    for (const Graphic* g : {&pointerAttempt, &pointerLevel, &highScoreIcon}) Paint(*g, p.UIColor);
}

// Three-part form: one plate colour used twice, plain in front and with alpha a behind. The icon
// may just as well be a text, as for the level label, because Graphic refers to the common
// UIGraphic base.
void MainMenuStyle::SetColor(const Graphic& front, const Graphic& back, const Graphic& icon, float a,
                             const ColorPalette& p) {
    Paint(front, p.backgroundToColor);
    // Kept in a field because AlphaDark() returns it. Each call overwrites it, but within one pass
    // the callers use the same palette and 0.2, so the result does not depend on which button came
    // last.
    alphaDark = Algorithms::Alpha(p.backgroundToColor, a);
    Paint(back, alphaDark);
    Paint(icon, p.UIColor);
}

// Row form, chosen by the number of arguments. It starts with the label where the three-part form
// starts with the front plate, and since the parameters share one type, a swapped pair still
// compiles and merely paints the wrong colours.
void MainMenuStyle::SetColor(const Graphic& label, const Graphic& front, const Graphic& back, const Graphic& status,
                             const Graphic& icon, const ColorPalette& p) {
    Paint(label, p.UIColor);
    Paint(status, p.UIColor);
    Paint(front, p.backgroundToColor);
    alphaDark = Algorithms::Alpha(p.backgroundToColor, kButtonBackAlpha);
    Paint(back, alphaDark);
    Paint(icon, p.UIColor);
}

void MainMenuStyle::SetCamera(engine::PostEffects* effect, const ColorPalette& p) {
    if (!effect) return;
    effect->SetBloom(p.Bloom);
    effect->SetBloomColor(p.BloomColor);
    effect->SetBloomAmount(p.BloomAmount);
    effect->SetBloomDiffuse(p.BloomDiffuse);
    effect->SetBloomThreshold(p.BloomThreshold);
    effect->SetBloomSoftness(p.BloomSoftness);
    effect->SetLut(p.LUT);
    effect->SetLutAmount(p.LutAmount);
    // The image is loaded only when the path differs from the last one, so repainting with the
    // same palette reads no file. An empty path drops the image. On the first pass an empty path
    // already matches the empty lutPath_, and lut_ is still null.
    if (p.SourceLut != lutPath_) {
        lutPath_ = p.SourceLut;
        lut_ = lutPath_.empty() ? nullptr : engine::Image::Load(engine::Paths::ContentPath() / lutPath_);
    }
    // Given on each pass and not just after a load, so that an effect bound later receives the
    // cached image too.
    effect->SetSourceLut(lut_);
    // Each pass leaves the effect unblurred, so a blur that has to outlast a repaint must be set
    // again afterwards.
    effect->SetBlurAmount(0);
}

void MainMenuStyle::AdOffer(const ColorPalette& p) {
    Paint(offerLivesImage, p.ErrorColor);
    Paint(offerTitleText, p.ErrorColor);
    Paint(offerCancelText, p.UIColor);
    Paint(offerDescText, p.UIColor);
    for (const Graphic* g : {&offerOkText, &offer3xImage, &offerCancelBgFront, &offerCancelBgBack})
        Paint(*g, p.ContrastColor);
    Paint(offerBgBack, p.backgroundFromColor);
    Paint(offerBgFront, p.backgroundToColor);
    // The tint is twice as strong on a dark palette: 0.25 against 0.125.
    Paint(offerBgImage, Algorithms::Alpha(p.backgroundToColor, p.IsDark ? 0.25f : 0.125f));
    Paint(offerOkBgFront, p.SuccessColor);
    Paint(offerOkBgBack, p.SuccessColor);
}

void MainMenuStyle::SetupLoadingIndicator(const ColorPalette& p) {
    Paint(loadingIndicatorMain, p.IsDark ? p.UIColor : p.backgroundToColor);
    Paint(loadingIndicatorBorder, Algorithms::Alpha(p.ErrorColor, 0.35f));
    Paint(loadingIndicatorIndiImg, p.ErrorColor);
}

void MainMenuStyle::SetupLoadingWithText(const ColorPalette& p) {
    Paint(loadingWithTextMain, p.IsDark ? p.UIColor : p.backgroundToColor);
    Paint(loadingWithTextBorder, Algorithms::Alpha(p.ErrorColor, 0.35f));
    Paint(loadingWithTextIndiImg, p.ErrorColor);
    // On a dark palette the main element above is already in UIColor, and a title in UIColor would
    // vanish against it, so ContrastColor takes over. On a light palette the main element is
    // backgroundToColor and the title can be UIColor.
    const engine::Color title = p.IsDark ? p.ContrastColor : p.UIColor;
    Paint(loadingWithTextTitle, title);
    Paint(loadingWithTextDesc, Algorithms::Alpha(title, 0.8f));
}

void MainMenuStyle::SetupAlertDialog(const ColorPalette& p) {
    const bool dark = p.IsDark;
    // The OK text shares the dialog's main colour because the OK button below takes the opposite
    // one: UIColor on backgroundFromColor when dark, backgroundToColor on ErrorColor when light.
    // Changing one of the two loops means checking the other.
    for (const Graphic* g : {&alertDialogMain, &alertDialogOkText, &alertDialogGift})
        Paint(*g, dark ? p.UIColor : p.backgroundToColor);
    Paint(alertDialogBorder, Algorithms::Alpha(p.ErrorColor, 0.35f));
    for (const Graphic* g :
         {&alertDialogError, &alertDialogBell, &alertDialogOkButton, &alertDialogCancelButton, &alertDialogCancelText})
        Paint(*g, dark ? p.backgroundFromColor : p.ErrorColor);
    Paint(alertDialogTitle, dark ? p.ContrastColor : p.UIColor);
    Paint(alertDialogDesc, Algorithms::Alpha(dark ? p.ContrastColor : p.UIColor, 0.8f));
}

void MainMenuStyle::SetupSocials(const ColorPalette& p) {
    for (const Graphic* g : {&facebook, &twitter, &youtube, &instagram}) Paint(*g, p.UIColor);
}

}  // namespace ProjectNembra
