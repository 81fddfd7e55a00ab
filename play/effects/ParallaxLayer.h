#pragma once
// A background layer that moves with the camera by `multiplier` (on x only when
// horizontalOnly). 3 s after it starts it freezes whenever no attempt is live, so the
// layers hold still between attempts.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Transform;
}

namespace ProjectNembra {

class PlayerController;

class ParallaxLayer : public engine::Component {
public:
    static constexpr float kFreezeAfter = 3.0f;

    float multiplier = 0.2f;
    bool horizontalOnly = true;
    engine::Transform* cameraTransform = nullptr;
    engine::Vec3 startCameraPos;
    engine::Vec3 startPos;
    engine::Handle<PlayerController> playerController;
    bool firstTimesReached = false;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace ProjectNembra
