/*
 * Sends each line of the current frame to the canvas with its z dropped.
 */
#include "tools/debug/DebugLinesRenderer.h"

#include "tools/debug/DebugLines.h"

namespace ProjectNembra {

void DebugLinesRenderer::Draw(engine::Canvas& canvas) {
    for (const DebugLine& line : DebugLines::Lines())
        canvas.DrawLine(line.start.xy(), line.end.xy(), width, line.color);
}

}  // namespace ProjectNembra
