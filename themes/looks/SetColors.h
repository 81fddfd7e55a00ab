#pragma once
// Paints a group of background objects with one of the active palette's contrast colours:
// every sprite, sprite shape and UI image on its object and below it that was active when
// the component woke (children added later are not painted). The level painter owns three
// such groups and sets their contrast before painting: front High, middle Low, back Mid.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "themes/palettes/Constrast.h"

namespace engine {
class SpriteRenderer;
class SpriteShapeRenderer;
class UIImage;
}  // namespace engine

namespace ProjectNembra {

class SetColors : public engine::Component {
public:
    // Low takes the palette's ContrastLow, Mid ContrastMid, High ContrastHigh.
    Constrast constrast = Constrast::Low;

    // Paints the group from Gaming.colorPalette. Without a palette, or with a palette whose
    // ContrastLow is clear (0, 0, 0, 0), logs an error and paints nothing. A contrast value
    // outside Low..High repaints with the colour of the previous paint (clear at first).
    void UpdateColors();

    // The colour last applied.
    engine::Color Color() const { return color; }

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Handle<engine::SpriteShapeRenderer>> spriteShapes;
    std::vector<engine::Handle<engine::UIImage>> Images;
    engine::Color color = engine::Color::Clear();
};

}  // namespace ProjectNembra
