/*
 * Turns its object by a fixed angle per physics step, after flipping its y scale once at the start
 * when speed_rotation is positive.
 */
#include "play/hazards/TrapControll.h"

#include "engine/scene/Transform.h"

namespace ProjectNembra {

void TrapControll::Start() {
    if (speed_rotation > 0) {
        const engine::Vec3 s = transform().LocalScale();
        transform().SetLocalScale({s.x, -s.y, 1});
    }
}

void TrapControll::FixedUpdate() {
    if (rotationInStart) transform().SetLocalRotation(transform().LocalRotation() + speed_rotation);
}

}  // namespace ProjectNembra
