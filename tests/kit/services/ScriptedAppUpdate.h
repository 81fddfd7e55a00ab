#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AppUpdateService.h"

namespace engine {

// Test double of the in-app update: scripted update information; the started update is
// `operation`, whose status and done flag the test moves; the completion answers on the next
// run, or waits in pendingCompletion.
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

}  // namespace engine
