/*
 * Overwrites the sibling waypoint's own target first, since that is the value its
 * UpdateFairyPosition writes into the route.
 */
#include "play/fairy/MoveFairyPosition.h"

#include "engine/scene/Object.h"
#include "play/fairy/FairyWaypoint.h"

namespace ProjectNembra {

void MoveFairyPosition::UpdateFairyPosition() {
    FairyWaypoint* waypoint = gameObject().GetComponent<FairyWaypoint>();
    if (!waypoint) return;
    waypoint->m_TargetPosition = m_TargetPosition;
    waypoint->UpdateFairyPosition();
}

}  // namespace ProjectNembra
