#pragma once
// Editing aid next to a FairyWaypoint: moves the fairy's route point of that waypoint.
// Nothing in the game calls it.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace ProjectNembra {

class MoveFairyPosition : public engine::Component {
public:
    engine::Vec3 m_TargetPosition;

    engine::Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(engine::Vec3 v) { m_TargetPosition = v; }

    // Copies m_TargetPosition to the sibling waypoint and has it update the fairy's route.
    void UpdateFairyPosition();
};

}  // namespace ProjectNembra
