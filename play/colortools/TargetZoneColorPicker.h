#pragma once
// Holds the colour of an older level's target zone and puts it on the zone's sprite, and
// the same colour at alpha 0.25 on its shadow, when the component starts (Start is public
// so that an author can run it again). GetColorsFromScene reads the colour back.
// Parts left empty are found when it wakes: sprite := the object's sprite renderer,
// shadow := the first sprite renderer on the object or below it other than sprite. A
// missing sprite or shadow logs one error line and that part is not painted (nor the
// shadow without the sprite).
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectNembra {

class TargetZoneColorPicker : public engine::Component {
public:
    static constexpr float kShadowAlpha = 0.25f;

    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::SpriteRenderer> shadow;
    engine::Color color = engine::Color::White();

    void Start() override;
    // color := the sprite's colour.
    void GetColorsFromScene();
    // The shadow colour last applied.
    engine::Color Alpha() const { return alpha; }

protected:
    void Awake() override;

private:
    engine::Color alpha = engine::Color::White();
};

}  // namespace ProjectNembra
