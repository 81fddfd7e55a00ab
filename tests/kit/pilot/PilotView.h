#pragma once
// What the pilot sees in one frame: screen positions (pixels, origin bottom-left, y up)
// of the centre, the satellites, the route marks, the target zone and the obstacle
// points near the centre, plus the two things a player reads off the screen: whether
// an attempt is running (the fade has lifted) and whether the target zone lit up.
#include <cstdint>
#include <vector>

#include "engine/platform/Math.h"

namespace ProjectNembra {

struct PilotView {
    struct Satellite {
        // Stable while the satellite lives; tells the satellites apart between frames.
        std::uintptr_t id = 0;
        engine::Vec2 position;
    };
    struct Mark {
        engine::Vec2 position;
        // The fairy has moved on past it (the centre got there).
        bool reached = false;
    };

    // An attempt is running: the centre answers the pull.
    bool live = false;
    // The target zone has been reached in this attempt.
    bool won = false;
    // Screen pixels per world unit (the camera's zoom).
    float pixelsPerUnit = 1;
    bool hasCentre = false;
    engine::Vec2 centre;
    std::vector<Satellite> satellites;
    // The route marks in route order.
    std::vector<Mark> waypoints;
    // The mark the fairy shows as the current target; -1 when it shows none.
    int marked = -1;
    bool hasTargetZone = false;
    engine::Vec2 targetZone;
    // For each obstacle near the centre, the point of its outline nearest to the centre.
    std::vector<engine::Vec2> obstacles;
    // Points along the outlines of the obstacles near the centre, about half a world
    // unit apart.
    std::vector<engine::Vec2> outline;
};

}  // namespace ProjectNembra
