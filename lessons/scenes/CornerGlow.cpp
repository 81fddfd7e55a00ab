/*
 * Copies the shape's material colours onto the corner discs in every LateUpdate, so a changed
 * material shows without any event.
 */
#include "lessons/scenes/CornerGlow.h"

#include <algorithm>

#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "lessons/hand/NotifyCorners.h"

namespace ProjectNembra {

void CornerGlow::LateUpdate() {
    engine::SpriteShapeRenderer* s = shape.Get();
    if (!s) return;
    const auto materials = s->SharedMaterials();
    for (size_t i = 0; i < corners.size(); ++i) {
        engine::SpriteRenderer* corner = corners[i].Get();
        const size_t m = i < 2 ? 0 : 1;
        if (!corner || m >= materials.size() || !materials[m]) continue;
        const char* property = i % 2 == 0 ? NotifyCorners::kColor1 : NotifyCorners::kColor2;
        const engine::Color c = materials[m]->GetColor(property);
        // The brightest channel times the alpha: (0.5, 0.2, 0) at alpha 0.8 gives 0.5 * 0.8 = 0.4.
        const float glow = std::max({c.r, c.g, c.b}) * c.a;
        corner->SetColor(c.WithAlpha(glow));
    }
}

}  // namespace ProjectNembra
