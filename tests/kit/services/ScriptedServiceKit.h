#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ServiceKit.h"

namespace engine {

// Test double of the service kit: answers the dependency check on the next MainThread run
// with `answer`, or never when silent.
class ScriptedServiceKit : public ServiceKit {
public:
    DependencyStatus answer = DependencyStatus::Available;
    bool silent = false;
    int checks = 0;
    void CheckDependencies(CheckDone done) override;
};

}  // namespace engine
