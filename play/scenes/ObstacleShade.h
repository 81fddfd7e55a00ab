#pragma once
// Gives an obstacle's filled outline the colour of its shade. The obstacle group's
// ObstacleStyle paints four swatch renderers, darkest first; each obstacle follows the
// swatch of its shade (0 dark .. 3 light), so repainting the group repaints every outline.
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Math.h"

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

    // Copies the swatch's colour onto the outline now.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Color applied_ = engine::Color::Clear();
    bool hasApplied_ = false;
};

}  // namespace ProjectNembra
