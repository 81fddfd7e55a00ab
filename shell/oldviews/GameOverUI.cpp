/*
 * Runs the lose view from OnLose to one of its two exits, continue or skip, and fills the top
 * block from the store. Both exits stop and hide the countdown, reset the lives frame, switch the
 * blur off and hide the view. The video and get-lives buttons only pause the countdown; OnRewarded
 * and OnPurchased later resume it on failure, or kill it and offer the continue on success.
 * Elements and scene callbacks are tested before use, so a partly bound view still works through
 * its steps.
 */
#include "shell/oldviews/GameOverUI.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/device/Addons.h"
#include "core/helpers/Algorithms.h"
#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/PostEffects.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/oldviews/ScoreViewUI.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "shell/widgets/CountDownExtension.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText(const engine::Handle<engine::UIText>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// A template because images and texts come as different handle types; both offer SetColor.
template <class Graphic>
void Paint(const engine::Handle<Graphic>& g, engine::Color c) {
    if (g) g->SetColor(c);
}

// Lives as the game keeps them: never below 0 (a stored value below 0 counts as 0).
std::int32_t StoredLives() { return std::max<std::int32_t>(0, Database::TotalLives()); }

}  // namespace

void GameOverUI::Awake() { Instance = engine::Handle<GameOverUI>(this); }

void GameOverUI::Start() { Reload(); }

// Instance is cleared only if it still points here. A second view that woke later has taken it
// over, and destroying the first must not unregister that one.
void GameOverUI::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void GameOverUI::Shining(bool block) {
    if (shining) shining(block);
}

void GameOverUI::Reload() { SetText(totalLives, std::to_string(StoredLives())); }

void GameOverUI::SetBlurMask(const std::shared_ptr<engine::Image>& mask) { blurMask_ = mask; }

// Writes fixed constants, not anchors saved earlier, so calling it repeatedly gives the same
// frame.
void GameOverUI::RestoreLayout() {
    if (!loseLivesCountRect) return;
    loseLivesCountRect->SetAnchorMin(kLivesRectAnchorMin);
    loseLivesCountRect->SetAnchorMax(kLivesRectAnchorMax);
}

// The settings mask is the resting state: it is put back even when there is no effect or no
// blurDisable to call.
void GameOverUI::BlurOff() {
    if (imageEffect && blurDisable) blurDisable(*imageEffect);
    SetBlurMask(maskOfSettingsView);
}

void GameOverUI::OnLose() {
    Reload();
    Shining(false);
    // Cleared for the new loss. Both exits set it, continue as well as skip, so true means that
    // the player has chosen, not that skip was pressed.
    IsSkipped = false;

    SetBlurMask(maskOfLoseView);
    if (imageEffect && blurActive) blurActive(*imageEffect);
    SetShown(loseView, true);

    engine::Tween::Restart(kOnLoseAnim, true);
    // Bound to no object: it runs on even when the view goes away.
    engine::Handle<engine::PostEffects> effect = imageEffect;
    // The step captures its own copy of the handle instead of this, and tests it each time, so
    // neither the view nor the effect has to outlive the tween.
    engine::Tween::Float(0, 1, kBlurSeconds, [effect](float v) {
        if (effect) effect->SetBlurAmount(v);
    });

    // Exactly one of the two buttons is shown. With 3 lives it is continue; with 0, or a stored -2
    // that counts as 0, it is the video button with its image, and the counter reads 0.
    const std::int32_t lives = StoredLives();
    SetShown(loseContinueButton, lives > 0);
    SetShown(loseWatchVideoButton, lives <= 0);
    SetShown(watchVideoImg, lives <= 0);
    SetText(loseTopLivesText, std::to_string(lives));
}

void GameOverUI::OnLoseContinueButtonClick() {
    Shining(true);
    IsSkipped = true;
    // Kill and not Pause, because the choice is final and nothing will resume this countdown.
    if (loseCountDownExtension) loseCountDownExtension->Kill();
    SetShown(loseCountDown, false);
    RestoreLayout();
    BlurOff();
    SetShown(loseView, false);
    // One life for the continue; as everywhere in the game the lives stop at 0 (the button
    // also shows at 0 lives after a video or a purchase, which pay for this continue).
    Database::SetTotalLives(std::max<std::int32_t>(0, StoredLives() - 1));
    // Sent after the store is written and read back from it, so the back end gets the stored
    // number: 3 lives become 2, and 0 stays 0.
    if (ShellHooks::SetLives) ShellHooks::SetLives(Database::TotalLives());
    // Called last, once the view is closed and the life is stored, so the scene's handler finds
    // both settled.
    if (continueClicked) continueClicked();
}

// Closes the view as the continue does, but spends no life and does not call continueClicked.
void GameOverUI::OnLoseSkipButtonClick() {
    IsSkipped = true;
    if (loseCountDownExtension) loseCountDownExtension->Kill();
    SetShown(loseCountDown, false);
    RestoreLayout();
    BlurOff();
    ShowAfterGameUI(false);
    SetShown(loseView, false);
    if (scoreViewUI) scoreViewUI->Show(false);
}

void GameOverUI::ShowOfflineAlert() {
    if (!Interface::Alert) return;
    // The alert can be answered after this view is gone, so the callback holds a handle and tests
    // it before touching the countdown.
    engine::Handle<GameOverUI> self(this);
    Interface::Alert->Show(AlertType::Error, "Internet?", "You don't have a internet connection.", "OKAY", [self] {
        if (Interface::Alert) Interface::Alert->Hide();
        if (self && self->loseCountDownExtension) self->loseCountDownExtension->Resume();
    });
}

void GameOverUI::WatchVideoButtonClick() {
    // Paused before the connection check, so time cannot run out behind the alert or the spinner.
    // The alert's OKAY or a failed OnRewarded resumes it.
    if (loseCountDownExtension) loseCountDownExtension->Pause();
    if (!ZelkoraAddOns::Addons::IsConnected()) {
        ShowOfflineAlert();
        return;
    }
    // No video is asked for here: the spinner waits for OnRewarded.
    if (Interface::Indicator) Interface::Indicator->Show();
}

void GameOverUI::Get20LivesButtonClick() {
    if (loseCountDownExtension) loseCountDownExtension->Pause();
    if (!ZelkoraAddOns::Addons::IsConnected()) {
        ShowOfflineAlert();
        return;
    }
    if (Interface::PopUp) Interface::PopUp->Show("Please wait", "We are preparing...");
}

// Shows the continue button without looking at the count, unlike OnLose: at 0 lives the reward
// itself pays, and the counter still shows the stored number.
void GameOverUI::ShowLivesOffer() {
    SetShown(loseContinueButton, true);
    SetShown(loseWatchVideoButton, false);
    SetShown(watchVideoImg, false);
    SetText(loseTopLivesText, std::to_string(StoredLives()));
    Reload();
    RestoreLayout();
}

void GameOverUI::OnRewarded(bool success) {
    // Hidden before the result is looked at, so the spinner goes away on failure too.
    if (Interface::Indicator) Interface::Indicator->Hide();
    if (!success) {
        if (loseCountDownExtension) loseCountDownExtension->Resume();
        return;
    }
    if (loseCountDownExtension) loseCountDownExtension->Kill();
    SetShown(loseCountDown, false);
    ShowLivesOffer();
}

// Has the same two outcomes as OnRewarded but leaves the spinner alone, since
// Get20LivesButtonClick shows the wait pop-up instead.
void GameOverUI::OnPurchased(bool success) {
    if (!success) {
        if (loseCountDownExtension) loseCountDownExtension->Resume();
        return;
    }
    if (loseCountDownExtension) loseCountDownExtension->Kill();
    ShowLivesOffer();
}

void GameOverUI::ShowAfterGameUI(bool levelCompleted) {
    Reload();
    SetShown(DefaultLogo, false);
    SetShown(GameOver, true);
    SetShown(Score, true);
    SetShown(TopView, true);
    // Counts on MaxLevel having moved past the finished level before the call. With MaxLevel at 8
    // the heading is "LEVEL 7 COMPLETE", while levelOfDeath below reads "8 / 20".
    SetText(highText, levelCompleted ? "LEVEL " + std::to_string(Database::MaxLevel() - 1) + " COMPLETE" : "GAME OVER");
    SetText(highScore, std::to_string(Database::MaxScore()));
    SetText(currentScore, std::to_string(Database::CurrentScore()));
    SetText(attempt, "#" + std::to_string(Database::Attempt()));
    SetText(levelOfDeath, std::to_string(Database::MaxLevel()) + " / 20");
}

// Reverses the visibility set by ShowAfterGameUI and empties three of its texts; highText and
// highScore keep their last values until it runs again.
void GameOverUI::ShowLogoUI() {
    Reload();
    SetShown(DefaultLogo, true);
    SetShown(GameOver, false);
    SetShown(Score, false);
    SetShown(TopView, false);
    SetText(currentScore, "");
    SetText(attempt, "");
    SetText(levelOfDeath, "");
}

// Needs colorPalette set beforehand, as MainMenuStyle::UpdateColors does; without one the view
// keeps its colours.
void GameOverUI::UpdateColors() {
    if (!colorPalette) return;
    const ColorPalette& p = *colorPalette;
    const engine::Color from = p.backgroundFromColor;
    const engine::Color to = p.backgroundToColor;
    Paint(shadowImg, Algorithms::Alpha(from, kShadowAlpha));
    for (const auto* g : {&loseSkipBack, &loseBottomBack, &loseTopBack, &loseTitleBack, &loseTopSliderBack})
        Paint(*g, to);
    // The plates are the reverse of the menu's buttons: backgroundFromColor lies in front and
    // backgroundToColor behind.
    for (const auto* g : {&loseSkipFront, &loseBottomFront, &loseTopFront, &loseTitleFront, &loseTopSlider})
        Paint(*g, from);
    for (const auto* g : {&loseWatchVideoButtonIconBack, &loseWatchVideoButtonTextBack, &loseContinueButtonIconBack,
                          &loseContinueButtonTextBack, &loseGetLivesButtonIconBack, &loseGetLivesButtonTextBack,
                          &getLives1Back, &getLives2Back})
        Paint(*g, Algorithms::Alpha(from, kButtonBackAlpha));
    // These buttons use one colour for both plates, solid here and at 0.5 alpha in the loop above.
    for (const auto* g : {&loseWatchVideoButtonIconFront, &loseWatchVideoButtonTextFront, &loseContinueButtonIconFront,
                          &loseContinueButtonTextFront, &loseGetLivesButtonIconFront, &loseGetLivesButtonTextFront,
                          &getLives1Front, &getLives2Front})
        Paint(*g, from);
    for (const auto* g : {&loseContinueIcon, &loseGetLivesIcon, &loseWatchVideoIcon}) Paint(*g, p.UIColor);
    // The texts need a loop of their own, because a braced list holds one pointer type and these
    // are UIText handles.
    for (const auto* t : {&loseTitleText, &loseCountDownText, &loseTopLivesText, &loseGetLivesText, &loseContinueText,
                          &loseBottomDescText, &loseBottomLivesText, &loseWatchVideoText, &loseSkipText})
        Paint(*t, p.UIColor);
}

}  // namespace ProjectNembra
