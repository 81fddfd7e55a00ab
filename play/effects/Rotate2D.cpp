/*
 * Scales the turn by frame time, so its rate does not depend on frame rate.
 */
#include "play/effects/Rotate2D.h"

#include "engine/platform/Time.h"
#include "engine/scene/Transform.h"

namespace ProjectNembra {

void Rotate2D::Update() {
    transform().SetLocalRotation(transform().LocalRotation() + speed * engine::Time::DeltaTime());
}

}  // namespace ProjectNembra
