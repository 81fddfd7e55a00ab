/*
 * Scales by frame time and 100: speed 1 over 0.02 s adds 2 degrees.
 */
#include "play/effects/Speen.h"

#include "engine/platform/Time.h"
#include "engine/scene/Transform.h"

namespace ProjectNembra {

void Speen::Update() {
    transform().SetLocalRotation(transform().LocalRotation() + speed * engine::Time::DeltaTime() * 100);
}

}  // namespace ProjectNembra
