#pragma once
// The main menu's controller: the settings panel (sound, vibration, colour mode) with its
// pending values, labels and icons, what a saved change regenerates, the share button (a
// screenshot "Screenshot.png" in the cache folder with a text, through the share sheet),
// the gift bar, and the menu's screen views. Nothing is stored until Save; Discard drops
// the pending values.
//
// The main-scene controller sits above the shell, so the scene hands in what the menu
// calls on it: generateScene (GameManager.GenerateScene) and shining
// (GameManager.Shining). Either may be empty: then a save stores the values and
// regenerates nothing. The gift view never opens while the gift candidates are empty,
// which they always are; its view is not built. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "core/records/ColorMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class PostEffects;
class Sprite;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class MainMenuController : public engine::Component {
public:
    static constexpr const char* kSettingsAnim = "SettingsAnim";
    static constexpr float kCloseDelay = 0.075f;

    static inline engine::Handle<MainMenuController> Instance;

    engine::Handle<engine::Object> settingsPanel;
    engine::Handle<engine::PostEffects> imageEffect;
    engine::Handle<engine::Object> GiftBar;
    engine::Handle<engine::UIText> GiftBarText;
    engine::Handle<engine::UIImage> GiftBarSlider;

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

    bool colorsChanged = false;
    bool vibrateChanged = false;
    bool soundChanged = false;

    void ShowSettings();
    void ChangeSound();
    void ChangeVibrate();
    void ChangeStyle();
    void HideSettings();
    void SaveAndHideSettings();
    void ShareButtonClick();
    void GiftBarUIUpdate(std::function<void(bool)> x = {});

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
};

}  // namespace ProjectNembra
