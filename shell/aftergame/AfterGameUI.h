#pragma once
// The result view the main scene shows after every attempt. Show starts the level swap
// (spinner, unload, load of the next or the same level), changes the stored lives (a loss
// costs one, a win earns one to three; lives never go below 0), sends lives and statistics,
// reports the leaderboards when the player is signed in to the games service, and counts
// the score up on the progress bar over 0.65 s. Its main button starts the next attempt,
// or opens the out-of-lives offer (2 lives for a rewarded video, or the 20-lives item).
// After the next level has loaded it may ask for a rating; after the last level it
// announces that play starts again at level 1.
//
// The view also owns the main menu's top block (the logo, or the last result), and tells
// the player when stored progress could not be read.
// It registers itself as Gaming::AfterGameView when it wakes. The game parts it calls are
// reached through ShellHooks. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"
#include "services/ads/AdEvent.h"
#include "shell/aftergame/AfterGameUIStatus.h"
#include "shell/aftergame/Heart.h"
#include "shell/aftergame/LoadStatus.h"

namespace engine {
class Object;
class Scene;
class Sprite;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class AfterGameUI : public engine::Component {
public:
    static constexpr float kCountUpSeconds = 0.65f;
    static constexpr float kRateDelaySeconds = 0.5f;

    engine::Handle<engine::Object> uiView;
    engine::Handle<engine::Object> offerView;
    engine::Handle<engine::Object> showAfterContinue;
    engine::Handle<engine::Object> DefaultLogo;
    engine::Handle<engine::Object> GameOver;
    engine::Handle<engine::Object> Score;
    engine::Handle<engine::Object> TopView;
    engine::Handle<engine::UIText> highText;
    engine::Handle<engine::UIText> currentScore;
    engine::Handle<engine::UIText> attempt;
    engine::Handle<engine::UIText> levelOfDeath;
    engine::Handle<engine::UIText> highScore;
    engine::Handle<engine::UIText> totalLives;
    std::shared_ptr<engine::Sprite> WinTopParticle;
    std::shared_ptr<engine::Sprite> LoseTopParticle;
    // The emitter above the result: switched on and off as a whole; its image (when it has
    // one) shows the particle texture of the outcome.
    engine::Handle<engine::Object> particleSystemTop;
    engine::Handle<engine::Object> skipBtn;
    engine::Handle<engine::UIText> levelName;
    engine::Handle<engine::UIText> gameResult;
    engine::Handle<engine::UIText> afterGameMessage;
    engine::Handle<engine::UIText> progressPercentageText;
    engine::Handle<engine::UIText> earnedText;
    engine::Handle<engine::UIText> buttonText;
    engine::Handle<engine::UIText> skipText;
    engine::Handle<engine::UIImage> backgroundImg;
    engine::Handle<engine::UIImage> progressImg;
    std::vector<Heart> Hearts;
    engine::Color WinBackgroundColor{0.12f, 0.47f, 0.36f, 1};
    engine::Color WinProgressFillColor{0.50f, 0.84f, 0.64f, 1};
    engine::Color WinHeartSuccessColor{0.94f, 0.33f, 0.42f, 1};
    engine::Color WinHeartSuccessBorderColor{1, 1, 1, 1};
    engine::Color WinHeartLoseColor{1, 1, 1, 0.15f};
    engine::Color WinHeartLoseBorderColor{1, 1, 1, 0.35f};
    engine::Color LoseBackgroundColor{0.45f, 0.16f, 0.22f, 1};
    engine::Color LoseProgressFillColor{0.94f, 0.49f, 0.49f, 1};
    engine::Color LoseHeartColor{1, 1, 1, 0.15f};
    engine::Color LoseHeartBorderColor{1, 1, 1, 0.35f};
    AfterGameUIStatus UIStatus = AfterGameUIStatus::Default;
    bool _IsWin = false;
    std::int32_t _levelId = 0;

    // The buttons of the view built by Build (empty when a scene builds it otherwise).
    engine::Handle<engine::UIButton> mainButton;
    engine::Handle<engine::UIButton> skipButton;
    engine::Handle<engine::UIButton> videoButton;
    engine::Handle<engine::UIButton> livesButton;

    void Show(bool IsWin, int levelId, int AliveOrbitCount, int CurrentScore, int LevelMaxScore);
    void OnButtonClick();
    void OnSkipButtonClick();
    void OnWatchVideoClick();
    void OnGet20LivesButtonClick();
    void OnRewarded(bool success);
    void OnPurchased(bool success);
    void ShowRate();
    void Hide();
    // totalLives := the stored lives.
    void Reload();
    // The top block back to its logo state.
    void ShowLogoUI();
    // When stored progress could not be read or was set aside as damaged, tells the player
    // once in the alert dialog, as soon as the menu or this view is on screen and no other
    // alert is open. Runs every frame; true when it told.
    bool TellProgressNotice();

    // The lives a win earns with that many satellites alive: 1 for one, 2 for two, 3 for
    // any other number.
    static int LivesEarned(int aliveOrbitCount);

    // The two leaderboard reports of a shown result: with the games service's local user
    // signed in, the total of best scores to "leaderboard_score" and the level to play to
    // "leaderboard_level", each result logged; otherwise one log line and no report.
    // ReportScores sends the two reports without asking about the sign-in.
    static void ReportLeaderboards();
    static void ReportScores();
    // The alert after the last level has been passed (when an alert dialog is registered):
    // OKAY opens the store's review flow, SEND US MAIL a mail to the makers.
    static void ShowMaxLevelAlert();

    // The view built in code: the top block and the result view on one canvas (sorting
    // order 100), hidden, in its logo state, and awake.
    static AfterGameUI* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadLevel(int levelId, bool IsWin);
    void ShowAfterGameUI(bool levelCompleted);
    void SetupUI(bool IsWin, int AliveOrbitCount, int CurrentScore, int LevelMaxScore);
    void ContinueTheGame();
    void OnLevelSwapped(LoadStatus status);
    void StartCountUp(int CurrentScore, int LevelMaxScore);
    void ShowProgress(float f, int LevelMaxScore);
    void SetTopParticle(const std::shared_ptr<engine::Sprite>& sprite);
    void ShowOfflineAlert();
    void OnVideoEvent(AdEvent event, const AdErrorRecord& error);

    engine::TweenRef countUp_;
    // The level swap started by Show has not finished: a press of the main button waits
    // for it (the next level's controller is not there yet) and runs once it has loaded,
    // or, when the swap never reports back, once the spinner's time-out has passed.
    bool swapPending_ = false;
    bool pressQueued_ = false;
    engine::TweenRef swapTimeout_;
    void EndSwapHold();
};

}  // namespace ProjectNembra
