/*
 * Answers update requests from scripted fields, posting callbacks to the main thread instead of
 * running them inside the request.
 */
#include "kit/services/ScriptedAppUpdate.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

void ScriptedAppUpdate::RequestUpdateInfo(InfoDone done) {
    if (silent) return;
    // Copies the answer now, so changing infoOk or info later does not affect a posted reply.
    MainThread::Post([done, ok = infoOk, i = info] {
        if (done) done(ok, i);
    });
}

std::shared_ptr<UpdateOperation> ScriptedAppUpdate::StartUpdate(const AppUpdateInfo&, UpdateKind kind) {
    started.push_back(kind);
    operation->SetStatus(UpdateStatus::Pending);
    return operation;
}

void ScriptedAppUpdate::CompleteUpdate(std::function<void()> done) {
    ++completions;
    if (completeAnswers) MainThread::Post(std::move(done));
    else pendingCompletion = std::move(done);
}

}  // namespace engine
