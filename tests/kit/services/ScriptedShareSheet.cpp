/*
 * Keeps each request and posts the result and target as they stood when Share was called.
 */
#include "kit/services/ScriptedShareSheet.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

void ScriptedShareSheet::Share(const ShareRequest& request, ShareDone done) {
    requests.push_back(request);
    MainThread::Post([done, r = result, t = target] {
        if (done) done(r, t);
    });
}

}  // namespace engine
