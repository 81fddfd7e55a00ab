/*
 * Probes with a circle cast of zero length, which tests the spot itself, and keeps the answer
 * until the next GetPoint or Reset.
 */
#include "play/player/OrbitDetection.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

namespace ProjectNembra {

Detection2D OrbitDetection::GetPoint() {
    // The raw result stays in hit, even when it is a waypoint and the answer is no contact.
    hit = engine::Physics2D::CircleCast(transform().Position().xy(), radius, {0, 0}, 0, layerMask);
    if (hit.collider && hit.collider->gameObject().Name() != "Waypoint") {
        _point = hit.point;
        _isDetected = true;
    } else {
        _point = {0, 0};
        _isDetected = false;
    }
    return Detection2D{_point, _isDetected};
}

void OrbitDetection::Reset() {
    _point = {0, 0};
    _isDetected = false;
}

}  // namespace ProjectNembra
