#pragma once
// Geometry check of a level: on a grid of cells, the cells where the player (the centre
// with its satellites on their orbits) fits without touching an obstacle are free; from
// the born position a walk over free cells must reach the target zone, every fairy
// waypoint must lie on that walk, in order of distance along it, and each consecutive pair
// (born, waypoints, target) must be joined by a clear straight line or by free cells.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "play/levels/LevelData.h"

namespace ProjectNembra {

class LevelCheck {
public:
    struct Options {
        float cellSize = 0.5f;
        // Collider radius of a satellite.
        float satelliteRadius = 1.0f;
        // Room kept free beyond the outermost satellite.
        float margin = 1.0f;
    };

    enum Cell : uint8_t { Blocked = 0, Free = 1, Reached = 2 };

    struct Report {
        bool ok = false;
        std::vector<std::string> problems;
        float clearance = 0;  // distance the centre keeps from every obstacle
        // The grid: cells[y * width + x], cell (0, 0) centred at origin + cell / 2.
        engine::Vec2 origin;
        float cell = 0;
        int width = 0, height = 0;
        std::vector<uint8_t> cells;
        // Walk length in world units from the born position to the target (0 when unreached).
        float pathLength = 0;

        std::string Text() const;
        bool InGrid(engine::Vec2 p) const;
        uint8_t At(engine::Vec2 p) const;
    };

    // Orbit radius of the outermost idle satellite plus its collider and the margin.
    static float NeededClearance(const LevelData& level, const Options& options);
    static Report Run(const LevelData& level, const Options& options);
    static Report Run(const LevelData& level) { return Run(level, Options{}); }
    // Every obstacle that blocks the player: the static ones, and each trap as the disc it
    // sweeps while it turns.
    static std::vector<ObstacleData> Blockers(const LevelData& level);
};

}  // namespace ProjectNembra
