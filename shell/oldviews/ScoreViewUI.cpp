/*
 * Runs the score view from its opening to the button that leaves it. Show fills in the texts,
 * locks the play button and asks for the level swap; OnLevelSwapped finishes the job when the
 * answer arrives, using the _levelCompleted that Show stored. Play, home and statistics then lead
 * to the loaded level, the after-game view or the leaderboard. Hooks, handles and callbacks are
 * tested before use, so a scene may leave them empty.
 */
#include "shell/oldviews/ScoreViewUI.h"

#include <cstdint>
#include <string>

#include "core/device/Addons.h"
#include "core/helpers/Algorithms.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "services/backend/PF.h"
#include "shell/aftergame/AfterGameUI.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/oldviews/GameOverUI.h"
#include "shell/oldviews/ScoreViewEffect.h"
#include "shell/popups/AlertDialog.h"
#include "shell/popups/Interface.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;
using ZelkoraAddOns::Database;

namespace {

// Takes an object handle, while the template below takes a component and switches the object it
// sits on. An empty handle is skipped in both, which lets a scene do without toHide, for instance.
void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
template <class Graphic>
void SetShown(const engine::Handle<Graphic>& g, bool shown) {
    if (g) g->gameObject().SetActive(shown);
}
template <class Graphic>
void Paint(const engine::Handle<Graphic>& g, engine::Color c) {
    if (g) g->SetColor(c);
}

// An unset hook counts as not signed in.
bool IsGamesUserAuthenticated() {
    return ShellHooks::IsGamesServiceAuthenticated && ShellHooks::IsGamesServiceAuthenticated();
}

void ShowErrorAlert(const std::string& title, const std::string& message) {
    if (!Interface::Alert) return;
    Interface::Alert->Show(AlertType::Error, title, message, "OKAY", [] {
        // Looked up again when the button is pressed, since the alert may have gone since it was
        // shown.
        if (Interface::Alert) Interface::Alert->Hide();
    });
}

}  // namespace

void ScoreViewUI::Awake() { Instance = engine::Handle<ScoreViewUI>(this); }

void ScoreViewUI::OnDestroy() {
    // Another view may have taken Instance in its own Awake; destroying this one must not clear
    // that.
    if (Instance.Get() == this) Instance.Reset();
}

void ScoreViewUI::Shining(bool block) {
    if (shining) shining(block);
}

void ScoreViewUI::Show(bool levelCompleted) {
    // Stored before the swap is requested, because OnLevelSwapped and HomeButtonClick read it
    // later.
    _levelCompleted = levelCompleted;
    Shining(true);
    if (ShellHooks::SetAllStats) ShellHooks::SetAllStats();
    AfterGameUI::ReportLeaderboards();

    SetShown(main, true);
    SetShown(toHide, false);
    SetShown(playButton, true);
    if (playButton) playButton->SetInteractable(false);
    SetShown(loadingImg, true);
    SetShown(nextLevelImg, false);
    SetShown(tryAgainImg, false);

    if (titleText) {
        titleText->SetWordWrapping(levelCompleted);
        // The title names the level before the stored maximum: with MaxLevel at 8 it reads LEVEL
        // 7, and COMPLETE on a second line.
        titleText->SetText(levelCompleted ? "LEVEL " + std::to_string(Database::MaxLevel() - 1) + "\nCOMPLETE"
                                          : "TRY AGAIN!");
    }
    if (highScoreText) highScoreText->SetText(std::to_string(Database::MaxScore()));
    if (currentScoreText) currentScoreText->SetText(std::to_string(Database::CurrentScore()));

    if (!ShellHooks::UnloadLevel) return;
    // The answer may come after this view is destroyed, so the callback holds a handle and checks
    // it.
    engine::Handle<ScoreViewUI> self(this);
    ShellHooks::UnloadLevel(
        levelCompleted,
        [self](LoadStatus status) {
            if (self) self->OnLevelSwapped(status);
        },
        -1);
}

// Loaded unlocks play and trades the loading image for the one matching the result. Reaching the
// maximum level removes the play button and shows an alert. Any other status changes nothing, so
// play stays locked under the loading image.
void ScoreViewUI::OnLevelSwapped(LoadStatus status) {
    if (status == LoadStatus::Loaded) {
        Shining(true);
        if (playButton) playButton->SetInteractable(true);
        SetShown(loadingImg, false);
        SetShown(nextLevelImg, _levelCompleted);
        SetShown(tryAgainImg, !_levelCompleted);
        return;
    }
    if (status != LoadStatus::UserReachedMaxLevel) return;
    Shining(true);
    SetShown(playButton, false);
    AfterGameUI::ShowMaxLevelAlert();
}

void ScoreViewUI::Hide() {
    Shining(false);
    if (viewEffect) {
        // Cleared while still active, so that no old particles are left when the effect is
        // switched on again.
        viewEffect->Stop();
        viewEffect->gameObject().SetActive(false);
    }
    SetShown(main, false);
    SetShown(toHide, true);
    if (ShellHooks::GiftBarUIUpdate) ShellHooks::GiftBarUIUpdate({});
}

// Closes the view without going through Hide, so the effect and the gift bar are not touched on
// the way into the level.
void ScoreViewUI::MainButtonClick() {
    Shining(false);
    SetShown(main, false);
    SetShown(toHide, true);
    // GameManager.RetryClicked: the loaded level, with its intro.
    if (ShellHooks::PlayButtonClicked) ShellHooks::PlayButtonClicked(false);
}

void ScoreViewUI::HomeButtonClick() {
    Hide();
    if (gameOverUI) gameOverUI->ShowAfterGameUI(_levelCompleted);
}

void ScoreViewUI::ReportAndOpenLeaderboard() {
    AfterGameUI::ReportScores();
    if (showLeaderboard) showLeaderboard();
}

// Tries the cases in order: signed in to both services opens the leaderboard at once, even before
// the connection is tested; offline gives an alert; signed in to the back end alone links the
// games service; otherwise the back end is started first. A failed link or start ends quietly.
void ScoreViewUI::StatsButtonClick() {
    engine::Handle<ScoreViewUI> self(this);
    if (PF::IsLoggedIn() && IsGamesUserAuthenticated()) {
        ReportAndOpenLeaderboard();
        return;
    }
    if (!ZelkoraAddOns::Addons::IsConnected()) {
        ShowErrorAlert("ERROR!", "You don't have Internet connection.");
        return;
    }
    if (PF::IsLoggedIn()) {
        PF::LinkPlayServices([self](bool ok) {
            if (!ok || !self) return;
            // A successful link does not by itself mean the games service is signed in, so that is
            // asked again.
            if (IsGamesUserAuthenticated()) {
                self->ReportAndOpenLeaderboard();
            } else {
                ShowErrorAlert("ERROR!", "Please try again later.");
            }
        });
        return;
    }
    PF::Init([self](bool ok) {
        if (ok && self) self->ReportAndOpenLeaderboard();
    });
}

void ScoreViewUI::UpdateColors() {
    if (!colorPalette) return;
    const ColorPalette& p = *colorPalette;
    // The effect shares this palette and picks its circle colours from it the next time it paints.
    if (viewEffect) viewEffect->colorPalette = colorPalette;
    for (const auto* g :
         {&loadingImg, &nextLevelImg, &tryAgainImg, &currentScoreBackgroundImg, &highScoreImg, &homeImg, &statsImg})
        Paint(*g, p.UIColor);
    Paint(titleText, p.UIColor);
    Paint(highScoreText, p.UIColor);
    for (const auto* g : {&mainButtonBgFront, &statsButtonBgFront, &homeButtonBgFront})
        Paint(*g, p.backgroundFromColor);
    for (const auto* g : {&mainButtonBgBack, &statsButtonBgBack, &homeButtonBgBack})
        Paint(*g, Algorithms::Alpha(p.backgroundFromColor, kButtonBackAlpha));
    Paint(allBackgroundImg, p.backgroundToColor);
    // The current score stands on a badge painted in UIColor, so it takes the background colour to
    // remain readable.
    Paint(currentScoreText, p.backgroundToColor);
}

}  // namespace ProjectNembra
