#pragma once
// The shadow of an obstacle part: a copy of its outline offset 0.2 units from the scene
// object named "ShadowDir" toward the world origin, so every shadow of a level falls the
// same way.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class ObstacleShadow : public engine::Component {
public:
    static constexpr const char* kShadowDirName = "ShadowDir";

    engine::Transform* ShadowDir = nullptr;
    engine::Transform* ShadowParent = nullptr;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Color ShadowColor{0, 0, 0, 1};
    float ShadowAlpha = 0.25f;
    engine::Vec2 forceDir;

    void SetPosition();
    void SetColor();
};

}  // namespace ProjectNembra
