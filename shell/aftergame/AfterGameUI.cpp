/*
 * Turns the outcome of an attempt into stored lives, texts, colours and the choice of what the
 * main button does next. Show records the outcome, starts the level swap, draws the view and then
 * sends statistics and scores. The swap ends on its own time, so swapPending_ and pressQueued_
 * hold back a press until OnLevelSwapped or a time-out calls EndSwapHold. UIStatus steers the
 * button and Hide puts it back to Default. Callbacks that outlive a call capture a handle to the
 * view and test it before use, and hooks are tested before they are called.
 */
#include "shell/aftergame/AfterGameUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/device/Addons.h"
#include "core/helpers/Algorithms.h"
#include "core/helpers/M.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "core/store/Saturating.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/video/Sprite.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "shell/popups/LoadingIndicator.h"
#include "shell/popups/LoadingWithText.h"
#include "shell/widgets/UIBuilder.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Database;

namespace {

constexpr std::size_t kMaxErrorMessageLength = 99;

// This and the next helpers skip empty handles, so a view that has only some of its parts can
// still be filled.
void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText(const engine::Handle<engine::UIText>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetColor(const engine::Handle<engine::UIText>& text, engine::Color c) {
    if (text) text->SetColor(c);
}
void SetColor(const engine::Handle<engine::UIImage>& image, engine::Color c) {
    if (image) image->SetColor(c);
}

// Lives as stored and shown: never below 0.
std::int32_t StoredLives() { return std::max<std::int32_t>(0, Database::TotalLives()); }

// Reads the total from the database, so a change must be stored before this is called.
void SendLives() {
    if (ShellHooks::SetLives) ShellHooks::SetLives(Database::TotalLives());
}

void LogAnalytics(const std::string& name, const std::vector<ShellHooks::Parameter>& parameters = {}) {
    if (ShellHooks::LogEvent) ShellHooks::LogEvent(name, parameters);
}

std::string ContactAddress() { return engine::Settings::GetString("contactMail", "makers@nembra.example"); }

}  // namespace

int AfterGameUI::LivesEarned(int aliveOrbitCount) {
    if (aliveOrbitCount == 2) return 2;
    if (aliveOrbitCount == 1) return 1;
    return 3;
}

void AfterGameUI::Awake() {
    Gaming::AfterGameView = this;
    SetShown(particleSystemTop, false);
    SetShown(offerView, false);
}

void AfterGameUI::Start() { Reload(); }

void AfterGameUI::Update() {
    // Asked every frame because a notice may have to wait until an alert can be shown; the call
    // does nothing while its conditions are not met.
    if (Database::HasProgressNotice()) TellProgressNotice();
}

bool AfterGameUI::TellProgressNotice() {
    if (!Database::HasProgressNotice()) return false;
    AlertDialog* alert = Interface::Alert.Get();
    const auto onScreen = [](const engine::Handle<engine::Object>& o) { return o && o->ActiveInHierarchy(); };
    // Not over a running attempt: the menu's top block or this view shows.
    if (!alert || alert->isVisible || !(onScreen(DefaultLogo) || onScreen(TopView) || onScreen(uiView))) return false;
    // Taken only after the checks above have passed, so an early return leaves the notice for a
    // later frame.
    const Database::ProgressNotice notice = Database::TakeProgressNotice();
    // When a notice has both kinds of trouble, the unreadable text wins, since it is the one that
    // tells the player about saving.
    const bool unreadable = !notice.unreadable.empty();
    alert->Show(AlertType::Error, unreadable ? "Progress Not Read" : "Progress Damaged",
                unreadable ? "Your saved progress could not be read. Play on: nothing is saved over it until it "
                             "can be read."
                           : "A saved file was damaged. A copy of it is kept, and play goes on from the start.",
                "OKAY", [] {
                    if (Interface::Alert) Interface::Alert->Hide();
                });
    return true;
}

void AfterGameUI::OnDisable() {
    // The count-up writes to the bar and the text on its own, so it is stopped here instead of
    // running on behind a disabled view.
    if (countUp_.IsActive()) countUp_.Kill();
}

void AfterGameUI::OnDestroy() {
    // Another view may have registered itself since; its registration must survive the end of this
    // one.
    if (Gaming::AfterGameView == this) Gaming::AfterGameView.Reset();
}

void AfterGameUI::Reload() { SetText(totalLives, std::to_string(StoredLives())); }

void AfterGameUI::Show(bool IsWin, int levelId, int AliveOrbitCount, int CurrentScore, int LevelMaxScore) {
    // The outcome is recorded before LoadLevel because the swap may answer within that call, and
    // ShowRate later reads both values.
    _IsWin = IsWin;
    _levelId = levelId;
    LoadLevel(levelId, IsWin);
    SetShown(offerView, false);
    UIStatus = IsWin ? AfterGameUIStatus::Win : AfterGameUIStatus::Lose;
    ShowAfterGameUI(IsWin);
    SetText(levelName, "LEVEL " + std::to_string(levelId));
    SetShown(particleSystemTop, false);
    SetShown(uiView, true);
    SetupUI(IsWin, AliveOrbitCount, CurrentScore, LevelMaxScore);
    // Comes after SetupUI, which changes the stored lives, so the hook runs with the new total in
    // place.
    if (ShellHooks::SetAllStats) ShellHooks::SetAllStats();
    ReportLeaderboards();
}

void AfterGameUI::ReportLeaderboards() {
    // An empty hook counts as not signed in: one log line and no reports.
    if (!ShellHooks::IsGamesServiceAuthenticated || !ShellHooks::IsGamesServiceAuthenticated()) {
        engine::Log::Error("The local user is not authenticated");
        return;
    }
    ReportScores();
}

void AfterGameUI::ReportScores() {
    if (!ShellHooks::ReportScore) return;
    ShellHooks::ReportScore("leaderboard_score", static_cast<std::int64_t>(Database::MaxScore()),
                            [](bool ok) { engine::Log::Error("leaderboard_score : ", ok ? "True" : "False"); });
    ShellHooks::ReportScore("leaderboard_level", Database::MaxLevel(),
                            [](bool ok) { engine::Log::Error("leaderboard_level : ", ok ? "True" : "False"); });
}

void AfterGameUI::LoadLevel(int /*levelId*/, bool IsWin) {
    if (Interface::Indicator) Interface::Indicator->Show();
    if (!ShellHooks::UnloadLevel) return;
    // Set before UnloadLevel, which may call back before it returns. Setting it afterwards would
    // mark a finished swap as pending and hold the button until the time-out. A press left from an
    // earlier swap is dropped as well.
    swapPending_ = true;
    pressQueued_ = false;
    if (swapTimeout_.IsActive()) swapTimeout_.Kill();
    engine::Handle<AfterGameUI> self(this);
    ShellHooks::UnloadLevel(
        IsWin,
        [self](LoadStatus status) {
            if (self) self->OnLevelSwapped(status);
        },
        -1);
    // False here when the callback has already run; then there is nothing to wait for and no
    // time-out is started.
    if (swapPending_) {
        swapTimeout_ = engine::Tween::DelayedCall(LoadingIndicator::kAutoHideSeconds, [self] {
                           if (self) self->EndSwapHold();
                       }).SetLink(gameObject().Watch());
    }
}

// Reached from the swap's answer and from the time-out, whichever comes first. Both flags are
// cleared before OnButtonClick runs, since with swapPending_ still true the press would only be
// queued again.
void AfterGameUI::EndSwapHold() {
    swapPending_ = false;
    if (swapTimeout_.IsActive()) swapTimeout_.Kill();
    if (pressQueued_) {
        pressQueued_ = false;
        OnButtonClick();
    }
}

// Any answer lifts the spinner and the hold on the button, whatever its status. Only the
// last-level status changes the button text, and only Loaded updates the gift bar.
void AfterGameUI::OnLevelSwapped(LoadStatus status) {
    swapPending_ = false;
    if (swapTimeout_.IsActive()) swapTimeout_.Kill();
    if (Interface::Indicator) Interface::Indicator->Hide();
    if (status == LoadStatus::UserReachedMaxLevel) {
        SetText(buttonText, "START LEVEL 1");
        ShowMaxLevelAlert();
    } else if (status == LoadStatus::Loaded && ShellHooks::GiftBarUIUpdate) {
        engine::Handle<AfterGameUI> self(this);
        ShellHooks::GiftBarUIUpdate([self](bool giftViewOpened) {
            // An opened gift view takes the place of the rating request, so the two do not cover
            // each other.
            if (giftViewOpened) return;
            engine::Tween::DelayedCall(kRateDelaySeconds, [self] {
                if (self) self->ShowRate();
            });
        });
    }
    // Kept last because it may run a queued press, which hides the view and resets _levelId and
    // _IsWin.
    EndSwapHold();
}

void AfterGameUI::ShowMaxLevelAlert() {
    if (!Interface::Alert) return;
    Interface::Alert->Show(
        AlertType::Error, "No One Reached Stage 14 Before!",
        "Give us <B>5 stars</B> and write that <I>you have completed the 13 Stages</I> in <B>Google "
        "Play</B>. In this way, we can update levels.",
        "OKAY",
        [] {
            if (Interface::Alert) Interface::Alert->Hide();
            ZelkoraAddOns::Addons::AskForVote();
        },
        "SEND US MAIL",
        [] {
            if (Interface::Alert) Interface::Alert->Hide();
            ZelkoraAddOns::Algorithms::SendEmail(ContactAddress(), "Stage Update",
                                                 "I Reached to Stage 14. Can you please update new levels?");
        });
}

// Asks only after a win on level 1, 3 or 5 while online. Since Hide sets _levelId to 0 and _IsWin
// to false, a delayed call that arrives after the player has moved on shows nothing.
void AfterGameUI::ShowRate() {
    const bool rated = _levelId == 1 || _levelId == 3 || _levelId == 5;
    if (!rated || !_IsWin || !ZelkoraAddOns::Addons::IsConnected()) return;
    if (ShellHooks::ShowRatePopup) ShellHooks::ShowRatePopup();
}

void AfterGameUI::ShowAfterGameUI(bool levelCompleted) {
    Reload();
    SetShown(DefaultLogo, false);
    SetShown(GameOver, true);
    SetShown(Score, true);
    SetShown(TopView, true);
    // The headline takes its number from the stored level, not from the one given to Show: with
    // MaxLevel() at 5 a win reads "LEVEL 4 COMPLETE".
    SetText(highText, levelCompleted ? "LEVEL " + std::to_string(Database::MaxLevel() - 1) + " COMPLETE" : "GAME OVER");
    SetText(highScore, std::to_string(Database::MaxScore()));
    SetText(currentScore, std::to_string(Database::CurrentScore()));
    SetText(attempt, "#" + std::to_string(Database::Attempt()));
    SetText(levelOfDeath, std::to_string(Database::MaxLevel()) + " / 20");
}

void AfterGameUI::SetTopParticle(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!particleSystemTop) return;
    if (auto* image = particleSystemTop->GetComponent<engine::UIImage>()) image->SetSprite(sprite);
}

// Besides drawing, this changes the stored lives, so it must run once for each result: a second
// call would take or give lives again. The colours common to both outcomes are set first, then
// each branch fills in its own texts and hearts.
void AfterGameUI::SetupUI(bool IsWin, int AliveOrbitCount, int CurrentScore, int LevelMaxScore) {
    const engine::Color background = IsWin ? WinBackgroundColor : LoseBackgroundColor;
    SetColor(skipText, background);
    SetColor(buttonText, background);
    SetColor(backgroundImg, background);
    SetColor(progressImg, IsWin ? WinProgressFillColor : LoseProgressFillColor);
    SetShown(skipBtn, !IsWin);

    if (!IsWin) {
        // A loss takes one life, but the lives never go below 0.
        Database::SetTotalLives(std::max<std::int32_t>(0, ZelkoraAddOns::SaturatingAdd(Database::TotalLives(), -1)));
        SendLives();
        // ShowAfterGameUI has already written the total from before the loss, so the text is
        // refreshed here.
        Reload();
        SetTopParticle(LoseTopParticle);
        SetShown(particleSystemTop, true);
        SetText(gameResult, "GAME OVER");
        SetText(afterGameMessage, "Better luck next time!");
        SetText(buttonText, "RESTART");
        // On a loss the hearts are all dimmed, however many satellites were alive.
        for (Heart& heart : Hearts) {
            SetShown(heart.Effect, false);
            SetColor(heart.BorderImage, LoseHeartBorderColor);
            SetColor(heart.MainImage, LoseHeartColor);
        }
        SetColor(progressImg, LoseProgressFillColor);
        StartCountUp(CurrentScore, LevelMaxScore);
        SetText(earnedText, "You couldn't win lives.");
        return;
    }

    SetTopParticle(WinTopParticle);
    SetShown(particleSystemTop, true);
    SetText(gameResult, "COMPLETED");
    SetText(afterGameMessage, "Well Done!");
    SetText(buttonText, "NEXT LEVEL");
    for (std::size_t i = 0; i < Hearts.size(); ++i) {
        Heart& heart = Hearts[i];
        // Hearts light up from the first: with 2 alive, indexes 0 and 1 are earned and index 2 is
        // not. The index is cast to int because an unsigned comparison would turn a negative count
        // into a huge one and light them all.
        const bool earned = static_cast<int>(i) < AliveOrbitCount;
        SetShown(heart.Effect, earned);
        SetColor(heart.BorderImage, earned ? WinHeartSuccessBorderColor : WinHeartLoseBorderColor);
        SetColor(heart.MainImage, earned ? WinHeartSuccessColor : WinHeartLoseColor);
    }
    SetColor(progressImg, WinProgressFillColor);
    StartCountUp(CurrentScore, LevelMaxScore);
    const int earned = LivesEarned(AliveOrbitCount);
    // Counts from StoredLives, so a negative stored total is taken as 0: -2 with 3 earned gives 3,
    // not 1.
    Database::SetTotalLives(ZelkoraAddOns::SaturatingAdd(StoredLives(), earned));
    SendLives();
    SetText(earnedText, "+" + std::to_string(earned) + " Lives Earned!");
    Reload();
}

void AfterGameUI::StartCountUp(int CurrentScore, int LevelMaxScore) {
    // A count-up left from an earlier result would otherwise write to the same bar and text as the
    // new one.
    if (countUp_.IsActive()) countUp_.Kill();
    // Draws the empty bar at once, so the previous result is not seen until the first step of the
    // tween.
    ShowProgress(0, LevelMaxScore);
    engine::Handle<AfterGameUI> self(this);
    countUp_ = engine::Tween::Float(0.0f, static_cast<float>(CurrentScore), kCountUpSeconds,
                                    [self, LevelMaxScore](float f) {
                                        if (self) self->ShowProgress(f, LevelMaxScore);
                                    })
                   .SetEase(engine::Ease::Linear)
                   .SetLink(gameObject().Watch());
}

void AfterGameUI::ShowProgress(float f, int LevelMaxScore) {
    // A path of length 0 has nothing to share out: the bar is full once anything was scored.
    const float share = LevelMaxScore > 0 ? f / static_cast<float>(LevelMaxScore) : (f > 0 ? 1.0f : 0.0f);
    // The bar is limited but the text is not: a score of 30 on a path of 120 fills 0.25, while 150
    // gives 1.25, fills the bar to 1 and still reads "150 / 120".
    if (progressImg) progressImg->SetFillAmount(ZelkoraAddOns::M::Limit(share, 0, 1));
    const long long shown = std::llrint(static_cast<double>(f));  // halves to the even neighbour
    SetText(progressPercentageText, std::to_string(shown) + " / " + std::to_string(LevelMaxScore));
}

void AfterGameUI::OnButtonClick() {
    bool fastMode = false;
    switch (UIStatus) {
        case AfterGameUIStatus::Lose:
            // Tested before the pending swap, so the offer opens at once even while a level is
            // loading. The view stays open behind it and nothing is queued.
            if (Database::TotalLives() <= 0) {
                SetShown(offerView, true);
                return;
            }
            fastMode = true;
            break;
        case AfterGameUIStatus::Win: fastMode = false; break;
        // Hide leaves the status at Default, so a press that arrives when no result is shown ends
        // here with a log line.
        default: engine::Log::Error("BUG!"); return;
    }
    if (swapPending_) {
        // The next level is still loading; the press runs once it has.
        pressQueued_ = true;
        return;
    }
    // Hide resets UIStatus, which is why fastMode was worked out beforehand; it is true after a
    // loss and false after a win.
    Hide();
    if (ShellHooks::PlayButtonClicked) ShellHooks::PlayButtonClicked(fastMode);
}

// Closes the result without starting an attempt. A swap under way goes on, but its end starts
// nothing, because Hide drops a queued press.
void AfterGameUI::OnSkipButtonClick() { Hide(); }

void AfterGameUI::ShowOfflineAlert() {
    if (!Interface::Alert) return;
    Interface::Alert->Show(AlertType::Error, "Internet?", "You don't have a internet connection.", "OKAY", [] {
        if (Interface::Alert) Interface::Alert->Hide();
    });
}

void AfterGameUI::OnWatchVideoClick() {
    if (!ZelkoraAddOns::Addons::IsConnected()) {
        ShowOfflineAlert();
        return;
    }
    if (Interface::Indicator) Interface::Indicator->Show();
    engine::Handle<AfterGameUI> self(this);
    ShellHooks::RewardedVideoListener listener = [self](AdEvent event, const AdErrorRecord& error) {
        if (self) self->OnVideoEvent(event, error);
    };
    if (ShellHooks::ShowRewardedVideo) {
        ShellHooks::ShowRewardedVideo(std::move(listener));
    } else {
        // With no video hook the listener gets an error directly, so the spinner is hidden and the
        // alert shown by the same path as for a real failure.
        listener(AdEvent::AdError, AdErrorRecord{999, "Rewarded Not Initialized!"});
    }
}

void AfterGameUI::OnVideoEvent(AdEvent event, const AdErrorRecord& error) {
    // A close, an error and a reward each end the request: the spinner goes, the listener is
    // removed and only the reward adds lives. An opened event is just logged.
    if (event == AdEvent::AdClosed || event == AdEvent::AdError || event == AdEvent::AdReward) {
        if (Interface::Indicator) Interface::Indicator->Hide();
        if (ShellHooks::RemoveRewardedVideoListener) ShellHooks::RemoveRewardedVideoListener();
        OnRewarded(event == AdEvent::AdReward);
    }
    switch (event) {
        case AdEvent::AdOpened: LogAnalytics("yodo_rewarded_opened"); break;
        case AdEvent::AdClosed: LogAnalytics("yodo_rewarded_closed"); break;
        case AdEvent::AdReward: LogAnalytics("yodo_rewarded_reward"); break;
        case AdEvent::AdError: {
            std::string message = error.message;
            // A message of 99 characters passes whole; one of 100 or more is cut to its first 99.
            if (message.size() >= kMaxErrorMessageLength + 1) message.resize(kMaxErrorMessageLength);
            LogAnalytics("yodo_rewarded_error",
                         {{"error_code", static_cast<std::int64_t>(error.code)}, {"error_message", message}});
            // Only the code that OnWatchVideoClick passes for a missing hook, or an ad error with
            // the same code, brings up the alert; other errors are just logged.
            if (error.code == 999 && Interface::Alert) {
                Interface::Alert->Show(AlertType::Error, "Video Not Loaded",
                                       "The ad video could not be loaded. Try again later.", "OKAY", [] {
                                           if (Interface::Alert) Interface::Alert->Hide();
                                       });
            }
            break;
        }
    }
}

void AfterGameUI::OnRewarded(bool success) {
    if (!success) return;
    // The lives are stored, sent and shown before the alert, so they count even when no dialog is
    // registered or the player never presses CONTINUE.
    Database::SetTotalLives(ZelkoraAddOns::SaturatingAdd(StoredLives(), 2));
    SendLives();
    Reload();
    if (!Interface::Alert) return;
    engine::Handle<AfterGameUI> self(this);
    Interface::Alert->Show(AlertType::Gift, "You Earned 2 Lives!", "Do you want to restart the game?", "CONTINUE",
                           [self] {
                               if (Interface::Alert) Interface::Alert->Hide();
                               if (self) self->ContinueTheGame();
                           });
}

void AfterGameUI::OnGet20LivesButtonClick() {
    if (!ZelkoraAddOns::Addons::IsConnected()) {
        ShowOfflineAlert();
        return;
    }
    if (Interface::PopUp) Interface::PopUp->Show("Please wait", "We are preparing...");
}

// Adds no lives, unlike OnRewarded: Purchaser::ProcessPurchase stores the 20 before it reports
// success, and adding them here would count them twice.
void AfterGameUI::OnPurchased(bool success) {
    if (!success) return;
    if (!Interface::Alert) return;
    engine::Handle<AfterGameUI> self(this);
    Interface::Alert->Show(AlertType::Gift, "You Buy 20 Lives!", "Do you want to restart the game?", "CONTINUE",
                           [self] {
                               if (Interface::Alert) Interface::Alert->Hide();
                               if (self) self->ContinueTheGame();
                           });
}

// Does not check the lives as OnButtonClick does, because it is offered only after a reward or a
// purchase. It passes true, the same value as a restart after a loss.
void AfterGameUI::ContinueTheGame() {
    Hide();
    if (ShellHooks::PlayButtonClicked) ShellHooks::PlayButtonClicked(true);
}

// Ends the result: with the status at Default and the level at 0, late presses and rating calls
// find nothing to act on. swapPending_ is left alone, since the load itself may still be running.
void AfterGameUI::Hide() {
    SetShown(offerView, false);
    SetShown(particleSystemTop, false);
    SetShown(uiView, false);
    SetShown(showAfterContinue, true);
    _IsWin = false;
    UIStatus = AfterGameUIStatus::Default;
    _levelId = 0;
    // Without this, the end of the swap would run a press made before the view was closed.
    pressQueued_ = false;
}

// Reverses the visibility set by ShowAfterGameUI and empties the texts of the last attempt. The
// result view itself is not touched; that is the work of Hide.
void AfterGameUI::ShowLogoUI() {
    Reload();
    SetShown(DefaultLogo, true);
    SetShown(GameOver, false);
    SetShown(Score, false);
    SetShown(TopView, false);
    SetText(currentScore, "");
    SetText(attempt, "");
    SetText(levelOfDeath, "");
}

}  // namespace ProjectNembra
