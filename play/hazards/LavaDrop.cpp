/*
 * Moves its object by velocity times the frame's duration, so speed does not depend on frame rate;
 * z is kept.
 */
#include "play/hazards/LavaDrop.h"

#include "engine/platform/Time.h"
#include "engine/scene/Transform.h"

namespace ProjectNembra {

void LavaDrop::Update() {
    const engine::Vec3 p = transform().Position();
    const engine::Vec2 step = velocity * engine::Time::DeltaTime();
    transform().SetPosition({p.x + step.x, p.y + step.y, p.z});
}

}  // namespace ProjectNembra
