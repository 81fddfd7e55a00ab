/*
 * Applies a fixed layer name and a stored order; both SetLayer forms end in the parameterless one.
 */
#include "play/effects/SetSortingLayer.h"

#include "engine/scene/Object.h"
#include "engine/video/Renderer.h"

namespace ProjectNembra {

void SetSortingLayer::Awake() {
    if (!_renderer.Get()) _renderer = gameObject().GetComponent<engine::Renderer>();
    SetLayer();
}

void SetSortingLayer::SetLayer() {
    engine::Renderer* r = _renderer.Get();
    if (!r) return;
    r->SetSortingLayerName(kLayerName);
    r->SetSortingOrder(sortingOrder);
}

void SetSortingLayer::SetLayer(int order) {
    // Stored before the renderer check, so an order given before Awake is applied at wake.
    sortingOrder = order;
    SetLayer();
}

}  // namespace ProjectNembra
