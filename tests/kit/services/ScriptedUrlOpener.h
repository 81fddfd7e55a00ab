#pragma once
#include <sys/types.h>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

// Test double: records every link and answers with `answer` at once (false for links that
// are not openable).
class ScriptedUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    bool answer = true;
    void Open(const std::string& url, OpenDone done) override;
};

}  // namespace engine
