#pragma once
// The app store's in-app update: the update information (availability and how many days
// the installed build has been stale, which may be unknown), an update started with
// immediate or flexible options that reports its status until it is done, and the
// completion of a flexible update. Answers arrive once, on the main thread.
// LocalAppUpdateService: no update is ever available on this machine.
#include <functional>
#include <memory>
#include <optional>

namespace engine {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
enum class UpdateKind { Immediate, Flexible };
enum class UpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    std::optional<int> clientVersionStalenessDays;
};

// A running update: polled once a frame by its caller.
class UpdateOperation {
public:
    UpdateStatus Status() const { return status_; }
    bool IsDone() const { return done_; }
    void SetStatus(UpdateStatus status) { status_ = status; }
    void SetDone() { done_ = true; }

private:
    UpdateStatus status_ = UpdateStatus::Unknown;
    bool done_ = false;
};

class AppUpdateService {
public:
    using InfoDone = std::function<void(bool ok, const AppUpdateInfo&)>;
    virtual ~AppUpdateService() = default;
    virtual void RequestUpdateInfo(InfoDone done) = 0;
    virtual std::shared_ptr<UpdateOperation> StartUpdate(const AppUpdateInfo& info, UpdateKind kind) = 0;
    virtual void CompleteUpdate(std::function<void()> done) = 0;
};

class LocalAppUpdateService : public AppUpdateService {
public:
    void RequestUpdateInfo(InfoDone done) override;
    std::shared_ptr<UpdateOperation> StartUpdate(const AppUpdateInfo& info, UpdateKind kind) override;
    void CompleteUpdate(std::function<void()> done) override;
};

}  // namespace engine
