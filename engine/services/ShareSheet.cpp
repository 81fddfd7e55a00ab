#include "engine/services/ShareSheet.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/OutsideJson.h"

namespace engine {

void LocalShareSheet::Share(const ShareRequest& request, ShareDone done) {
    const bool saved =
        OutsideJson::WriteFileAtomically(request.file + ".txt", request.subject + "\n" + request.text + "\n");
    Log::Info("Share: ", request.file, " with \"", request.subject, "\" and ", request.text);
    MainThread::Post([done, saved] {
        if (done) done(saved ? ShareResult::Shared : ShareResult::NotShared, saved ? "file" : "");
    });
}

}  // namespace engine
