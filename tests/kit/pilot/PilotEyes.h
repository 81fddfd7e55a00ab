#pragma once
// Turns the running scenes into a PilotView: everything is projected through the main
// camera, as a player would see it on the screen.
#include "kit/pilot/PilotView.h"

namespace engine {
class Camera;
}

namespace ProjectNembra {

class PilotEyes {
public:
    // Obstacles whose outline lies farther than this from the centre are not reported.
    static constexpr float kLookRadius = 16.0f;
    // The tag of the obstacles' objects.
    static constexpr const char* kObstacleTag = "Obstacles";
    // Spacing of the outline points (world units).
    static constexpr float kOutlineStep = 0.5f;

    // The picture of this frame through `camera` (the main camera when null). Without a
    // camera or a registered player the view is empty (not live, no centre).
    static PilotView Look(engine::Camera* camera = nullptr);
};

}  // namespace ProjectNembra
