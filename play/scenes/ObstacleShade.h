#pragma once
// Gives an obstacle's filled outline the colour of its shade. The obstacle group's
// ObstacleStyle paints four swatch renderers, darkest first; each obstacle follows the
// swatch of its shade (0 dark .. 3 light), so repainting the group repaints every outline.
// A deadly obstacle shows the active palette's ErrorColor instead (at the swatch's alpha,
// so it fades with the others): the player must see at a glance which walls end a flight.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
class SpriteShapeRenderer;
}  // namespace engine

namespace ProjectNembra {

class ObstacleShade : public engine::Component {
public:
    // The swatch this obstacle takes its colour from.
    engine::Handle<engine::SpriteRenderer> swatch;
    // The outline coloured; the one on this object when not set.
    engine::Handle<engine::SpriteShapeRenderer> outline;
    int shade = 0;
    // Ends the attempt when touched: drawn in the palette's ErrorColor.
    bool deadly = false;

    // What the outline shows for a swatch colour (ErrorColor, or a plain red while no
    // palette is registered, for a deadly obstacle).
    engine::Color ColorFor(engine::Color swatchColor) const;

    // Copies the swatch's colour onto the outline now.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Color applied_ = engine::Color::Clear();
    bool hasApplied_ = false;
    // The palette a deadly obstacle took its colour from.
    const void* appliedPalette_ = nullptr;
};

}  // namespace ProjectNembra
