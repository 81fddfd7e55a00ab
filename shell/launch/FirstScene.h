#pragma once
// The controller of the first scene. Once per app start it stores the build code, writes
// the first-run values and counts the launch, checks the service kit, fetches and
// activates the remote values, reads the release list and may start an in-app update,
// logs in to the back end, registers the push token and loads a lesson or the splash:
//
//   offline:  start -> login -> scene
//   online:   start -> kit check -> (kit ready) remote fetch -> update check
//             -> (at most one update) -> login -> (online, kit ready, connected) push
//             -> scene
//
// A failed kit check, fetch or update check goes straight to the login. No wait is
// endless: every answer the launch waits for has a time-out after which it goes on as if
// the service had failed (the back end's own waits are PF's). The login and the scene
// load each run once, whichever path reaches them first; later arrivals are dropped.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/services/AppUpdateService.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceKit.h"
#include "engine/tween/TweenRef.h"
#include "shell/launch/Releases.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class FirstScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "FirstScene";
    static constexpr const char* kSplashScene = "SplashScene";
    static constexpr const char* kVersionKey = "versionHandler";
    // How long each answer is waited for before the launch goes on without it.
    static constexpr float kKitTimeout = 5.0f;
    static constexpr float kFetchTimeout = 10.0f;
    static constexpr float kUpdateInfoTimeout = 5.0f;
    static constexpr float kUpdateTimeout = 120.0f;
    static constexpr float kTokenTimeout = 5.0f;

    enum class UpdateChoice { None, Immediate, Flexible };

    // Shown while a flexible update runs, hidden when it ends.
    engine::Handle<engine::Object> LoadingBar;
    std::int32_t BundleVersionCode = 18;
    engine::AppUpdateService* appUpdateManager = nullptr;

    void InitializeRemoteConfig();
    void FetchDataAsync();
    void CheckVersions();
    static Releases GetVersions();

    // The update kind for priority p and the staleness in days (absent: not stale).
    static UpdateChoice Decide(int p, std::optional<int> stalenessDays);
    // The greatest priority among releases newer than the build code; -1 without one.
    static int UpdatePriority(const Releases& releases, int bundleVersionCode);
    // The scene the launch goes to for the stored lessons and attempts.
    static std::string SceneFor(int lessonsCompleted, int attempt);

    // Editor and debug buttons.
    static void Clear();
    static void SkipAll();

    // Where the launch is (tests).
    bool LoginStarted() const { return loginStarted_; }
    bool SceneRequested() const { return sceneRequested_; }
    const std::string& RequestedScene() const { return requestedScene_; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnKitChecked(engine::DependencyStatus status);
    void OnFetched(engine::TaskOutcome outcome);
    void CheckForUpdate();
    void StartImmediateUpdate(const engine::AppUpdateInfo& info);
    void StartFlexibleUpdate(const engine::AppUpdateInfo& info);
    void CheckForAsyncComplete();
    int UpdatePriority() const;
    void Yonlendir();
    void RegisterPush();
    void LoadScene();
    void ShowBar(bool on);
    // A guard for one wait: its answer or its time-out, whichever comes first, wins.
    struct Wait;
    std::shared_ptr<Wait> Begin(float timeout, const char* what, std::function<void()> onTimeout);

    bool loginStarted_ = false;
    bool sceneRequested_ = false;
    std::string requestedScene_;
    std::shared_ptr<engine::UpdateOperation> immediate_;
    std::shared_ptr<engine::UpdateOperation> flexible_;
    float updateWaited_ = 0;
};

}  // namespace ProjectNembra
