#include "play/scenes/ObstacleShade.h"

#include "engine/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"

namespace ProjectNembra {

void ObstacleShade::Awake() {
    if (!outline) outline = gameObject().GetComponent<engine::SpriteShapeRenderer>();
    Apply();
}

// Shown again (the play view switches the environment on): take a repaint made meanwhile.
void ObstacleShade::OnEnable() { Apply(); }

void ObstacleShade::Apply() {
    engine::SpriteRenderer* from = swatch.Get();
    engine::SpriteShapeRenderer* to = outline.Get();
    if (!from || !to) return;
    const engine::Color c = from->GetColor();
    to->SetColor(c);
    applied_ = c;
    hasApplied_ = true;
}

void ObstacleShade::LateUpdate() {
    // Painting happens rarely; only a changed swatch is copied.
    engine::SpriteRenderer* from = swatch.Get();
    if (!from) return;
    const engine::Color c = from->GetColor();
    if (hasApplied_ && c == applied_) return;
    Apply();
}

}  // namespace ProjectNembra
