#pragma once
// Builds a level's hazards under its environment: the lava spouts (an object spawner with
// its cycle, throwing lava objects tagged "Lava"), the bombs (reach, fill, circle, ring,
// body with its counter, explosion), the black holes (reach and pull) and the rotating
// traps' turning (their obstacles are built with the level's obstacles). Every satellite's
// collider gets its lava detector. The hazards sit on a layer of their own, which meets
// only the player's colliders, so the warnings and probes that scan for obstacles do not
// take a bomb's or a black hole's reach for a wall.
//
// Layout under "Enviroment":
//     "Lava k"        ObjectSpawner, LavaController, HazardColors; its lava objects below it
//     "Bomb k"        CircleCollider2D (trigger), BombController
//       "Circle"      the reach (shared material with the fill), TweenAnimation
//       "Ring"        RingRenderer, RingMesh
//       "HighLight"   the idle look; "Fill" below it
//       "BombMain"    the body and "Counter"
//       "Explosion"   the explosion's look and its particles
//     "BlackHole k"   CircleCollider2D (trigger), BlackHoleController, HazardColors
#include <vector>

#include "play/levels/LevelData.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class BlackHoleController;
class BombController;
class LavaController;
class Orbitor;
class TrapControll;

class HazardBuilder {
public:
    static constexpr int kHazardLayer = 13;
    static constexpr const char* kLavaTag = "Lava";

    struct Parts {
        std::vector<LavaController*> lava;
        std::vector<BombController*> bombs;
        std::vector<BlackHoleController*> blackHoles;
        std::vector<TrapControll*> traps;
    };

    // `traps` are the trap pivots already built, in the level's order; `satellites` the
    // player's satellites. Also fills the level flow's hook that sets the bombs idle.
    static Parts Build(engine::Object& enviroment, const LevelData& level, const std::vector<engine::Object*>& traps,
                       const std::vector<Orbitor*>& satellites);
};

}  // namespace ProjectNembra
