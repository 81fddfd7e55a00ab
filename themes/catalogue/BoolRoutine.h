#pragma once
// A routine that waits and resumes: each MoveNext() runs it to its next yield and answers
// false once it has ended; Current() is the value it yielded last. Plays back a fixed list
// of yields.
#include <cstddef>
#include <utility>
#include <vector>

namespace ProjectNembra {

class BoolRoutine {
public:
    explicit BoolRoutine(std::vector<bool> yields) : yields_(std::move(yields)) {}

    bool MoveNext() {
        if (next_ >= yields_.size()) {
            ended_ = true;
            return false;
        }
        current_ = yields_[next_++];
        return true;
    }
    bool Current() const { return current_; }
    bool Ended() const { return ended_; }

private:
    std::vector<bool> yields_;
    std::size_t next_ = 0;
    bool current_ = false;
    bool ended_ = false;
};

}  // namespace ProjectNembra
