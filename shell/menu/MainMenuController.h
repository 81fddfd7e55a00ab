#pragma once
// The main menu's controller: the settings panel (sound, vibration, colour mode) with its
// pending values, labels and icons, what a saved change regenerates, the share button (a
// screenshot "Screenshot.png" in the cache folder with a text, through the share sheet),
// the gift bar and the gift view, and the menu's screen views. Nothing is stored until
// Save; Discard drops the pending values.
//
// The main-scene controller sits above the shell, so the scene hands in what the menu
// calls on it: generateScene (GameManager.GenerateScene), shining (GameManager.Shining),
// refreshGift (GameManager.RefreshGift) and styleType (the kind of a style's catalogue
// entry, GameManager.Get). Any may be empty: then a save stores the values and regenerates
// nothing, and an empty styleType means there is no game manager.
//
// The gift candidates, AvaibleSkins, are catalogue entries (StylePath) held here in memory
// and never stored: the store below the themes cannot hold style entries, and the menu is
// the one reader. GameManager::RefreshGift empties them at every refresh and nothing in the
// game fills them, so the gift bar stays hidden and the gift view (a full bar opens it: a
// style on offer for a rewarded video) never opens in play. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ColorMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "services/ads/AdEvent.h"
#include "themes/styles/OrbitType.h"
#include "themes/styles/StylePath.h"

namespace engine {
class Object;
class PostEffects;
class Sprite;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class SceneStyle;

class MainMenuController : public engine::Component {
public:
    static constexpr const char* kSettingsAnim = "SettingsAnim";
    static constexpr const char* kGiftAnim = "GiftAnim";
    static constexpr float kCloseDelay = 0.075f;
    static constexpr float kRateDelay = 0.5f;
    // An ad error message is cut to this many characters for analytics.
    static constexpr std::size_t kMaxErrorMessageLength = 99;

    static inline engine::Handle<MainMenuController> Instance;
    // The gift candidates (see above).
    static inline std::vector<StylePath> AvaibleSkins;

    engine::Handle<engine::Object> settingsPanel;
    engine::Handle<engine::Object> giftContent;
    engine::Handle<engine::PostEffects> imageEffect;
    engine::Handle<engine::Object> GiftCanvas;
    engine::Handle<engine::Object> GiftBar;
    engine::Handle<engine::UIText> GiftBarText;
    engine::Handle<engine::UIImage> GiftBarSlider;
    std::shared_ptr<const ColorPalette> colorPalette;
    engine::Handle<engine::UIImage> giftIcon, shadowBg, closeIcon, playIcon, skinIcon;
    engine::Handle<engine::UIText> skinDemoText, titleText, descText, buttonText, skinDescText;
    engine::Handle<engine::UIImage> iconBg, iconDescBg, closeBg, bgBack, bgFront, buttonTextBgFront, buttonTextBgBack,
        buttonIconBgFront, buttonIconBgBack;

    engine::Handle<engine::UIImage> Sound;
    engine::Handle<engine::UIText> _Sound;
    std::shared_ptr<engine::Sprite> soundEnabled, soundDisabled;
    engine::Handle<engine::UIImage> Vibrate;
    engine::Handle<engine::UIText> _Vibrate;
    std::shared_ptr<engine::Sprite> vibrateEnabled, vibrateDisabled;
    engine::Handle<engine::UIImage> Style;
    engine::Handle<engine::UIText> _Style;
    std::shared_ptr<engine::Sprite> darkMode, lightMode, autoMode, randomMode;

    bool _HasSoundEffect = true;
    bool _CanVibrate = true;
    ColorMode _ScreenColorMode = ColorMode::Dark;

    // GameManager.GenerateScene(colorsChanged, styleChanged, vibrateChanged, soundChanged,
    // fromSettings) and GameManager.Shining(block); empty without a game manager.
    std::function<void(bool, bool, bool, bool, bool)> generateScene;
    std::function<void(bool)> shining;
    std::function<void()> refreshGift;
    std::function<OrbitType(int)> styleType;

    bool colorsChanged = false;
    bool vibrateChanged = false;
    bool soundChanged = false;
    // The style on offer in the gift view.
    std::shared_ptr<const SceneStyle> _gift;

    void ShowSettings();
    void ChangeSound();
    void ChangeVibrate();
    void ChangeStyle();
    void HideSettings();
    void SaveAndHideSettings();
    void ShareButtonClick();
    // Shows the gift bar while there are candidates (x(true) and the gift view at 100 % or
    // more, else x(false)); hides it and answers x(false) when there are none.
    void GiftBarUIUpdate(std::function<void(bool)> x = {});
    void UpdateGiftUIColors();
    void ShowGiftUI();
    void WatchVideoToEarnGift();
    void OnRewarded(bool success);
    void HideGiftUI();

    // The labels of the settings.
    static const char* SoundLabel(bool on) { return on ? "ENABLED" : "DISABLED"; }
    static const char* ModeLabel(ColorMode mode);
    // The share subject for a score.
    static std::string ShareSubject(int maxScore);

    bool SettingsOpen() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetupDefaults();
    void ShowLabels(bool sound, bool vibrate, ColorMode mode);
    void TakeScreenshotAndShare();
    void ClosePanel();
    void OnVideoEvent(AdEvent event, const AdErrorRecord& error);

    bool openingGift_ = false;
};

}  // namespace ProjectNembra
