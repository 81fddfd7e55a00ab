#pragma once
// The app store's in-app review: a request for a review flow, answered once through a
// callback on the main thread, and the launch of the flow a successful request returned.
// LocalReviewService stands in on desktop builds; tests script the answers with the test
// kit's double.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

// What a successful request hands back to launch the flow with.
struct ReviewInfo {
    std::uint64_t id = 0;
};

class ReviewService {
public:
    using RequestDone = std::function<void(bool ok, const ReviewInfo& info)>;

    virtual ~ReviewService() = default;
    // Asks for a review flow; done is called exactly once (an empty done is allowed).
    virtual void RequestReviewFlow(RequestDone done) = 0;
    // Shows the flow; the game does not wait for its end.
    virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// Desktop stand-in: logs "review requested" and answers every request at once with success.
class LocalReviewService : public ReviewService {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info) override;

private:
    std::uint64_t nextId_ = 0;
};
}  // namespace engine
