#pragma once
// The answer of a contact probe: where it touched something, if it did.
#include "engine/platform/Math.h"

namespace ProjectNembra {

struct Detection2D {
    engine::Vec2 point;
    bool isDetected = false;
};

}  // namespace ProjectNembra
