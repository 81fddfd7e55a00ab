#pragma once
// The main scene's backdrop behind every level: a gradient sprite that travels with the
// camera, from the active palette's backgroundFromColor at the bottom to its
// backgroundToColor at the top, with the camera's clear colour to match. It follows the
// palette in the registry (Gaming::colorPalette) whenever that changes; the built-in
// fallback palette stands in while none is registered.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class ColorPalette;

class MenuBackground : public engine::Component {
public:
    // The gradient sprite; the one on this object when not set.
    engine::Handle<engine::SpriteRenderer> sprite;
    // Its clear colour follows the gradient's top; the camera above this object when not set.
    engine::Handle<engine::Camera> cam;

    // Paints the gradient with the palette's two background colours.
    void Apply(std::shared_ptr<const ColorPalette> palette);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Held so that a new palette at the address of a freed one is still seen as new.
    std::shared_ptr<const ColorPalette> applied_;
};

}  // namespace ProjectNembra
