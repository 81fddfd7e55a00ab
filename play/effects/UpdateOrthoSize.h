#pragma once
// Keeps a camera's orthographic size equal to a reference camera's, every physics step.
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Camera;
}

namespace ProjectNembra {

class UpdateOrthoSize : public engine::Component {
public:
    engine::Handle<engine::Camera> referance;
    engine::Handle<engine::Camera> mine;

protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
