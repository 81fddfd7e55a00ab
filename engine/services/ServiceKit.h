#pragma once
// The service kit behind analytics, remote configuration and push messages: its
// dependency check answers "available" or a failure state. The check runs on a worker
// thread; its answer is handed to the main thread and arrives there exactly once.
// LocalServiceKit answers from the setting "serviceKit.status" ("available" by default;
// "missing", "disabled", "updating", "invalid" or "unavailable" try the failure paths).
#include <functional>
#include <string>
#include <thread>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};

class ServiceKit {
public:
    using CheckDone = std::function<void(DependencyStatus)>;
    virtual ~ServiceKit() = default;
    virtual void CheckDependencies(CheckDone done) = 0;
    static const char* Name(DependencyStatus status);
};

class LocalServiceKit : public ServiceKit {
public:
    ~LocalServiceKit() override;
    void CheckDependencies(CheckDone done) override;
    static DependencyStatus StatusFromSettings();

private:
    std::thread worker_;
};

}  // namespace engine
