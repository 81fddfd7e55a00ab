#pragma once
// The level attempt of the level scene that is loaded now. The main-scene controller
// clears it (and the link) before it loads a level; the level's controller sets it when it
// wakes and clears it when it is destroyed, so it tests absent during a level swap.
//
// The fairy reaches the controller through `link`, which the controller fills when it
// registers; each link function looks the live controller up again, and callers test
// `controller` first, so a link left behind by an unloaded level is never called.
#include <functional>
#include <map>

#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Transform;
}

namespace ProjectNembra {

class LevelController;

class ActiveLevel {
public:
    static engine::Handle<LevelController> controller;

    struct Link {
        // Where the centre starts an attempt; nullptr when the scene set none.
        std::function<engine::Transform*()> playerBornPosition;
        // Starts a new scoring segment from a to b.
        std::function<void(engine::Vec2 a, engine::Vec2 b)> Path;
        // Hands over the segment-length table (key 0: birth to waypoint 1; key i: waypoint
        // i to waypoint i + 1) and its total, both in score points.
        std::function<void(const std::map<int, int>& sliderPath, int totalPath)> SetPathTable;
    };
    static Link link;

    // True when a live controller is registered.
    static bool Has() { return controller.Get() != nullptr; }
    // Empties the holder (between tests and runs).
    static void Reset();
};

}  // namespace ProjectNembra
