#pragma once
// A plain record of an obstacle: its id, its sprite and whether it takes the level's colours.
// Nothing reads or writes it beyond making one.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace ProjectNembra {

struct Obstacle {
    std::string obstacleId;
    std::shared_ptr<engine::Sprite> sprite;
    bool isColorful = false;
};

}  // namespace ProjectNembra
