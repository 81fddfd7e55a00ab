#include "shell/menu/MainMenuController.h"

#include <filesystem>

#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/PostEffects.h"
#include "engine/video/VideoSystem.h"
#include "services/analytics/Analytics.h"
#include "shell/aftergame/AfterGameUI.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

const char* MainMenuController::ModeLabel(ColorMode mode) {
    switch (mode) {
        case ColorMode::Dark: return "DARK MODE";
        case ColorMode::Light: return "LIGHT MODE";
        case ColorMode::Random: return "MIX MODES";
        default: return "AUTO MODE";
    }
}

std::string MainMenuController::ShareSubject(int maxScore) {
    return "I have made " + std::to_string(maxScore) + " score. Can you pass me?";
}

void MainMenuController::Awake() {
    Instance = this;
    SetupDefaults();
}

void MainMenuController::Start() {
    if (AfterGameUI* view = Gaming::AfterGameView.Get()) view->ShowLogoUI();
}

void MainMenuController::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

bool MainMenuController::SettingsOpen() const {
    const auto* panel = settingsPanel.Get();
    return panel && panel->ActiveSelf();
}

void MainMenuController::ShowLabels(bool sound, bool vibrate, ColorMode mode) {
    if (auto* t = _Sound.Get()) t->SetText(SoundLabel(sound));
    if (auto* i = Sound.Get()) i->SetSprite(sound ? soundEnabled : soundDisabled);
    if (auto* t = _Vibrate.Get()) t->SetText(SoundLabel(vibrate));
    if (auto* i = Vibrate.Get()) i->SetSprite(vibrate ? vibrateEnabled : vibrateDisabled);
    if (auto* t = _Style.Get()) t->SetText(ModeLabel(mode));
    if (auto* i = Style.Get()) {
        switch (mode) {
            case ColorMode::Dark: i->SetSprite(darkMode); break;
            case ColorMode::Light: i->SetSprite(lightMode); break;
            case ColorMode::Random: i->SetSprite(randomMode); break;
            default: i->SetSprite(autoMode); break;
        }
    }
}

void MainMenuController::SetupDefaults() {
    ShowLabels(Database::HasSoundEffect(), Database::CanVibrate(), Database::ScreenColorMode());
}

void MainMenuController::ShowSettings() {
    if (shining) shining(true);
    Analytics::LogScreenView("Settings View", "Settings View");
    if (auto* fx = imageEffect.Get()) fx->SetBlur(true);
    if (auto* panel = settingsPanel.Get()) panel->SetActive(true);
    _CanVibrate = Database::CanVibrate();
    _HasSoundEffect = Database::HasSoundEffect();
    _ScreenColorMode = Database::ScreenColorMode();
    SetupDefaults();
    engine::Tween::Restart(kSettingsAnim, true);
    engine::Handle<engine::PostEffects> fx = imageEffect;
    if (fx.Get())
        engine::Tween::Float(0, 1, 0.3f, [fx](float v) {
            if (auto* e = fx.Get()) e->SetBlurAmount(v);
        }).SetLink(fx->Watch());
}

void MainMenuController::ChangeSound() {
    _HasSoundEffect = !_HasSoundEffect;
    ShowLabels(_HasSoundEffect, _CanVibrate, _ScreenColorMode);
}

void MainMenuController::ChangeVibrate() {
    _CanVibrate = !_CanVibrate;
    ShowLabels(_HasSoundEffect, _CanVibrate, _ScreenColorMode);
}

void MainMenuController::ChangeStyle() {
    _ScreenColorMode = ZelkoraAddOns::Algorithms::Next(_ScreenColorMode);
    ShowLabels(_HasSoundEffect, _CanVibrate, _ScreenColorMode);
}

void MainMenuController::ClosePanel() {
    if (auto* fx = imageEffect.Get()) fx->SetBlur(false);
    if (auto* panel = settingsPanel.Get()) panel->SetActive(false);
}

void MainMenuController::HideSettings() {
    engine::LifeWatch watch = Watch();
    engine::Tween::DelayedCall(kCloseDelay, [this, watch] {
        if (watch.expired()) return;
        if (shining) shining(false);
        ClosePanel();
    });
}

void MainMenuController::SaveAndHideSettings() {
    engine::LifeWatch watch = Watch();
    engine::Tween::DelayedCall(kCloseDelay, [this, watch] {
        if (!watch.expired()) ClosePanel();
    });
    vibrateChanged = _CanVibrate != Database::CanVibrate();
    soundChanged = _HasSoundEffect != Database::HasSoundEffect();
    colorsChanged = _ScreenColorMode != Database::ScreenColorMode();
    Database::SetCanVibrate(_CanVibrate);
    Database::SetHasSoundEffect(_HasSoundEffect);
    Database::SetScreenColorMode(_ScreenColorMode);
    if (generateScene) generateScene(colorsChanged, false, vibrateChanged, soundChanged, true);
}

void MainMenuController::ShareButtonClick() {
    // The frame on screen is finished at the end of this frame: capture it then.
    engine::LifeWatch watch = Watch();
    engine::Tween::DelayedCall(0, [this, watch] {
        if (!watch.expired()) TakeScreenshotAndShare();
    });
}

void MainMenuController::TakeScreenshotAndShare() {
    const std::filesystem::path file = engine::Paths::TemporaryCachePath() / "Screenshot.png";
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    engine::VideoSystem* video = engine::VideoSystem::Current();
    if (!video || !video->SaveScreenshot(file))
        engine::Log::Error("Share: the screenshot could not be saved to ", file.string());
    engine::ShareRequest request;
    request.file = file.string();
    request.subject = ShareSubject(Database::MaxScore());
    request.text = engine::Settings::GetString("links.store");
    engine::Services::Share().Share(request, [](engine::ShareResult result, const std::string& target) {
        const char* item = result == engine::ShareResult::Shared      ? "Shared"
                           : result == engine::ShareResult::NotShared ? "Not Shared"
                                                                      : "Unknown";
        Analytics::LogEvent(Analytics::EventShare, {{Analytics::ParameterContentType, std::string("Share Game")},
                                                    {Analytics::ParameterItemId, std::string(item)},
                                                    {Analytics::ParameterMethod, target}});
    });
}

void MainMenuController::GiftBarUIUpdate(std::function<void(bool)> x) {
    // The gift candidates are always empty in this game, so the bar stays hidden.
    if (auto* bar = GiftBar.Get()) bar->SetActive(false);
    if (x) x(false);
}

}  // namespace ProjectNembra
