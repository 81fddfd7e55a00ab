#pragma once
// Builds the direction hint of a level that offers it (the first level, whose hand pointer
// listens to it): the route spline from the born position through the fairy's waypoints,
// and the hint's line and arrow, switched off until a hint is shown.
#include "play/levels/LevelData.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class SimulateDirection;

class HintBuilder {
public:
    // Levels whose scene holds the hint.
    static bool Offers(const LevelData& level) { return level.Level == 1 && level.fairy.has_value(); }
    static SimulateDirection* Build(engine::Object& root, const LevelData& level);
};

}  // namespace ProjectNembra
