#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ShareSheet.h"

namespace engine {

// Test double of the share sheet: records each request and answers on the next run.
class ScriptedShareSheet : public ShareSheet {
public:
    std::vector<ShareRequest> requests;
    ShareResult result = ShareResult::Shared;
    std::string target = "mail";
    void Share(const ShareRequest& request, ShareDone done) override;
};

}  // namespace engine
