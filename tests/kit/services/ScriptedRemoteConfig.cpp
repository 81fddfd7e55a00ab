/*
 * Counts each fetch and notes its expiry, then updates the stored state during the call and posts
 * only the outcome to MainThread.
 */
#include "kit/services/ScriptedRemoteConfig.h"

#include <algorithm>

#include "engine/platform/MainThread.h"

namespace engine {

void ScriptedRemoteConfig::Fetch(double cacheExpirySeconds, FetchDone done) {
    ++fetches;
    expiries.push_back(cacheExpirySeconds);
    if (silent) return;
    info_.lastFetchStatus = status;
    info_.failureReason = reason;
    info_.fetchTime = "now";
    // Status and outcome are scripted separately; only the status decides whether remote is taken
    // over.
    if (status == FetchStatus::Success) {
        fetched_ = remote;
        hasFetched_ = true;
    }
    MainThread::Post([done, o = outcome] {
        if (done) done(o);
    });
}

}  // namespace engine
