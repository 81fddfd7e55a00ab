/*
 * Runs the menu's settings panel, the sharing of a screenshot, and the gift bar with the view it
 * opens. Settings edits live in member copies until SaveAndHideSettings compares them with the
 * Database and stores them. The gift path runs from GiftBarUIUpdate at 100 percent to ShowGiftUI,
 * which picks _gift, then through the rewarded video to OnRewarded, which stores it as the active
 * style. Work that finishes later holds a handle or a life watch, because the menu may be
 * destroyed in the meantime.
 */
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
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingIndicator.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/styles/SceneStyle.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

// Serves images and texts alike, as it needs only SetColor. An empty handle is skipped, so a scene
// may leave widgets unassigned.
template <class G>
void Paint(const engine::Handle<G>& g, engine::Color c) {
    if (G* graphic = g.Get()) graphic->SetColor(c);
}

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.Get()) object->SetActive(shown);
}

}  // namespace

const char* MainMenuController::ModeLabel(ColorMode mode) {
    switch (mode) {
        case ColorMode::Dark: return "DARK MODE";
        case ColorMode::Light: return "LIGHT MODE";
        case ColorMode::Random: return "MIX MODES";
        // The automatic mode has no case of its own: it and any value outside the three above get
        // this label, and ShowLabels picks the icon the same way.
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
    // Instance is cleared only while it still points here; if another menu has already taken it
    // over in Awake, that one stays registered.
    if (Instance.Get() == this) Instance.Reset();
}

bool MainMenuController::SettingsOpen() const {
    const auto* panel = settingsPanel.Get();
    return panel && panel->ActiveSelf();
}

// Draws the values it is given and does not read the Database, so the same code can show stored
// settings and edits that are not saved yet.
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
    // The edits start from the stored values at each opening, which drops whatever an earlier
    // visit changed and left unsaved.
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

// Flips the member copy and redraws; the Database keeps the old value until SaveAndHideSettings.
// ChangeVibrate and ChangeStyle work the same way.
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

// Closes without storing: the edited copies are simply left behind, and ShowSettings overwrites
// them next time.
void MainMenuController::HideSettings() {
    engine::LifeWatch watch = Watch();
    engine::Tween::DelayedCall(kCloseDelay, [this, watch] {
        // The lambda holds a raw this, so the watch has to be checked before any member is
        // touched.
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
    // The comparisons must come before the setters; afterwards both sides would be equal and every
    // flag false. Example: sound is stored as on and was switched off in the panel, so
    // soundChanged is true and the other two stay false.
    vibrateChanged = _CanVibrate != Database::CanVibrate();
    soundChanged = _HasSoundEffect != Database::HasSoundEffect();
    colorsChanged = _ScreenColorMode != Database::ScreenColorMode();
    Database::SetCanVibrate(_CanVibrate);
    Database::SetHasSoundEffect(_HasSoundEffect);
    Database::SetScreenColorMode(_ScreenColorMode);
    // The flags are passed as they were worked out above, so the scene is told which of the three
    // settings differ from before.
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
    // The error_code overload keeps a failure from throwing; if the folder cannot be made, the
    // attempt to save below is what reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    engine::VideoSystem* video = engine::VideoSystem::Current();
    if (!video || !video->SaveScreenshot(file))
        engine::Log::Error("Share: the screenshot could not be saved to ", file.string());
    engine::ShareRequest request;
    request.file = file.string();
    request.subject = ShareSubject(Database::MaxScore());
    request.text = engine::Settings::GetString("links.store");
    // The callback captures nothing from the menu, so the result can be logged even if the menu is
    // gone when sharing ends.
    engine::Services::Share().Share(request, [](engine::ShareResult result, const std::string& target) {
        const char* item = result == engine::ShareResult::Shared      ? "Shared"
                           : result == engine::ShareResult::NotShared ? "Not Shared"
                                                                      : "Unknown";
        Analytics::LogEvent(Analytics::EventShare, {{Analytics::ParameterContentType, std::string("Share Game")},
                                                    {Analytics::ParameterItemId, std::string(item)},
                                                    {Analytics::ParameterMethod, target}});
    });
}

// Refreshes the bar and tells x, if given, whether the gift view is opening. With no styles left
// to give, the bar is hidden and x gets false. Example: 40 percent shows as "%40" with the fill at
// 0.4.
void MainMenuController::GiftBarUIUpdate(std::function<void(bool)> x) {
    if (AvaibleSkins.empty()) {
        SetShown(GiftBar, false);
        if (x) x(false);
        return;
    }
    SetShown(GiftBar, true);
    const int percentage = Database::GiftPercentage();
    if (auto* t = GiftBarText.Get()) t->SetText("%" + std::to_string(percentage));
    if (auto* fill = GiftBarSlider.Get()) fill->SetFillAmount(static_cast<float>(percentage) / 100.0f);
    if (percentage >= 100) {
        // x is answered before the view opens. ShowGiftUI calls this method again without a
        // callback, so x hears a single answer per call.
        if (x) x(true);
        ShowGiftUI();
    } else if (x) {
        x(false);
    }
}

// Paints the gift view from the current palette; without one the widgets keep their colours. Back
// layers use a slightly transparent form of the colour of the front layer they belong to, as with
// the two ErrorColor button plates.
void MainMenuController::UpdateGiftUIColors() {
    if (!colorPalette) return;
    const ColorPalette& p = *colorPalette;
    for (const auto* g : {&bgBack, &closeIcon, &playIcon}) Paint(*g, p.backgroundToColor);
    Paint(buttonText, p.backgroundToColor);
    Paint(bgFront, p.backgroundFromColor);
    Paint(skinDescText, p.UIColor);
    Paint(closeBg, p.UIColor);
    Paint(titleText, p.UIColor);
    Paint(giftIcon, p.UIColor);
    Paint(descText, Algorithms::Alpha(p.UIColor, 0.85f));
    Paint(shadowBg, Algorithms::Alpha(p.backgroundFromColor, 0.35f));
    Paint(iconBg, Algorithms::Alpha(p.backgroundToColor, 0.5f));
    Paint(iconDescBg, Algorithms::Alpha(p.backgroundToColor, 0.5f));
    Paint(buttonTextBgBack, Algorithms::Alpha(p.ErrorColor, 0.95f));
    Paint(buttonIconBgBack, Algorithms::Alpha(p.ErrorColor, 0.95f));
    Paint(buttonTextBgFront, p.ErrorColor);
    Paint(buttonIconBgFront, p.ErrorColor);
}

void MainMenuController::ShowGiftUI() {
    // A percentage that could not be stored stays full; the bar's refresh below must not
    // open the view a second time.
    if (openingGift_) return;
    openingGift_ = true;
    SetShown(GiftCanvas, true);
    Analytics::LogScreenView("Gift View", "Gift View");
    // Emptied before the refresh below, so the bar is redrawn at 0 behind the view and filling it
    // starts over.
    Database::SetGiftPercentage(0);
    GiftBarUIUpdate();
    openingGift_ = false;
    if (AvaibleSkins.empty()) {
        engine::Log::Error("Gift: there is no style to offer; the gift view stays closed");
        SetShown(GiftCanvas, false);
        return;
    }
    const StylePath candidate = Algorithms::Rand(AvaibleSkins);
    // Kept in a member because the style is needed again after the video, when OnRewarded stores
    // this same one.
    _gift = Algorithms::Load<SceneStyle>(candidate);
    if (!_gift) {
        engine::Log::Error("Gift: the style \"", candidate.path, "\" could not be loaded; the gift view stays closed");
        SetShown(GiftCanvas, false);
        return;
    }
    const SceneStyle& gift = *_gift;
    auto* icon = skinIcon.Get();
    if (icon && !gift.SpriteElements.empty())
        icon->SetSprite(SpriteFactory::Get(Algorithms::Rand(gift.SpriteElements)));
    auto* demo = skinDemoText.Get();
    // A Sprite style is shown in its own colours, with a white tint and no text. For the other
    // types one random circle colour is drawn, and a ColorTextSprite style uses it for both the
    // icon and a random sample string, so the two match.
    if (gift.type == OrbitType::Sprite) {
        if (icon) icon->SetColor(engine::Color::White());
        if (demo) demo->SetText("");
    } else {
        engine::Color color = engine::Color::White();
        // White remains the colour when there is no palette or its list is empty, since a random
        // pick needs at least one entry.
        if (colorPalette && !colorPalette->circleColors.empty()) color = Algorithms::Rand(colorPalette->circleColors);
        if (icon) icon->SetColor(color);
        if (demo) {
            if (gift.type == OrbitType::ColorTextSprite && !gift.StringElements.empty()) {
                demo->SetText(Algorithms::Rand(gift.StringElements));
                demo->SetColor(color);
            } else {
                demo->SetText("");
            }
        }
    }
    if (auto* t = skinDescText.Get()) t->SetText(gift.DisplayName + " Skin");
    // Shown last, once icon, text and description are filled in, so the content does not appear
    // with the previous gift's values.
    SetShown(giftContent, true);
    engine::Tween::Restart(kGiftAnim, true);
}

void MainMenuController::WatchVideoToEarnGift() {
    if (LoadingIndicator* spinner = Interface::Indicator.Get()) spinner->Show();
    engine::Handle<MainMenuController> self(this);
    ShellHooks::RewardedVideoListener listener = [self](AdEvent event, const AdErrorRecord& error) {
        if (MainMenuController* menu = self.Get()) menu->OnVideoEvent(event, error);
    };
    // With no video hook installed, an error goes through the same listener, so the spinner is
    // hidden, the event logged and the alert shown just as for an error from the ad itself.
    if (ShellHooks::ShowRewardedVideo) ShellHooks::ShowRewardedVideo(std::move(listener));
    else listener(AdEvent::AdError, AdErrorRecord{999, "Rewarded Not Initialized!"});
}

// A close, an error or a reward each ends the attempt: the spinner goes, the listener is removed,
// and OnRewarded learns whether a reward was earned. AdOpened is only logged, and the spinner
// stays for it.
void MainMenuController::OnVideoEvent(AdEvent event, const AdErrorRecord& error) {
    if (event == AdEvent::AdClosed || event == AdEvent::AdError || event == AdEvent::AdReward) {
        if (LoadingIndicator* spinner = Interface::Indicator.Get()) spinner->Hide();
        if (ShellHooks::RemoveRewardedVideoListener) ShellHooks::RemoveRewardedVideoListener();
        OnRewarded(event == AdEvent::AdReward);
    }
    switch (event) {
        case AdEvent::AdOpened: Analytics::LogEvent("yodo_rewarded_opened"); break;
        case AdEvent::AdClosed: Analytics::LogEvent("yodo_rewarded_closed"); break;
        case AdEvent::AdReward: Analytics::LogEvent("yodo_rewarded_reward"); break;
        case AdEvent::AdError: {
            std::string message = error.message;
            // Longer messages are cut to the limit, so the event is still logged with the start of
            // the text.
            if (message.size() > kMaxErrorMessageLength) message.resize(kMaxErrorMessageLength);
            Analytics::LogEvent("yodo_rewarded_error",
                                {{"error_code", static_cast<std::int64_t>(error.code)}, {"error_message", message}});
            // Only this code, the one WatchVideoToEarnGift uses when there is no hook, brings up
            // the alert; other errors are just logged.
            if (error.code == 999)
                if (AlertDialog* alert = Interface::Alert.Get())
                    alert->Show(AlertType::Error, "Video Not Loaded",
                                "The ad video could not be loaded. Try again later.", "OKAY", [] {
                                    if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
                                });
            break;
        }
    }
}

void MainMenuController::OnRewarded(bool success) {
    // Without a reward, or with no gift picked, the stored style and the gifted list stay as they
    // are.
    if (!success || !_gift) return;
    const SceneStyle& gift = *_gift;
    // The stored list is read, extended and written back whole, so earlier gifts are kept.
    std::vector<ZelkoraAddOns::GiftedSkin> gifted = Database::GiftedSkins();
    gifted.push_back({gift.Id, gift.DisplayName});
    Database::SetGiftedSkins(gifted);
    // Worked out before the active style is replaced, because it asks for the type of the style
    // still in use. Example: variant 3 on a ColorTextSprite style carries over to a gift of the
    // same type, while a Sprite gift starts at variant 0.
    const bool keepIndex = styleType && gift.type == OrbitType::ColorTextSprite &&
                           styleType(Database::ActiveSceneStyleID()) == OrbitType::ColorTextSprite;
    if (!keepIndex) Database::SetPlayerIndexOnActiveStyle(0);
    Database::SetActiveSceneStyleID(gift.Id);
    AlertDialog* alert = Interface::Alert.Get();
    if (!alert) return;
    engine::Handle<MainMenuController> self(this);
    // The gift is already stored at this point; pressing OKAY only has the level repainted with it
    // and closes the gift view.
    alert->Show(AlertType::Gift, "Successful!", gift.DisplayName + " Skin Earned!", "OKAY", [self] {
        if (AlertDialog* a = Interface::Alert.Get()) a->Hide();
        MainMenuController* menu = self.Get();
        if (!menu) return;
        if (menu->generateScene) menu->generateScene(false, true, false, false, false);
        menu->HideGiftUI();
    });
}

// Refreshes the gift state at once but hides the view after kCloseDelay. The delayed call holds
// copies of the two object handles, so the view is still hidden if the menu is destroyed first.
void MainMenuController::HideGiftUI() {
    if (refreshGift) refreshGift();
    engine::Handle<engine::Object> content = giftContent;
    engine::Handle<engine::Object> canvas = GiftCanvas;
    engine::Tween::DelayedCall(kCloseDelay, [content, canvas] {
        SetShown(content, false);
        SetShown(canvas, false);
    });
    engine::Tween::DelayedCall(kRateDelay, [] {
        // The view is looked up when the delay ends, not when it starts, so a view that has gone
        // by then is skipped.
        if (AfterGameUI* view = Gaming::AfterGameView.Get()) view->ShowRate();
    });
}

}  // namespace ProjectNembra
