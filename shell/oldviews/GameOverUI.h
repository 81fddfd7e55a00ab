#pragma once
// The older lose view of the main scene: over a blurred game it offers to continue the
// lost attempt for one life (with no life left, a video button instead), with a countdown
// and a skip button that opens the score view. It also carries a copy of the main menu's
// top block, filled as the after-game view fills its own. Nothing in the game opens it:
// OnLose is there for a scene that binds it. The video and get-lives buttons only wait
// (spinner or wait pop-up; offline, an alert whose OKAY resumes the countdown): no video
// or purchase is asked for, and OnRewarded / OnPurchased, which add no lives, are for the
// scene to call. As everywhere in the game the lives never go below 0.
//
// The main-scene controller sits above the shell, so the scene hands in what the view
// calls on it: shining (GameManager.Shining), continueClicked (GameManager.ContinueClicked)
// and the menu blur of the camera's image effect (blurActive, blurDisable). Each may be
// empty: then that step does nothing. The lives go to the back end through ShellHooks.
// The image effect blurs the whole picture; the view keeps which of its two masks is the
// one in use (BlurMask). Main thread only.
#include <functional>
#include <memory>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Image;
class Object;
class PostEffects;
class RectTransform;
class Scene;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;
class CountDownExtension;
class ScoreViewUI;

class GameOverUI : public engine::Component {
public:
    static constexpr const char* kOnLoseAnim = "OnLoseAnim";
    static constexpr float kBlurSeconds = 0.3f;
    static constexpr float kShadowAlpha = 0.3f;
    static constexpr float kButtonBackAlpha = 0.5f;
    // The lives counter's frame as the view lays it out.
    static constexpr engine::Vec2 kLivesRectAnchorMin{0.2713415f, 0.3174755f};
    static constexpr engine::Vec2 kLivesRectAnchorMax{0.7286586f, 0.8650491f};

    static inline engine::Handle<GameOverUI> Instance;

    engine::Handle<engine::Object> DefaultLogo, GameOver, Score, TopView;
    engine::Handle<engine::UIText> highText, currentScore, attempt, levelOfDeath, highScore, totalLives;
    engine::Handle<ScoreViewUI> scoreViewUI;
    std::shared_ptr<const ColorPalette> colorPalette;
    engine::Handle<engine::Object> loseView;
    engine::Handle<engine::Object> loseContinueButton, loseWatchVideoButton;
    engine::Handle<engine::Object> loseCountDown;
    engine::Handle<engine::Object> watchVideoImg;
    engine::Handle<CountDownExtension> loseCountDownExtension;
    engine::Handle<engine::RectTransform> loseLivesCountRect;
    engine::Handle<engine::UIImage> loseTitleBack, loseTitleFront, loseTopBack, loseTopFront, loseBottomBack,
        loseBottomFront, loseSkipBack, loseSkipFront, loseTopSlider, loseTopSliderBack, loseGetLivesButtonTextFront,
        loseGetLivesButtonTextBack, loseGetLivesButtonIconFront, loseGetLivesButtonIconBack,
        loseWatchVideoButtonTextFront, loseContinueButtonTextFront, loseContinueButtonTextBack,
        loseContinueButtonIconFront, loseContinueButtonIconBack, loseWatchVideoButtonTextBack,
        loseWatchVideoButtonIconFront, loseWatchVideoButtonIconBack;
    engine::Handle<engine::UIText> loseTitleText, loseCountDownText, loseTopLivesText, loseGetLivesText,
        loseContinueText, loseBottomDescText, loseBottomLivesText, loseWatchVideoText, loseSkipText;
    engine::Handle<engine::UIImage> loseContinueIcon, loseGetLivesIcon, loseWatchVideoIcon;
    engine::Handle<engine::UIImage> getLives1Back, getLives1Front, getLives2Front, getLives2Back;
    engine::Handle<engine::UIImage> shadowImg;
    std::shared_ptr<engine::Image> maskOfLoseView, maskOfSettingsView;
    engine::Handle<engine::PostEffects> imageEffect;
    bool IsSkipped = false;

    std::function<void(bool block)> shining;
    std::function<void()> continueClicked;
    std::function<void(engine::PostEffects&)> blurActive, blurDisable;

    // The blur mask the image effect was last given (the lose view's or the settings').
    const std::shared_ptr<engine::Image>& BlurMask() const { return blurMask_; }

    // The buttons of the view built by Build.
    engine::Handle<engine::UIButton> continueButton, videoButton, getLivesButton, skipButton;

    void OnLose();
    void OnLoseContinueButtonClick();
    void OnLoseSkipButtonClick();
    void WatchVideoButtonClick();
    void Get20LivesButtonClick();
    void OnRewarded(bool success);
    void OnPurchased(bool success);
    void ShowAfterGameUI(bool levelCompleted);
    void ShowLogoUI();
    // totalLives := the stored lives.
    void Reload();
    void UpdateColors();

    // The view built in code on its own canvas (sorting order 105): the top block and the
    // lose view, hidden, in the logo state and awake, its buttons bound.
    static GameOverUI* Build(const ColorPalette* palette = nullptr, engine::Scene* scene = nullptr);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Shining(bool block);
    void RestoreLayout();
    void BlurOff();
    void SetBlurMask(const std::shared_ptr<engine::Image>& mask);
    void ShowOfflineAlert();
    void ShowLivesOffer();
    std::shared_ptr<engine::Image> blurMask_;
};

}  // namespace ProjectNembra
