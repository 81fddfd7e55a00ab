#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/RemoteConfig.h"

namespace engine {

// Test double of the remote configuration: a fetch brings `remote` with the scripted status
// and outcome on the next MainThread run, or never answers when silent.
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

}  // namespace engine
