#pragma once
// The share sheet: a file with a subject and a text, answered once on the main thread with
// the result and the target the player picked.
// LocalShareSheet saves the text beside the file (<file>.txt) and logs both.
#include <functional>
#include <string>

namespace engine {

enum class ShareResult { Unknown, Shared, NotShared };

struct ShareRequest {
    std::string file, subject, text;
};

class ShareSheet {
public:
    using ShareDone = std::function<void(ShareResult, const std::string& target)>;
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request, ShareDone done) = 0;
};

class LocalShareSheet : public ShareSheet {
public:
    void Share(const ShareRequest& request, ShareDone done) override;
};

}  // namespace engine
