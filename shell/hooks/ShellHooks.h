#pragma once
// The calls the shell's views make into parts of the game that are built on top of the
// shell (the main-scene controller, the main menu) or beside it (the back end, the ad
// service, analytics, the games service, the store, the rating pop-up). Each hook is a
// slot that the owner of that part fills when it wakes and empties when it goes away.
// An empty hook means that part is absent, and every caller then does what the game does
// without it:
//
//   UnloadLevel, PlayButtonClicked  no main-scene controller: nothing happens (the unload
//                                   never calls back).
//   GiftBarUIUpdate                 no main menu: nothing happens (no rating request).
//   SetLives, SetAllStats           the back end is not logged in: nothing is sent.
//   IsGamesServiceAuthenticated,    not signed in to the games service: no leaderboard
//   ReportScore                     report.
//   ShowRewardedVideo               the ad service is not initialised: the listener hears
//                                   AdError with code 999 at once.
//   RemoveRewardedVideoListener     nothing.
//   LogEvent                        no analytics: nothing.
//   ShowRatePopup                   no rating package: nothing.
//   Get20LivesForGameOverUI         no store: the purchase fails at once.
//
// The main-scene controller (GameManager) fills UnloadLevel, PlayButtonClicked, SetLives,
// SetAllStats, LogEvent, ShowRewardedVideo, RemoveRewardedVideoListener,
// Get20LivesForGameOverUI, IsGamesServiceAuthenticated and ReportScore (both on the games
// service) when it wakes; the main scene's builder fills ShowRatePopup (it asks the rating
// package and shows the pop-up). GiftBarUIUpdate is filled by the main menu's gift bar when
// it exists; until then it stays empty and the game goes on as listed above.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "services/ads/AdEvent.h"
#include "shell/aftergame/LoadStatus.h"

namespace ProjectNembra {

class ShellHooks {
public:
    // One analytics parameter: a whole number or a text.
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, std::string> value;
    };
    using RewardedVideoListener = std::function<void(AdEvent, const AdErrorRecord&)>;

    // GameManager.UnloadLevel(levelCompleted, done, id): unloads the level scene, loads the
    // next (levelCompleted) or the same one, then calls done with the result.
    static inline std::function<void(bool levelCompleted, std::function<void(LoadStatus)> done, int id)> UnloadLevel;
    // GameManager.PlayButtonClicked(FastMode): starts an attempt of the loaded level.
    static inline std::function<void(bool fastMode)> PlayButtonClicked;
    // MainMenuController.GiftBarUIUpdate(done): done(true) when the gift view opened.
    // Filled by the main menu's gift bar when it exists.
    static inline std::function<void(std::function<void(bool giftViewOpened)> done)> GiftBarUIUpdate;

    // PF.SetLives(lives) and PF.SetAllStats().
    static inline std::function<void(std::int32_t lives)> SetLives;
    static inline std::function<void()> SetAllStats;

    // The games service: whether its local user is signed in, and a score report to a
    // leaderboard whose result (success) comes back through done.
    static inline std::function<bool()> IsGamesServiceAuthenticated;
    static inline std::function<void(const std::string& leaderboard, std::int64_t score,
                                     std::function<void(bool)> done)>
        ReportScore;

    // Ads.ShowRewardedVideo(listener) and Ads.RemoveRewardedVideoListener().
    static inline std::function<void(RewardedVideoListener listener)> ShowRewardedVideo;
    static inline std::function<void()> RemoveRewardedVideoListener;

    // An analytics event with its parameters (none for most).
    static inline std::function<void(const std::string& name, const std::vector<Parameter>& parameters)> LogEvent;

    // Asks the rating pop-up package to show its pop-up (it applies its own conditions).
    // Filled by the rating pop-up when it exists.
    static inline std::function<void()> ShowRatePopup;

    // Purchaser.Get20LivesForGameOverUI(): buys the 20-lives item for the after-game view,
    // which hears the result through AfterGameUI::OnPurchased.
    static inline std::function<void()> Get20LivesForGameOverUI;

    // Empties every hook (between tests, and between runs in one process).
    static void Reset();
};

}  // namespace ProjectNembra
