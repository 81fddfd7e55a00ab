#pragma once
// Draws the frame's debug lines in the world, `width` world units thick, on top of the
// renderers of lower sorting order.
#include "engine/video/Renderer.h"

namespace ProjectNembra {

class DebugLinesRenderer : public engine::Renderer {
public:
    float width = 0.05f;
    void Draw(engine::Canvas& canvas) override;
};

}  // namespace ProjectNembra
