#pragma once
// Keeps the dots of a dotted line round: every frame the main texture of the line's shared
// material repeats once per width along the line, scale (1 / width, 1). The line renderer on
// the object is found at wake; without it, or without a material, nothing happens. A line of
// zero (or negative) width leaves the scale as it was rather than dividing by zero.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class LineRenderer;
}

namespace ProjectNembra {

class DottedLine : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    // The line's start width last seen.
    float width = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ProjectNembra
