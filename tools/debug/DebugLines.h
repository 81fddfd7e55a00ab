#pragma once
// Lines that last one frame, for test components that show vectors: a line given during a
// frame is drawn at the end of that frame by any DebugLinesRenderer in the scene, and is
// gone in the next frame.
#include <vector>

#include "engine/platform/Math.h"

namespace ProjectNembra {

struct DebugLine {
    engine::Vec3 start;
    engine::Vec3 end;
    engine::Color color;
};

class DebugLines {
public:
    static void DrawLine(engine::Vec3 start, engine::Vec3 end, engine::Color color);
    // From start along the vector.
    static void DrawRay(engine::Vec3 start, engine::Vec3 direction, engine::Color color) {
        DrawLine(start, start + direction, color);
    }
    // The lines of the current frame.
    static const std::vector<DebugLine>& Lines();
    static void Clear();
};

}  // namespace ProjectNembra
