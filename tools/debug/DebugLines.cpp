/*
 * Holds one list shared by all callers, emptied not at frame end but by the first draw or read in
 * a new frame.
 */
#include "tools/debug/DebugLines.h"

#include <cstdint>

#include "engine/platform/Time.h"

namespace ProjectNembra {
namespace {
struct Store {
    std::vector<DebugLine> lines;
    int64_t frame = -1;
};
Store& S() {
    static Store s;
    return s;
}
// Forgets the lines of earlier frames.
Store& Current() {
    Store& s = S();
    if (s.frame != engine::Time::FrameCount()) {
        s.lines.clear();
        s.frame = engine::Time::FrameCount();
    }
    return s;
}
}  // namespace

void DebugLines::DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color) {
    Current().lines.push_back({start, end, color});
}

// Refers to the shared list itself, so a later DrawLine can invalidate iterators into it.
const std::vector<DebugLine>& DebugLines::Lines() { return Current().lines; }

void DebugLines::Clear() { S() = Store{}; }

}  // namespace ProjectNembra
