#pragma once
// The look of the glowing corners of a lesson view: four soft discs at the corners of the
// camera's view, coloured from the corner shape's two materials (the lower corners from
// the first material's "_Color1out" and "_Color2out", the upper ones from the second's).
// A colour shows as bright as its brightest channel, so black corners are dark.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
class SpriteShapeRenderer;
}  // namespace engine

namespace ProjectNembra {

class CornerGlow : public engine::Component {
public:
    engine::Handle<engine::SpriteShapeRenderer> shape;
    // Bottom left, bottom right, top left, top right.
    std::array<engine::Handle<engine::SpriteRenderer>, 4> corners;

protected:
    void LateUpdate() override;
};

}  // namespace ProjectNembra
