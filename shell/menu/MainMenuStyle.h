#pragma once
// Repaints the whole main menu from the active palette (Gaming::colorPalette): the level
// text, the buttons, the settings pop-up, the score block, the lives badge, the offer
// panel, the three shared pop-ups (spinner, titled wait pop-up, alert dialog), the social
// links, the camera's image effect and the fade view; and hands the palette to the screen
// controllers that recolour their own views (the level list panel, the older lose and
// score views, the style market, then the menu's gift view). The main-scene controller calls UpdateColors whenever a
// palette or style has been applied; every call repaints from scratch, so the last palette
// applied wins.
//
// Below, UI is the palette's UIColor, from / to its backgroundFrom / backgroundTo colours.
// Buttons are a front plate in to over a back in to at exactly 0.2 alpha, with their icon
// or label in UI; the settings pop-up's body is from, its frame and title bar to.
//
// The fields are the menu's elements; the scene sets the ones it has, and an element the
// scene does not have stays empty and is skipped. Elements that none of the named roles
// covers (cards, captions, shades) are listed in `extras` with the palette colour they take
// and the alpha they keep. Without an active palette UpdateColors does nothing. Main
// thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Image;
class Object;
class PostEffects;
class UIGraphic;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class GameOverUI;
class LevelListController;
class MainMenuController;
class MarketController;
class ScoreViewUI;

class MainMenuStyle : public engine::Component {
public:
    using Graphic = engine::Handle<engine::UIGraphic>;

    // Background light range on a dark and on a light palette.
    static constexpr float kDarkLightRange = 65;
    static constexpr float kLightLightRange = 150;
    static constexpr float kButtonBackAlpha = 0.2f;

    engine::Handle<engine::PostEffects> cameraEffect;
    engine::Handle<MainMenuController> mainMenuController;
    engine::Handle<LevelListController> levelListController;
    engine::Handle<GameOverUI> gameOverUI;
    engine::Handle<ScoreViewUI> scoreViewUI;
    engine::Handle<MarketController> marketController;

    Graphic GiftPercentageText, Logo, GiftBarImage, GiftBarFillImage, GiftIconBackgroundImage, GiftIcon;
    Graphic levelTextBackgroundFront, levelTextBackgroundBack, levelTextText;
    Graphic MarketBackgroundFront, MarketBackgroundBack, MarketIcon;
    Graphic PlayBackgroundFront, PlayBackgroundBack, PlayIcon;
    Graphic SettingsBackgroundFront, SettingsBackgroundBack, SettingsIcon;
    Graphic ShareBackgroundFront, ShareBackgroundBack, ShareIcon;
    Graphic PopUpBorder, PopUpMain, PopUpTitle, PopUpText;
    Graphic SoundLabelText, SoundBackgroundFront, SoundBackgroundBack, SoundStatusText, SoundStatusIcon;
    Graphic VibrateLabelText, VibrateBackgroundFront, VibrateBackgroundBack, VibrateStatusText, VibrateStatusIcon;
    Graphic StyleLabelText, StyleBackgroundFront, StyleBackgroundBack, StyleStatusText, StyleStatusIcon;
    Graphic PopUpOkButtonBackgroundFront, PopUpOkButtonBackgroundBack, PopUpOkButtonIcon;
    Graphic PopUpCancelButtonBackgroundFront, PopUpCancelButtonBackgroundBack, PopUpCancelButtonIcon;
    Graphic attemptLabel, attemptVal, levelLabel, levelVal, highScoreVal, gameOverText, currentScoreText;
    Graphic pointerAttempt, pointerLevel, highScoreIcon;
    Graphic livesBackgroundFront, livesBackgroundBack, livesText;
    Graphic offerTitleText, offerDescText, offerCancelText, offerOkText;
    Graphic offerBgImage, offer3xImage, offerLivesImage;
    Graphic offerBgBack, offerBgFront, offerCancelBgBack, offerCancelBgFront, offerOkBgBack, offerOkBgFront;
    Graphic loadingIndicatorBorder, loadingIndicatorMain, loadingIndicatorIndiImg;
    Graphic loadingWithTextBorder, loadingWithTextMain, loadingWithTextIndiImg;
    Graphic loadingWithTextTitle, loadingWithTextDesc;
    Graphic alertDialogBorder, alertDialogMain, alertDialogCancelButton, alertDialogOkButton;
    Graphic alertDialogTitle, alertDialogDesc, alertDialogCancelText, alertDialogOkText;
    Graphic alertDialogGift, alertDialogBell, alertDialogError;
    Graphic facebook, twitter, youtube, instagram;
    Graphic levelText;

    // What an element outside the named roles takes from the palette.
    enum class Role { Ink, Backdrop, BackdropTo, Error };
    struct Extra {
        Graphic graphic;
        Role role = Role::Ink;
        float alpha = 1;
    };
    std::vector<Extra> extras;
    void AddExtra(engine::UIGraphic* graphic, Role role, float alpha = 1);

    // The background light the scene may put over the menu's backdrop (colour and range).
    engine::Color BackgroundLightColor() const { return backgroundLightColor_; }
    float BackgroundLightRange() const { return backgroundLightRange_; }
    // The back colour last given to a button.
    engine::Color AlphaDark() const { return alphaDark; }

    void UpdateColors();
    // UpdateColors on the first MainMenuStyle of the loaded scenes; nothing when there is none.
    static void UpdateFirst();

private:
    void LogoAndGiftBar(const ColorPalette& p);
    void SetColor(const Graphic& front, const Graphic& back, const Graphic& icon, float a, const ColorPalette& p);
    void SetColor(const Graphic& label, const Graphic& front, const Graphic& back, const Graphic& status,
                  const Graphic& icon, const ColorPalette& p);
    void SetCamera(engine::PostEffects* postProcessingMain, const ColorPalette& p);
    void AdOffer(const ColorPalette& p);
    void SetupLoadingIndicator(const ColorPalette& p);
    void SetupLoadingWithText(const ColorPalette& p);
    void SetupAlertDialog(const ColorPalette& p);
    void SetupSocials(const ColorPalette& p);

    engine::Color alphaDark;
    engine::Color backgroundLightColor_;
    float backgroundLightRange_ = 0;
    std::string lutPath_;
    std::shared_ptr<engine::Image> lut_;
};

}  // namespace ProjectNembra
