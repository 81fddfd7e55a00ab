/*
 * Refreshes direction and angle each Update, turning -90 degrees into 270; without a Center the
 * last values stay.
 */
#include "play/player/Orbi.h"

#include "engine/scene/Transform.h"

namespace ProjectNembra {

void Orbi::Update() {
    if (!Center) return;
    forceDir = (transform().Position() - Center->Position()).Normalized().xy();
    const float a = forceDir.AngleDeg();
    angle = a < 0 ? a + 360 : a;
}

}  // namespace ProjectNembra
