/*
 * Adds speed times the step's length: 100 over 0.02 s is 2 degrees.
 */
#include "play/effects/Rotate.h"

#include "engine/platform/Time.h"
#include "engine/scene/Transform.h"

namespace ProjectNembra {

void Rotate::FixedUpdate() {
    transform().SetLocalRotation(transform().LocalRotation() + speed * engine::Time::FixedDeltaTime());
}

}  // namespace ProjectNembra
