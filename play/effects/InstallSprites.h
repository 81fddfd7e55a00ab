#pragma once
// Editor tool: Setup adds every sprite of its list, in order, to the texture-sheet frames of
// the particle system on its object (nothing happens without one). Nothing in the game calls
// it.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace ProjectNembra {

class InstallSprites : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void Setup();
};

}  // namespace ProjectNembra
