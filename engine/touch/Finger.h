#pragma once
// A finger as the touch selection layer reports it: which touch, where it is now and
// where it came down. Programmatic selections use a finger with no touch (id -1).
#include "engine/platform/Math.h"

namespace engine {

struct Finger {
    static constexpr int kNone = -1;

    int id = kNone;
    Vec2 screenPosition;       // pixels, origin at the bottom-left corner
    Vec2 startScreenPosition;  // where the touch began

    bool IsTouch() const { return id != kNone; }
};

}  // namespace engine
