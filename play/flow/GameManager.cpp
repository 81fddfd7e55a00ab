/*
 * Drives the main scene from the menu through play to the result and back, with state_ deciding
 * which swaps and starts are accepted. A level passes through PrepareLevelScene (Loading),
 * OnLevelLoaded (Waiting), PlayButtonClicked (Playing) and Finish (Finished); UnloadLevel then
 * begins the next round. GenerateScene brings style, palette, sound and vibration in line with the
 * stored settings, at start and after a change. The shell reaches the manager through hooks and
 * the shared Instance handle, and scene loads report back through callbacks that look the manager
 * up again.
 */
#include "play/flow/GameManager.h"

#include <algorithm>
#include <utility>

#include "core/device/Addons.h"
#include "core/helpers/Algorithms.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "core/store/Saturating.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/haptics/Haptics.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/touch/TouchSelector.h"
#include "engine/ui/UIText.h"
#include "engine/video/PostEffects.h"
#include "engine/video/SpriteRenderer.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/Cameras.h"
#include "play/flow/LevelController.h"
#include "play/flow/LevelDesigner.h"
#include "play/flow/PlayHooks.h"
#include "play/player/PlayerController.h"
#include "play/sound/ButtonAudio.h"
#include "play/sound/OrbitAudio.h"
#include "play/sound/SoundScene.h"
#include "services/ads/Ads.h"
#include "services/analytics/Analytics.h"
#include "services/backend/PF.h"
#include "services/store/Purchaser.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/menu/MainMenuController.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "themes/palettes/ColorPalette.h"
#include "themes/palettes/PaletteChoice.h"
#include "themes/styles/SceneStyle.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

const char* Flag(bool b) { return b ? "True" : "False"; }

bool DeviceMuted() { return engine::AudioSystem::Get().Muted(); }

// The variant holds either an int64 or a string; with any third alternative std::get would throw
// std::bad_variant_access. The zero in the initializer does not survive, as both branches
// overwrite it.
Analytics::Parameter FromShell(const ShellHooks::Parameter& p) {
    Analytics::Parameter out{p.name, std::int64_t{0}};
    if (const auto* n = std::get_if<std::int64_t>(&p.value)) out.value = *n;
    else out.value = std::get<std::string>(p.value);
    return out;
}

}  // namespace

// ---- life ----

void GameManager::Awake() {
    Instance = this;
    Gaming::gameManager = this;
    Gaming::fadeView =
        fadeObject ? engine::Handle<engine::Object>(&fadeObject->gameObject()) : engine::Handle<engine::Object>();
    engine::Camera* main = engine::Camera::Main();
    // Without a main camera both handles stay empty, and Shining then does nothing.
    Cameras::MainMenu = CameraView{0, main, main ? main->gameObject().GetComponent<engine::PostEffects>() : nullptr};
    ShowPlayButton(false);
    Listen(engine::AudioSystem::Get().MuteChanged(), [this](bool muted) { MuteState(muted); });
    WireHooks();
}

void GameManager::WireHooks() {
    // Plain functions that find the live controller each time: a hook never outlives it.
    ShellHooks::UnloadLevel = [](bool levelCompleted, std::function<void(LoadStatus)> done, int id) {
        if (GameManager* gm = Instance.Get()) gm->UnloadLevel(levelCompleted, std::move(done), id);
    };
    ShellHooks::PlayButtonClicked = [](bool fastMode) {
        if (GameManager* gm = Instance.Get()) gm->PlayButtonClicked(fastMode);
    };
    ShellHooks::SetLives = [](std::int32_t lives) { PF::SetLives(lives); };
    ShellHooks::SetAllStats = [] { PF::SetAllStats(); };
    ShellHooks::LogEvent = [](const std::string& name, const std::vector<ShellHooks::Parameter>& parameters) {
        std::vector<Analytics::Parameter> converted;
        converted.reserve(parameters.size());
        for (const auto& p : parameters) converted.push_back(FromShell(p));
        Analytics::LogEvent(name, converted);
    };
    ShellHooks::ShowRewardedVideo = [](ShellHooks::RewardedVideoListener listener) {
        Ads::ShowRewardedVideo(std::move(listener));
    };
    ShellHooks::RemoveRewardedVideoListener = [] { Ads::RemoveRewardedVideoListener(); };
    ShellHooks::IsGamesServiceAuthenticated = [] { return engine::Services::Games().IsAuthenticated(); };
    ShellHooks::ReportScore = [](const std::string& leaderboard, std::int64_t score, std::function<void(bool)> done) {
        engine::Services::Games().ReportScore(leaderboard, score, std::move(done));
    };
    ShellHooks::Get20LivesForGameOverUI = [] { Purchaser::Get20LivesForGameOverUI(); };
    // The result tells the caller whether a dialog took the message: with none alive it is false,
    // and pressed is dropped without being called.
    Purchaser::popups.ShowErrorAlert = [](const std::string& title, const std::string& text, const std::string& button,
                                          std::function<void()> pressed) {
        AlertDialog* alert = Interface::Alert.Get();
        if (!alert) return false;
        alert->Show(AlertType::Error, title, text, button, std::move(pressed));
        return true;
    };
    Purchaser::popups.HideAlert = [] {
        if (AlertDialog* alert = Interface::Alert.Get()) alert->Hide();
    };
    Purchaser::popups.ShowSpinner = [] {
        if (LoadingIndicator* spinner = Interface::Indicator.Get()) spinner->Show();
    };
    Purchaser::popups.HideSpinner = [] {
        if (LoadingIndicator* spinner = Interface::Indicator.Get()) spinner->Hide();
    };
    Purchaser::popups.ShowWait = [](const std::string& title, const std::string& text) {
        if (LoadingWithText* wait = Interface::PopUp.Get()) wait->Show(title, text);
    };
    Purchaser::popups.HideWait = [] {
        if (LoadingWithText* wait = Interface::PopUp.Get()) wait->Hide();
    };
    Purchaser::AfterGamePurchased = [](bool success) {
        if (AfterGameUI* view = Gaming::AfterGameView.Get()) view->OnPurchased(success);
    };
}

// The look is set up before the first level is requested, so OnLevelLoaded paints with the palette
// and style chosen here; that first load passes levelCompleted as false and does not generate them
// again.
void GameManager::Start() {
    GenerateScene(true, true, true, true, false);
    // The engine loads scenes between frames; there is no background priority to lower.
    ShowPlayButton(false);
    // An id of -1 keeps the stored level number, and OnLevelLoaded skips the empty callback.
    PrepareLevelScene(false, nullptr, -1);
    RefreshGift();
    Ads::Initialize();
    Purchaser::Wake();
    Analytics::LogScreenView("Main Menu View", "Main Menu View");
}

void GameManager::Update() {
    if (engine::Time::FrameCount() % 30 == 0) engine::Engine::CollectGarbage();
}

// The argument only reaches the log: GenerateScene asks the audio system for the mute state
// itself, and with only the sound flag set nothing is repainted.
void GameManager::MuteState(bool IsVolumeZero) {
    engine::Log::Error("OnMuteStateChanged : ", Flag(IsVolumeZero));
    GenerateScene(false, false, false, true, false);
}

void GameManager::ShowPlayButton(bool on) {
    if (engine::Object* button = playButton.Get()) button->SetActive(on);
}

// ---- style, palette, sound, vibration ----

void GameManager::GenerateScene(bool colorsChanged, bool styleChanged, bool vibrateChanged, bool soundChanged,
                                bool fromSettings) {
    Gaming::colorPalette = ActivePalette;
    if (colorsChanged) {
        ActiveSceneStyle = SceneStyleOrganizer.Get(Database::ActiveSceneStyleID());
        // With no attempt recorded and no call from the settings, nothing is drawn here, and
        // Repaint generates a palette only if none exists yet. With Attempt() at 3, each call with
        // colorsChanged draws again.
        if (fromSettings || Database::Attempt() > 0) ActivePalette = GenerateColorPalette();
        Gaming::colorPalette = ActivePalette;
        Repaint();
    }
    // Alone, as from Reload, this keeps the current palette and repaints with the stored style.
    if (styleChanged) {
        ActiveSceneStyle = SceneStyleOrganizer.Get(Database::ActiveSceneStyleID());
        Repaint();
    }
    // The sound scene is wanted only when the setting is on and the device is not muted, so a
    // change of either can load or unload it.
    if (soundChanged) {
        // Loaded only when neither loaded nor on its way, unloaded only when it is.
        if (!Database::HasSoundEffect() || DeviceMuted()) {
            if (SoundScene::IsLoadedOrLoading()) {
                engine::Log::Error("SoundScene unloading...");
                SoundScene::Unload();
            }
        } else if (!SoundScene::IsLoadedOrLoading()) {
            engine::Log::Error("SoundScene loading...");
            SoundScene::Load();
        }
    }
    if (vibrateChanged) engine::Haptics::SetEnabled(Database::CanVibrate());
}

void GameManager::Repaint() {
    // Both pointers can be empty before the first palette is drawn. An existing ActivePalette is
    // shared rather than redrawn, so a repaint does not pick new colours.
    if (!Gaming::colorPalette) {
        if (!ActivePalette) ActivePalette = GenerateColorPalette();
        Gaming::colorPalette = ActivePalette;
    }
    if (LevelDesigner* painter = Gaming::levelDesigner.Get()) {
        painter->Reload(ActivePalette, ActiveSceneStyle);
        if (PlayerController* player = Gaming::playerController.Get()) player->ReloadColors();
    }
    SetMainMenuColors();
}

std::shared_ptr<const ColorPalette> GameManager::GenerateColorPalette() {
    engine::Log::Error("GenerateColorPalette");
    const ColorMode mode = Database::ScreenColorMode();
    const bool auto_ = mode == ColorMode::Auto;
    // The device's screen mode is asked only in Auto mode; for a fixed mode Undefined is passed
    // along with it.
    const PaletteChoice choice =
        PaletteChoice::For(mode, auto_ ? ZelkoraAddOns::Addons::ActiveScreenMode() : ScreenMode::Undefined);
    static const std::vector<std::string> kAny;
    // ActivePalette is null on the first draw, and the empty kAny replaces the style's list when
    // no style is active. The result is only returned; the callers store it.
    return ColorOrganizer.RandomPalette(choice.isRand, choice.IsDark, ActivePalette.get(),
                                        ActiveSceneStyle ? ActiveSceneStyle->CompatiblePalettes : kAny);
}

void GameManager::SetMainMenuColors() {
    if (PlayHooks::SetMainMenuColors) PlayHooks::SetMainMenuColors();
}

// ---- the level scene ----

void GameManager::PrepareLevelScene(bool levelCompleted, std::function<void(LoadStatus)> b, int id) {
    engine::Log::Error(Flag(levelCompleted));
    // Stored first, because the lookup below reads the number back from the database; a negative
    // id leaves it as it was.
    if (id >= 0) Database::SetMaxLevel(id);
    LoadStatus status = LoadStatus::Loaded;
    const Level* level = nullptr;
    // The number must be in the list and not exceed kLastLevel. A win on the last level makes
    // Finish store kLastLevel + 1, so play starts over at level 1 and the callback learns it from
    // UserReachedMaxLevel.
    if (Algorithms::Has(LevelManager, Database::MaxLevel()) && Database::MaxLevel() <= kLastLevel) {
        level = Algorithms::Get(LevelManager, Database::MaxLevel());
    } else {
        Database::SetMaxLevel(1);
        level = Algorithms::Get(LevelManager, 1);
        engine::Log::Error("User Reached Max Level");
        status = LoadStatus::UserReachedMaxLevel;
    }
    if (!level) {
        // Nothing to fall back on: no level is loaded and the caller is not called.
        engine::Log::Error("The level list has no \"Level1\": no level can be loaded.");
        activeLevel_.reset();
        state_ = LevelState::None;
        return;
    }
    activeLevel_ = *level;
    engine::Log::Error(activeLevel_->Id, " loading...");
    if (engine::UIText* text = levelText.Get()) text->SetText(activeLevel_->DisplayName);
    // The level's controller registers when it wakes during the load, so emptying the holder after
    // Load could wipe the new registration.
    ActiveLevel::Reset();
    state_ = LevelState::Loading;
    // The load ends later, perhaps after this object is gone; the handle then yields null and the
    // result is dropped.
    engine::Handle<GameManager> self(this);
    Algorithms::Load(*activeLevel_, [self, levelCompleted, b = std::move(b), status](engine::AsyncOperation& op) {
        GameManager* gm = self.Get();
        if (!gm) return;
        if (!op.IsDone() || !op.Succeeded()) {
            engine::Log::Error("Level scene ", op.SceneName(), " did not load.");
            // A failed load returns to None: Play is refused and b is not called, but activeLevel_
            // stays set, so UnloadLevel still accepts a request.
            gm->state_ = LevelState::None;
            return;
        }
        gm->OnLevelLoaded(levelCompleted, b, status);
    });
}

void GameManager::OnLevelLoaded(bool levelCompleted, const std::function<void(LoadStatus)>& b, LoadStatus status) {
    if (levelCompleted) GenerateScene(true, true, true, true, false);
    if (Database::HasSoundEffect() && !DeviceMuted()) {
        if (OrbitAudio* orbit = Gaming::orbitSounds.Get()) orbit->ConnectScripts();
        if (ButtonAudio* buttons = Gaming::buttonSounds.Get()) buttons->ConnectScripts();
    }
    if (LevelController* controller = ActiveLevel::controller.Get()) {
        // The name and number have to be in place before AfterAwake runs.
        controller->LevelName = activeLevel_->DisplayName;
        controller->Level = activeLevel_->Index;
        controller->AfterAwake();
    } else {
        engine::Log::Error("Level scene ", activeLevel_->Id, " has no LevelController.");
    }
    ShowPlayButton(true);
    state_ = LevelState::Waiting;
    // Paints the newly loaded level even when GenerateScene was skipped above because no level was
    // completed.
    if (LevelDesigner* painter = Gaming::levelDesigner.Get()) painter->Reload(ActivePalette, ActiveSceneStyle);
    if (engine::TouchSelector* selector = Gaming::touchSelector.Get()) {
        selector->SetCamera(Cameras::MainMenu.cam.Get());
        selector->SetMaxScreenDistance(200);
    }
    // Comes last so that a callback may call PlayButtonClicked at once: that demands Waiting,
    // which is set by now.
    if (b) b(status);
}

void GameManager::UnloadLevel(bool levelCompleted, std::function<void(LoadStatus)> b, int id) {
    // Only one swap may run at a time. A request during one is dropped whole, and its callback is
    // not called.
    if (state_ == LevelState::Loading || state_ == LevelState::Unloading) {
        engine::Log::Error("A level swap is under way; the unload request is ignored.");
        return;
    }
    ShowPlayButton(false);
    if (!activeLevel_) return;
    engine::Log::Error(activeLevel_->Id, " unloading...");
    state_ = LevelState::Unloading;
    engine::Handle<GameManager> self(this);
    Algorithms::Unload(*activeLevel_, [self, levelCompleted, b = std::move(b), id](engine::AsyncOperation&) mutable {
        GameManager* gm = self.Get();
        if (!gm) return;
        gm->PrepareLevelScene(levelCompleted, std::move(b), id);
        gm->RefreshGift();
        Analytics::LogScreenView("Main Menu View", "Main Menu View");
    });
}

// Jumps to the given level as if one had been completed, so look and sound are generated again. A
// number above kLastLevel ends at level 1, and a negative one keeps the stored level.
void GameManager::unlo(int level) {
    UnloadLevel(
        true, [](LoadStatus) {}, level);
}

void GameManager::PlayButtonClicked(bool FastMode) {
    LevelController* controller = ActiveLevel::controller.Get();
    // All three are needed: Waiting alone does not prove that there is a controller, since
    // OnLevelLoaded reaches that state even when the level scene has none.
    if (state_ != LevelState::Waiting || !controller || !activeLevel_) {
        engine::Log::Error("Play pressed while no level waits in the menu; nothing starts.");
        return;
    }
    ShowPlayButton(false);
    Database::SetCurrentScore(0);
    if (engine::Object* canvas = mainMenuCanvas.Get()) canvas->SetActive(false);
    Analytics::LogScreenView(activeLevel_->Id + " View", activeLevel_->Id + " View");
    // Set before StartLevel, so that a Finish arriving from inside that call already finds
    // Playing.
    state_ = LevelState::Playing;
    controller->StartLevel(FastMode);
}

// Resumes the attempt with its score kept, where PlayButtonClicked sets it to 0. The state becomes
// Playing only once a player is found through the active controller.
void GameManager::ContinueClicked() {
    if (engine::Object* canvas = mainMenuCanvas.Get()) canvas->SetActive(false);
    LevelController* controller = ActiveLevel::controller.Get();
    PlayerController* player = controller ? controller->playerController.Get() : nullptr;
    if (!player) return;
    state_ = LevelState::Playing;
    player->OnContinue();
}

// ---- results ----

void GameManager::Finish(bool isWin, int AliveOrbitCount, int LevelPathLength) {
    if (isWin) Database::SetMaxLevel(ZelkoraAddOns::SaturatingAdd(Database::MaxLevel(), 1));
    Database::SetGiftPercentage(ZelkoraAddOns::SaturatingAdd(Database::GiftPercentage(), 25));
    if (GameManager* gm = Instance.Get())
        if (engine::SpriteRenderer* fade = gm->fadeObject.Get()) fade->gameObject().SetActive(false);
    // From None, Loading or Unloading the state is left alone, so a late result cannot break into
    // a level swap that is under way.
    if (state_ == LevelState::Playing || state_ == LevelState::Waiting) state_ = LevelState::Finished;
    if (isWin) Win(AliveOrbitCount, LevelPathLength);
    else Lose(AliveOrbitCount, LevelPathLength);
}

void GameManager::Win(int AliveOrbitCount, int LevelPathLength) {
    const StylePath style = SceneStyleOrganizer.GetReadOnly(Database::ActiveSceneStyleID());
    Analytics::LogEvent(Analytics::EventPostScore, {{Analytics::ParameterLevel, std::int64_t{Database::MaxLevel()}},
                                                    {Analytics::ParameterScore, std::int64_t{Database::MaxScore()}},
                                                    {Analytics::ParameterCharacter, style.DisplayName + " Skin"}});
    // Finish has already raised the stored number: winning level 7 stores 8, and the view gets 8 -
    // 1 = 7. Lose passes the number as it is.
    if (AfterGameUI* view = Gaming::AfterGameView.Get())
        view->Show(true, Database::MaxLevel() - 1, AliveOrbitCount, Database::CurrentScore(), LevelPathLength);
}

void GameManager::Lose(int AliveOrbitCount, int LevelPathLength) {
    if (AfterGameUI* view = Gaming::AfterGameView.Get())
        view->Show(false, Database::MaxLevel(), AliveOrbitCount, Database::CurrentScore(), LevelPathLength);
}

// ---- menu helpers ----

void GameManager::Shining(bool block) {
    engine::PostEffects* effects = Cameras::MainMenu.postProcessingBlur.Get();
    if (!effects || !ActivePalette) return;
    if (block) {
        // The step starts from the current threshold and stops at 1. From 0.7 a dark palette gives
        // 0.9, while a light one would give 1.3 and is held at 1; a second block adds its step
        // again.
        _threshold = std::min(1.0f, effects->BloomThreshold() + (ActivePalette->IsDark ? 0.2f : 0.6f));
        effects->SetBloomThreshold(_threshold);
    } else {
        // Goes back to the palette's own value rather than subtracting the step, so repeated
        // blocks leave nothing behind.
        effects->SetBloomThreshold(ActivePalette->BloomThreshold);
    }
}

void GameManager::RefreshGift() {
    // Nothing fills the gift candidates again, so the bar hides for the empty list.
    MainMenuController::AvaibleSkins = {};
    if (MainMenuController* menu = MainMenuController::Instance.Get()) menu->GiftBarUIUpdate();
}

void GameManager::Reload() {
    RefreshGift();
    GenerateScene(false, true, false, false, false);
}

void GameManager::LogSkin() {
    std::shared_ptr<const SceneStyle> style = SceneStyleOrganizer.Get(Database::ActiveSceneStyleID());
    Analytics::LogEvent(Analytics::EventSelectContent, {{Analytics::ParameterContentType, "Skin"},
                                                        {Analytics::ParameterItemId, style ? style->DisplayName : ""}});
}

StylePath GameManager::Get(int id) const { return SceneStyleOrganizer.GetReadOnly(id); }

// With Instance empty, the hooks that look the manager up do nothing, although the hook functions
// themselves stay installed.
void GameManager::ResetStatics() {
    Instance.Reset();
    Cameras::Reset();
    ActiveLevel::Reset();
}

}  // namespace ProjectNembra
