/*
 * Answers update requests as a machine without a store: the information call succeeds but reports
 * no update, and a started update has already failed.
 */
#include "engine/services/AppUpdateService.h"

#include "engine/platform/MainThread.h"

namespace engine {

void LocalAppUpdateService::RequestUpdateInfo(InfoDone done) {
    MainThread::Post([done] {
        AppUpdateInfo info;
        info.availability = UpdateAvailability::UpdateNotAvailable;
        if (done) done(true, info);
    });
}

std::shared_ptr<UpdateOperation> LocalAppUpdateService::StartUpdate(const AppUpdateInfo&, UpdateKind) {
    auto op = std::make_shared<UpdateOperation>();
    // Status and done are both set before returning, so the caller's first poll sees the failure.
    op->SetStatus(UpdateStatus::Failed);
    op->SetDone();
    return op;
}

void LocalAppUpdateService::CompleteUpdate(std::function<void()> done) { MainThread::Post(std::move(done)); }

}  // namespace engine
