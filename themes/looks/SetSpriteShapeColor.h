#pragma once
// Puts a fixed colour into a material ("_Color") and gives that material to the sprite
// shape on its own object.
#include <memory>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace ProjectNembra {

class SetSpriteShapeColor : public engine::Component {
public:
    engine::Color color = engine::Color::White();
    std::shared_ptr<engine::Material> usedMaterial;

    // Without a material or a sprite shape this logs an error and changes nothing.
    void UpdateColors();
};

}  // namespace ProjectNembra
