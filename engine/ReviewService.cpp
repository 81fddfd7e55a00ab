/*
 * Answers review requests without a store: the local service succeeds at once, the scripted one
 * takes its next answer or keeps the callback until AnswerNext.
 */
#include "engine/ReviewService.h"

#include "engine/Log.h"

namespace engine {

void LocalReviewService::RequestReviewFlow(RequestDone done) {
    Log::Info("review requested");
    if (done) done(true, ReviewInfo{++nextId_});
}

void LocalReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    Log::Info("review flow ", info.id, " shown (no store on this platform)");
}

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
    // Taken off the queue before it is called, so a callback that requests again or calls
    // AnswerNext finds the queue already moved on.
    RequestDone done = std::move(pending_.front());
    pending_.pop_front();
    Answer(done, ok);
    return true;
}

void ScriptedReviewService::Answer(RequestDone& done, bool ok) {
    ReviewInfo info;
    // Failed requests use up no id and pass on the default 0.
    if (ok) info.id = ++nextId_;
    if (done) done(ok, info);
}

}  // namespace engine
