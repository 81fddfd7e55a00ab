#include "engine/services/AdService.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace engine {

void LocalAdService::Initialize(InitDone done) {
    MainThread::Post([done] {
        if (done) done(false, AdServiceError{1, "no ad network on this machine"});
    });
}

void LocalAdService::ShowRewardedVideo() { Log::Info("Ads: no rewarded video is cached"); }

}  // namespace engine
