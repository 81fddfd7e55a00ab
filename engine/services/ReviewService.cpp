#include "engine/services/ReviewService.h"

#include "engine/platform/Log.h"

namespace engine {

void LocalReviewService::RequestReviewFlow(RequestDone done) {
    Log::Info("review requested");
    if (done) done(true, ReviewInfo{++nextId_});
}

void LocalReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    Log::Info("review flow ", info.id, " shown (no store on this platform)");
}

}  // namespace engine
