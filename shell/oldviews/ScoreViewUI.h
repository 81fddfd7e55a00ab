#pragma once
// The older score view of the main scene: the result title (a completed level or TRY
// AGAIN!), the current and the best score, and a play, a home and a statistics button.
// Show opens it, sends the statistics, reports the leaderboards and swaps the level
// scene; the play button stays unpressable, with the loading image, until the swap has
// finished. Nothing in the game opens it except the lose view's skip button.
//
// The main-scene controller sits above the shell, so the scene hands in shining
// (GameManager.Shining; empty: nothing); the play button retries the loaded level through
// ShellHooks::PlayButtonClicked(false), the level swap goes through ShellHooks::UnloadLevel
// (empty: the swap never finishes and play stays unpressable). showLeaderboard opens the
// games service's leaderboard screen; empty, nothing opens. The statistics button asks
// the back end (PF) and the games service (ShellHooks) as the after-game view does; every
// alert it shows only closes. Main thread only.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "shell/aftergame/LoadStatus.h"

namespace engine {
class Object;
class Scene;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class GameOverUI;
class ScoreViewEffect;

class ScoreViewUI : public engine::Component {
public:
    static constexpr float kButtonBackAlpha = 0.5f;

    static inline engine::Handle<ScoreViewUI> Instance;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::Object> toHide;
    engine::Handle<engine::UIButton> playButton;
    engine::Handle<engine::UIText> titleText, currentScoreText, highScoreText;
    engine::Handle<engine::UIImage> allBackgroundImg, currentScoreBackgroundImg, tryAgainImg, nextLevelImg, loadingImg,
        highScoreImg, statsImg, homeImg, mainButtonBgFront, mainButtonBgBack, statsButtonBgFront, statsButtonBgBack,
        homeButtonBgFront, homeButtonBgBack;
    engine::Handle<GameOverUI> gameOverUI;
    std::shared_ptr<const ColorPalette> colorPalette;
    engine::Handle<ScoreViewEffect> viewEffect;
    bool _levelCompleted = false;

    std::function<void(bool block)> shining;
    std::function<void()> showLeaderboard;

    // The buttons of the view built by Build.
    engine::Handle<engine::UIButton> homeButton, statsButton;

    void Show(bool levelCompleted);
    void Hide();
    void MainButtonClick();
    void HomeButtonClick();
    void StatsButtonClick();
    void UpdateColors();

    // The view built in code on its own canvas (sorting order 110), hidden and awake, with
    // its particle effect (six systems per list) and its buttons bound.
    static ScoreViewUI* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Shining(bool block);
    void OnLevelSwapped(LoadStatus status);
    void ReportAndOpenLeaderboard();
};

}  // namespace ProjectNembra
