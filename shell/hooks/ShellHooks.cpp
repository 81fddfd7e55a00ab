/*
 * Clears the hook slots one by one; a hook added to the class needs its own line here, or it
 * survives Reset.
 */
#include "shell/hooks/ShellHooks.h"

namespace ProjectNembra {

void ShellHooks::Reset() {
    UnloadLevel = nullptr;
    PlayButtonClicked = nullptr;
    GiftBarUIUpdate = nullptr;
    SetLives = nullptr;
    SetAllStats = nullptr;
    IsGamesServiceAuthenticated = nullptr;
    ReportScore = nullptr;
    ShowRewardedVideo = nullptr;
    RemoveRewardedVideoListener = nullptr;
    LogEvent = nullptr;
    ShowRatePopup = nullptr;
    Get20LivesForGameOverUI = nullptr;
}

}  // namespace ProjectNembra
