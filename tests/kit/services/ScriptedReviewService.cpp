/*
 * Answers a review request inside the call if answers has an entry, and otherwise parks it for
 * AnswerNext, oldest first.
 */
#include "kit/services/ScriptedReviewService.h"

#include "engine/platform/Log.h"

namespace engine {

void ScriptedReviewService::RequestReviewFlow(RequestDone done) {
    ++requests;
    if (answers.empty()) {
        pending_.push_back(std::move(done));
        return;
    }
    const bool ok = answers.front();
    answers.pop_front();
    Answer(done, ok);
}

void ScriptedReviewService::LaunchReviewFlow(const ReviewInfo& info) { launched.push_back(info); }

bool ScriptedReviewService::AnswerNext(bool ok) {
    if (pending_.empty()) return false;
    // Taken off the queue before it is answered, so a callback that requests again joins behind
    // the others.
    RequestDone done = std::move(pending_.front());
    pending_.pop_front();
    Answer(done, ok);
    return true;
}

void ScriptedReviewService::Answer(RequestDone& done, bool ok) {
    ReviewInfo info;
    // Failures use up no id: true, false, true gives ids 1 and 2 to the successes.
    if (ok) info.id = ++nextId_;
    if (done) done(ok, info);
}

}  // namespace engine
