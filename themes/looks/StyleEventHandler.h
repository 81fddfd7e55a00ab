#pragma once
// Recolours the sprite shape on its own object whenever a palette or style has been applied
// (Gaming.StyleSetted): the active palette's ContrastHigh at alpha 0.75. It listens from
// the time it wakes until it is destroyed.
#include "engine/scene/Component.h"

namespace engine {
class SpriteShapeRenderer;
}

namespace ProjectNembra {

class StyleEventHandler : public engine::Component {
public:
    // Without an active palette or a sprite shape this logs an error and changes nothing.
    void UpdateColors();

protected:
    void Awake() override;

private:
    engine::SpriteShapeRenderer* spriteRenderer = nullptr;
};

}  // namespace ProjectNembra
