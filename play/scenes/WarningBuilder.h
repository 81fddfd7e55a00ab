#pragma once
// Builds a level's obstacle warnings: on every satellite a long-range warning (at work while
// it pulls) and a short-range one (while it rests) with their badges, pulse and the
// satellite's direction arrow; on the player the scan around it; the warning dots under
// their own object; and the obstacles-ahead banner.
//
// Layout:
//     "Player"                       CollisionsAroundOrbits
//       "Orbit k" > "Orbitor"
//         "Warnings"                 LongObstacleDetection, ShortObstacleDetection
//           "Danger" / "Warning" / "Pulse"
//     "WarningDots"                  the dots (world positions)
//     "ForwardObstacles"             ForwardObstacleUI and its banner canvas
#include <vector>

namespace engine {
class Object;
}

namespace ProjectNembra {

class CollisionsAroundOrbits;
class ForwardObstacleUI;
class LongObstacleDetection;
class Orbitor;
class ShortObstacleDetection;

class WarningBuilder {
public:
    // Scan radius around the player: the long orbit (4.5), a satellite's collider and the
    // short-range warning's reach beyond it.
    static constexpr float kAroundRadius = 7.5f;

    struct Parts {
        std::vector<LongObstacleDetection*> longRange;
        std::vector<ShortObstacleDetection*> shortRange;
        CollisionsAroundOrbits* around = nullptr;
        ForwardObstacleUI* banner = nullptr;
    };

    // `obstacleMask` is the layer mask of what counts as an obstacle.
    static Parts Build(engine::Object& root, engine::Object& player, const std::vector<Orbitor*>& satellites,
                       int obstacleMask);
};

}  // namespace ProjectNembra
