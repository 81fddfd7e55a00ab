#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/services/ReviewService.h"

namespace engine {

// Test double. Each request takes the next scripted answer at once; with none scripted it
// waits until AnswerNext. Successful answers carry ReviewInfo ids 1, 2, ...
class ScriptedReviewService : public ReviewService {
public:
    std::deque<bool> answers;          // answers to give, in order
    int requests = 0;                  // requests received
    std::vector<ReviewInfo> launched;  // flows launched, in order

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info) override;

    // Answers the oldest waiting request; false when none waits.
    bool AnswerNext(bool ok);
    int Pending() const { return static_cast<int>(pending_.size()); }

private:
    void Answer(RequestDone& done, bool ok);
    std::deque<RequestDone> pending_;
    std::uint64_t nextId_ = 0;
};

}  // namespace engine
