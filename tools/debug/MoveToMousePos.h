#pragma once
// Click-to-steer: while the primary button (the first touch) is held over a collider, the
// point under it becomes the target; the object turns toward the target, keeps its sprite
// upright and flies along its up vector, speeding up while it may move and slowing down
// within 1 unit of the target until the target is more than 3 units away.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Object.h"

namespace ProjectNembra {

class MoveToMousePos : public engine::Component {
public:
    engine::Vec3 newPosition;
    bool canMove = true;
    engine::Handle<engine::Object> spriteTransform;
    float speed = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ProjectNembra
