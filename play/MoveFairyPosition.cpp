/*
 * Passes its target position to the FairyWaypoint on the same object, then runs that waypoint's
 * own update; without a waypoint it does nothing.
 */
#include "play/MoveFairyPosition.h"

#include "engine/Object.h"
#include "play/FairyWaypoint.h"

namespace ProjectNembra {

void MoveFairyPosition::UpdateFairyPosition() {
    FairyWaypoint* waypoint = gameObject().GetComponent<FairyWaypoint>();
    if (!waypoint) return;
    waypoint->m_TargetPosition = m_TargetPosition;
    waypoint->UpdateFairyPosition();
}

}  // namespace ProjectNembra
