#pragma once
// Holds the colour of one obstacle sprite of an older level and puts it on the sprite when
// the component starts (Start is public so that an author can run it again).
// GetColorsFromScene reads the colour back from the sprite. The sprite is the object's own
// when left empty.
//
// GenerateShadow builds the obstacle's shadow: an object named after this one plus
// " shadow" under the scene object "ObstacleShadows" (made in this object's scene when
// missing), with a sprite renderer of the same sprite in black at alpha 0.2 and an
// ObstacleShadow that follows this object, drawn by that renderer, and is placed at once.
// A picker without a sprite logs one error line: Start paints nothing, and the shadow gets
// no sprite.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class ObstacleColorPicker : public engine::Component {
public:
    static constexpr const char* kShadowsName = "ObstacleShadows";
    static constexpr const char* kShadowSuffix = " shadow";
    static constexpr float kShadowAlpha = 0.2f;

    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Color color = engine::Color::White();

    // sprite colour := color.
    void Start() override;
    // color := the sprite's colour.
    void GetColorsFromScene();
    // Makes the shadow object as above and returns it.
    engine::Object* GenerateShadow();

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
