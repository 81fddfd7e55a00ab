#pragma once
// A contact probe under the player: on request it casts a circle at its own position and
// reports the first collider it touches, ignoring the fairy's waypoint triggers.
#include "engine/physics/Physics2D.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "play/player/Detection2D.h"

namespace ProjectNembra {

class OrbitDetection : public engine::Component {
public:
    // Point of the last contact, (0, 0) when none.
    engine::Vec2 _point;
    float radius = 1;
    int layerMask = engine::kAllLayers;
    engine::RaycastHit2D hit;
    bool _isDetected = false;

    Detection2D GetPoint();
    void Reset();
};

}  // namespace ProjectNembra
