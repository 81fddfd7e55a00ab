#pragma once
// Remote configuration: registered defaults, a fetch with a cache expiry, the last fetch's
// status, the activation of fetched values and values read as text. A fetch answers once,
// on the main thread. Until values are activated a key reads its default ("" without one).
//
// LocalRemoteConfig fetches from <data folder>/remote-config.json, an object of key to
// text (numbers and booleans are taken as their text; other types are skipped with a log
// line). A missing file is an empty fetch; a damaged one is a failed fetch that keeps the
// values activated before.
#include <functional>
#include <map>
#include <string>

namespace engine {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class TaskOutcome { Completed, Canceled, Faulted };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Invalid;
    std::string throttledUntil;
    std::string fetchTime;
};

class RemoteConfig {
public:
    using FetchDone = std::function<void(TaskOutcome)>;
    virtual ~RemoteConfig() = default;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    virtual void Fetch(double cacheExpirySeconds, FetchDone done) = 0;
    virtual FetchInfo Info() const = 0;
    // Makes the last fetched values the ones read; false when there was nothing new.
    virtual bool Activate() = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

// Defaults, fetched and active values; what both the local source and the tests share.
class RemoteConfigValues : public RemoteConfig {
public:
    void SetDefaults(const std::map<std::string, std::string>& defaults) override { defaults_ = defaults; }
    FetchInfo Info() const override { return info_; }
    bool Activate() override;
    std::string GetString(const std::string& key) const override;

protected:
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    FetchInfo info_;
};

class LocalRemoteConfig : public RemoteConfigValues {
public:
    static constexpr const char* kFile = "remote-config.json";
    void Fetch(double cacheExpirySeconds, FetchDone done) override;
};

}  // namespace engine
