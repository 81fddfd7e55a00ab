#pragma once
// Test doubles of the services the launch waits for: the service kit, the remote
// configuration, the in-app update and push. Each answers on the next MainThread run from
// what the test scripted, or never when told to stay silent.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "engine/services/AppUpdateService.h"
#include "engine/services/PushService.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceKit.h"
#include "engine/services/ShareSheet.h"

namespace engine {

class ScriptedServiceKit : public ServiceKit {
public:
    DependencyStatus answer = DependencyStatus::Available;
    bool silent = false;
    int checks = 0;
    void CheckDependencies(CheckDone done) override;
};

class ScriptedRemoteConfig : public RemoteConfigValues {
public:
    // The values a fetch brings, and how it ends.
    std::map<std::string, std::string> remote;
    FetchStatus status = FetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Error;
    TaskOutcome outcome = TaskOutcome::Completed;
    bool silent = false;
    int fetches = 0;
    std::vector<double> expiries;
    void Fetch(double cacheExpirySeconds, FetchDone done) override;
    const std::map<std::string, std::string>& Defaults() const { return defaults_; }
};

class ScriptedAppUpdate : public AppUpdateService {
public:
    bool infoOk = true;
    AppUpdateInfo info{UpdateAvailability::UpdateNotAvailable, std::nullopt};
    bool silent = false;
    // The update the game starts (its status and done flag are the test's to move).
    std::shared_ptr<UpdateOperation> operation = std::make_shared<UpdateOperation>();
    std::vector<UpdateKind> started;
    bool completeAnswers = true;  // CompleteUpdate answers on the next run
    int completions = 0;
    void RequestUpdateInfo(InfoDone done) override;
    std::shared_ptr<UpdateOperation> StartUpdate(const AppUpdateInfo& info, UpdateKind kind) override;
    void CompleteUpdate(std::function<void()> done) override;
    std::function<void()> pendingCompletion;
};

class ScriptedPush : public PushService {
public:
    bool tokenOk = true;
    std::string token = "TOKEN";
    bool silentToken = false;
    int tokenRequests = 0;
    std::map<int, Listener> listeners;
    std::map<std::string, NotificationChannel> channels;
    int channelsCreated = 0;
    void RequestToken(TokenDone done) override;
    int AddListener(Listener listener) override;
    void RemoveListener(int id) override { listeners.erase(id); }
    std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
    void CreateChannel(const NotificationChannel& channel) override;
    // Delivers a message to every listener at once.
    void Send(const PushData& data);

private:
    int next_ = 0;
};

class RecordingAnalytics : public AnalyticsService {
public:
    struct Entry {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Entry> events;
    std::vector<std::pair<std::string, std::string>> properties;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
    int Count(const std::string& name) const;
};

class ScriptedShareSheet : public ShareSheet {
public:
    std::vector<ShareRequest> requests;
    ShareResult result = ShareResult::Shared;
    std::string target = "mail";
    void Share(const ShareRequest& request, ShareDone done) override;
};

}  // namespace engine
