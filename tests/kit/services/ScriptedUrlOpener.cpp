/*
 * Records each link and answers before Open returns; true needs both answer and an openable link.
 */
#include "kit/services/ScriptedUrlOpener.h"

#include "engine/platform/Log.h"

namespace engine {

void ScriptedUrlOpener::Open(const std::string& url, OpenDone done) {
    opened.push_back(url);
    if (done) done(answer && IsOpenableLink(url));
}

}  // namespace engine
