/*
 * Derives a texture scale from a line's start width every frame, so a change of width shows at
 * once.
 */
#include "play/effects/DottedLine.h"

#include "engine/scene/Object.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"

namespace ProjectNembra {

void DottedLine::Awake() { lineRenderer = gameObject().GetComponent<engine::LineRenderer>(); }

void DottedLine::Update() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    width = line->StartWidth();
    engine::Material* material = line->SharedMaterial().get();
    if (!material || width <= 0) return;
    // A width of 0.25 gives 4 repeats per unit.
    material->SetMainTextureScale({1.0f / width, 1});
}

}  // namespace ProjectNembra
