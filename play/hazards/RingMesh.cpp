/*
 * Hands a radius and band width to a ring renderer, looked up on first need and then kept.
 */
#include "play/hazards/RingMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/video/RingRenderer.h"

namespace ProjectNembra {

void RingMesh::Rebuild() {
    if (!ring) ring = gameObject().GetComponent<engine::RingRenderer>();
    engine::RingRenderer* r = ring.Get();
    if (!r) return;
    const float outer = std::fabs(radius);
    r->SetOuterRadius(outer);
    // Radius -5 and thickness 0.15 give 5 and 4.85; a band thicker than the radius stops at 0.
    r->SetInnerRadius(std::max(0.0f, outer - std::fabs(thickness)));
}

}  // namespace ProjectNembra
