/*
 * Runs the launch as a chain of callbacks: starting records, service kit check, remote
 * configuration, app update, login, push registration and the first scene. A step that fails or
 * gets no answer in time does not stop the chain; before the login it goes on to Yonlendir, where
 * the paths meet. Requests guarded by Begin race a timer, and the shared Wait lets just one side
 * continue. loginStarted_ and sceneRequested_ keep the login and the scene load from happening
 * twice.
 */
#include "shell/launch/FirstScene.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/device/Addons.h"
#include "core/records/ColorMode.h"
#include "core/store/Database.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/tween/Tween.h"
#include "services/backend/PF.h"
#include "shell/menu/MainMenuController.h"

namespace ProjectNembra {

using engine::Log;
using engine::Services;
using ZelkoraAddOns::Addons;
using ZelkoraAddOns::Database;

// Shared by a request's callback and its timer; whichever calls Take first goes on and the other
// returns without effect.
struct FirstScene::Wait {
    bool over = false;
    engine::TweenRef timer;
    // True the first time: the answer (or the time-out) is taken; later calls are dropped.
    bool Take() {
        if (over) return false;
        over = true;
        timer.Kill();
        return true;
    }
};

// Call this before making the request, so that an answer given at once already finds the wait. The
// text in what is kept as a bare pointer until the timer fires, so pass a string literal.
std::shared_ptr<FirstScene::Wait> FirstScene::Begin(float timeout, const char* what, std::function<void()> onTimeout) {
    auto wait = std::make_shared<Wait>();
    engine::LifeWatch watch = Watch();
    wait->timer = engine::Tween::DelayedCall(timeout, [wait, watch, what, onTimeout = std::move(onTimeout)] {
        // The watch is tested first because onTimeout uses the scene object, which may be gone by
        // now.
        if (watch.expired() || !wait->Take()) return;
        Log::Error("Launch: no answer from ", what, " in time; going on without it");
        onTimeout();
    });
    return wait;
}

void FirstScene::Start() {
    Addons::SetBundleVersionCode(BundleVersionCode);
    // (The engine loads scenes between frames; it has no background loading priority.)
    if (Database::LogInCounter() == 0) {
        Database::SetScreenColorMode(ColorMode::Dark);
        Database::SetTotalLives(10);
        Database::SetActiveSceneStyleID(0);
        Database::SetPlayerIndexOnActiveStyle(7);
    }
    Database::SetLogInCounter(Database::LogInCounter() + 1);

    // Offline, the kit, the configuration and the update check are skipped and the launch goes
    // straight to the login step.
    if (!Addons::IsConnected()) {
        Yonlendir();
        return;
    }
    engine::LifeWatch watch = Watch();
    auto wait = Begin(kKitTimeout, "the service kit", [this] {
        // Login later reads this flag to decide on push registration, so it is set before going
        // on.
        PF::FirebaseInitialized = false;
        Yonlendir();
    });
    Services::Kit().CheckDependencies([this, watch, wait](engine::DependencyStatus status) {
        if (watch.expired() || !wait->Take()) return;
        OnKitChecked(status);
    });
}

void FirstScene::OnKitChecked(engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
        PF::FirebaseInitialized = true;
        InitializeRemoteConfig();
        FetchDataAsync();
        return;
    }
    PF::FirebaseInitialized = false;
    Log::Error("Could not resolve all service kit dependencies: ", engine::ServiceKit::Name(status));
    Yonlendir();
}

void FirstScene::InitializeRemoteConfig() { Services::Remote().SetDefaults({{kVersionKey, ""}}); }

void FirstScene::FetchDataAsync() {
    Log::Info("Fetching data...");
    engine::LifeWatch watch = Watch();
    auto wait = Begin(kFetchTimeout, "the remote configuration", [this] { Yonlendir(); });
    Services::Remote().Fetch(0, [this, watch, wait](engine::TaskOutcome outcome) {
        if (watch.expired() || !wait->Take()) return;
        OnFetched(outcome);
    });
}

// The fetch status decides only the activation and the log lines; the task's outcome alone picks
// the next step. A Completed task whose status is Failure therefore still goes on to
// CheckVersions.
void FirstScene::OnFetched(engine::TaskOutcome outcome) {
    auto& remote = Services::Remote();
    const engine::FetchInfo info = remote.Info();
    switch (info.lastFetchStatus) {
        case engine::FetchStatus::Success:
            // The answer is not needed: with nothing new the values activated before stay.
            remote.Activate();
            Log::Info("Remote data loaded and ready (last fetch time ", info.fetchTime, ").");
            break;
        case engine::FetchStatus::Failure:
            if (info.failureReason == engine::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until ", info.throttledUntil);
            else if (info.failureReason == engine::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case engine::FetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
    switch (outcome) {
        case engine::TaskOutcome::Canceled:
            Log::Info("Fetch canceled.");
            Yonlendir();
            return;
        case engine::TaskOutcome::Faulted:
            Log::Info("Fetch encountered an error.");
            Yonlendir();
            return;
        case engine::TaskOutcome::Completed:
            Log::Info("Fetch completed successfully!");
            CheckVersions();
            return;
    }
}

void FirstScene::CheckVersions() {
    // CheckForUpdate and the two start methods use this pointer without testing it, so it is set
    // first.
    appUpdateManager = &Services::Updates();
    CheckForUpdate();
}

// Unknown staleness counts as not stale. Priority 3 gives Immediate at 3 days but Flexible at 2
// days or unknown; priority 1 gives Flexible at 5 days and None at 2; priority 4 is Immediate
// whatever the days; -1, meaning no newer release, is None.
FirstScene::UpdateChoice FirstScene::Decide(int p, std::optional<int> stalenessDays) {
    const bool stale = stalenessDays.has_value() && *stalenessDays >= 3;
    if (p >= 4) return UpdateChoice::Immediate;
    if (p >= 2) return stale ? UpdateChoice::Immediate : UpdateChoice::Flexible;
    if (p >= 0) return stale ? UpdateChoice::Flexible : UpdateChoice::None;
    return UpdateChoice::None;
}

// Takes the highest priority among the releases newer than the installed code. With code 10
// installed and releases 9 (priority 5), 11 (priority 1) and 12 (priority 3), release 9 is skipped
// and the result is 3. An empty list, or one with nothing newer, gives -1.
int FirstScene::UpdatePriority(const Releases& releases, int bundleVersionCode) {
    int best = -1;
    bool any = false;
    for (const UpdateInfo& u : releases.UpdateInfos) {
        if (u.Version <= bundleVersionCode) continue;
        best = any ? std::max(best, u.UpdatePriority) : u.UpdatePriority;
        any = true;
    }
    return any ? best : -1;
}

int FirstScene::UpdatePriority() const { return UpdatePriority(GetVersions(), BundleVersionCode); }

Releases FirstScene::GetVersions() {
    const std::string text = Services::Remote().GetString(kVersionKey);
    Log::Error(text);
    return Releases::Parse(text);
}

void FirstScene::CheckForUpdate() {
    engine::LifeWatch watch = Watch();
    auto wait = Begin(kUpdateInfoTimeout, "the update information", [this] { Yonlendir(); });
    appUpdateManager->RequestUpdateInfo([this, watch, wait](bool ok, const engine::AppUpdateInfo& info) {
        if (watch.expired() || !wait->Take()) return;
        // A failed request is treated like having no update: the launch goes on to login.
        if (!ok || info.availability != engine::UpdateAvailability::UpdateAvailable) {
            Yonlendir();
            return;
        }
        switch (Decide(UpdatePriority(), info.clientVersionStalenessDays)) {
            case UpdateChoice::Immediate: StartImmediateUpdate(info); return;
            case UpdateChoice::Flexible:
                StartFlexibleUpdate(info);
                CheckForAsyncComplete();
                return;
            case UpdateChoice::None: Yonlendir(); return;
        }
    });
}

void FirstScene::StartImmediateUpdate(const engine::AppUpdateInfo& info) {
    // The wait starts from zero here; Update then polls the request each frame and goes on when it
    // is done or has taken too long.
    updateWaited_ = 0;
    immediate_ = appUpdateManager->StartUpdate(info, engine::UpdateKind::Immediate);
    if (!immediate_) Yonlendir();
}

void FirstScene::StartFlexibleUpdate(const engine::AppUpdateInfo& info) {
    updateWaited_ = 0;
    flexible_ = appUpdateManager->StartUpdate(info, engine::UpdateKind::Flexible);
    if (!flexible_) {
        ShowBar(false);
        Yonlendir();
        return;
    }
    Update();  // the first look is in this frame
}

void FirstScene::CheckForAsyncComplete() {
    engine::LifeWatch watch = Watch();
    auto wait = Begin(kUpdateTimeout, "the flexible update", [this] {
        ShowBar(false);
        Yonlendir();
    });
    // This callback leaves flexible_ set; the next Update sees loginStarted_ and drops it.
    appUpdateManager->CompleteUpdate([this, watch, wait] {
        if (watch.expired() || !wait->Take()) return;
        ShowBar(false);
        Yonlendir();
    });
}

void FirstScene::Update() {
    if (!immediate_ && !flexible_) return;
    // Unscaled time keeps the count running even if the game's time scale is 0. Only the immediate
    // update is measured by it; the flexible one is timed by the wait in CheckForAsyncComplete.
    updateWaited_ += engine::Time::UnscaledDeltaTime();
    if (immediate_) {
        if (immediate_->IsDone() || updateWaited_ >= kUpdateTimeout) {
            if (!immediate_->IsDone()) Log::Error("Launch: the immediate update did not end in time; going on");
            immediate_.reset();
            Yonlendir();
        }
        return;
    }
    if (flexible_->Status() == engine::UpdateStatus::Canceled) {
        flexible_.reset();
        ShowBar(false);
        Yonlendir();
        return;
    }
    // Tested before ShowBar(true), otherwise the bar hidden on completion would come back on this
    // frame.
    if (loginStarted_) {
        flexible_.reset();  // the completion already went on
        return;
    }
    ShowBar(true);
}

void FirstScene::ShowBar(bool on) {
    if (auto* bar = LoadingBar.Get()) bar->SetActive(on);
}

void FirstScene::Yonlendir() {
    // Several paths can arrive here for one launch, such as a cancelled flexible update and its
    // later time-out; only the first starts the login.
    if (loginStarted_) return;
    loginStarted_ = true;
    engine::LifeWatch watch = Watch();
    // The bool is not used: a failed login goes on offline (PF::IsOnline stays false).
    PF::Init([this, watch](bool) {
        if (watch.expired()) return;
        // Push needs a login, a working kit and a connection together; if one is lacking, the
        // scene is loaded directly.
        if (PF::IsOnline && PF::FirebaseInitialized && Addons::IsConnected()) RegisterPush();
        else LoadScene();
    });
}

void FirstScene::RegisterPush() {
    engine::LifeWatch watch = Watch();
    // On a time-out the registration is still called, with an empty token, so the scene load
    // follows from its callback as in the normal case.
    auto wait = Begin(kTokenTimeout, "the push token", [this] { PF::RegisterForPush("", [this] { LoadScene(); }); });
    Services::Push().RequestToken([this, watch, wait](bool ok, const std::string& token) {
        if (watch.expired() || !wait->Take()) return;
        if (!ok) Log::Error("Launch: the push token could not be read");
        // An empty token makes PF answer at once, so the scene choice still follows.
        PF::RegisterForPush(ok ? token : "", [this, watch] {
            if (!watch.expired()) LoadScene();
        });
    });
}

// Any attempt already made leads to the splash scene, even with lessons left: 1 lesson and 0
// attempts gives Level0_2, while 1 lesson and 4 attempts gives the splash scene. A new player with
// 0 and 0 gets Level0_1.
std::string FirstScene::SceneFor(int lessonsCompleted, int attempt) {
    if (lessonsCompleted > 2 || attempt > 0) return kSplashScene;
    if (lessonsCompleted == 1) return "Level0_2";
    if (lessonsCompleted == 2) return "Level0_3";
    return "Level0_1";
}

void FirstScene::LoadScene() {
    if (sceneRequested_) return;
    sceneRequested_ = true;
    std::string name = SceneFor(Database::LessonsCompleted(), Database::Attempt());
    if (!engine::SceneManager::HasBuilder(name)) {
        Log::Error("Launch: no scene named ", name, " is registered; loading ", kSplashScene, " instead");
        name = kSplashScene;
    }
    // Recorded after the fallback, so it holds the name that is really requested.
    requestedScene_ = name;
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
}

// Puts the stored progress and settings back to blank values. Because the login counter becomes 0,
// the next Start replaces some of them: total lives go from 0 to 10, and the style and player
// index from -1 to 0 and 7.
void FirstScene::Clear() {
    Database::SetPlayfabID("");
    Database::SetLogInCounter(0);
    Database::SetMaxScore(0);
    Database::SetMaxLevel(0);
    Database::SetAttempt(0);
    Database::SetTotalLives(0);
    Database::SetTotalLivesOffline(0);
    Database::SetPlayedSkins({});
    Database::SetGiftPercentage(-1);
    Database::SetActiveSceneStyleID(-1);
    Database::SetPlayerIndexOnActiveStyle(-1);
    Database::SetCanVibrate(true);
    Database::SetHasSoundEffect(true);
    Database::SetHasVoted(false);
    Database::SetLessonsCompleted(0);
    Database::SetScreenColorMode(ColorMode::Dark);
    Database::SetSkinEarningCounter({});
    Database::SetGiftedSkins({});
    // This list lives in memory and not in the database, so it has to be emptied separately.
    MainMenuController::AvaibleSkins.clear();
    Database::SetCurrentScore(0);
}

// 3 is the smallest count that passes the "more than 2" test in SceneFor, so the next launch skips
// the lesson levels.
void FirstScene::SkipAll() { Database::SetLessonsCompleted(3); }

}  // namespace ProjectNembra
