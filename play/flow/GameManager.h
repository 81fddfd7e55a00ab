#pragma once
// The one controller of the main scene "MainMenu". It registers itself and the main
// camera, picks the active style and palette and repaints with them, keeps the additive
// "SoundScene" in step with the sound setting and the device's mute state, and keeps
// exactly one level scene loaded behind the menu: the level numbered Database::MaxLevel
// (past 13, level 1 again). The menus call it to start an attempt, the level attempt calls
// Finish when an attempt has ended, and the after-game view swaps the level scene after
// each attempt through UnloadLevel (unload, then load of the next or the same level).
//
// The level scene goes through loading -> waiting (Play shown) -> playing -> finished ->
// unloading -> loading. A Play press is taken only while a loaded level waits; a swap is
// started only when none is under way, so a press or a second swap request during a slow
// swap does nothing. It also fills the shell's hooks that lead back here and to the
// services, and forces a garbage collection every 30th frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/records/Level.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "shell/aftergame/LoadStatus.h"
#include "themes/palettes/ColorOrganizer.h"
#include "themes/styles/SceneStyleOrganizer.h"

namespace engine {
class Object;
class SpriteRenderer;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class SceneStyle;

class GameManager : public engine::Component {
public:
    enum class LevelState { None, Loading, Waiting, Playing, Finished, Unloading };
    static constexpr int kLastLevel = 13;
    static constexpr const char* kSoundScene = "SoundScene";

    static inline engine::Handle<GameManager> Instance;

    // The fade sprite; registered as Gaming::fadeView.
    engine::Handle<engine::SpriteRenderer> fadeObject;
    // The main menu's canvas, hidden while an attempt runs.
    engine::Handle<engine::Object> mainMenuCanvas;
    // The level list (the list asset's LevelList).
    std::vector<Level> LevelManager;
    engine::Handle<engine::UIText> levelText;
    engine::Handle<engine::Object> playButton;
    ::ProjectNembra::ColorOrganizer ColorOrganizer;
    ::ProjectNembra::SceneStyleOrganizer SceneStyleOrganizer;
    std::shared_ptr<const SceneStyle> ActiveSceneStyle;
    std::shared_ptr<const ColorPalette> ActivePalette;
    int ActiveLevelIndex = 1;

    void GenerateScene(bool colorsChanged, bool styleChanged, bool vibrateChanged, bool soundChanged,
                       bool fromSettings);
    void UnloadLevel(bool levelCompleted, std::function<void(LoadStatus)> b, int id);
    void PlayButtonClicked(bool FastMode);
    void RetryClicked() { PlayButtonClicked(false); }
    void ContinueClicked();
    void Finish(bool isWin, int AliveOrbitCount, int LevelPathLength);
    void Win(int AliveOrbitCount, int LevelPathLength);
    void Lose(int AliveOrbitCount, int LevelPathLength);
    void Shining(bool block);
    void RefreshGift();
    void Reload();
    void LogSkin();
    StylePath Get(int id) const;

    // The level record whose scene is loaded or loading (none before the first prepare).
    const std::optional<Level>& activeLevel() const { return activeLevel_; }
    LevelState State() const { return state_; }

    // Empties the static holders this controller fills (between tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MuteState(bool IsVolumeZero);
    std::shared_ptr<const ColorPalette> GenerateColorPalette();
    void SetMainMenuColors();
    void Repaint();
    void PrepareLevelScene(bool levelCompleted, std::function<void(LoadStatus)> b, int id);
    void OnLevelLoaded(bool levelCompleted, const std::function<void(LoadStatus)>& b, LoadStatus status);
    void unlo(int level);
    void ShowPlayButton(bool on);
    void WireHooks();

    std::optional<Level> activeLevel_;
    float _threshold = 0;
    LevelState state_ = LevelState::None;
};

}  // namespace ProjectNembra
