/*
 * Each LateUpdate puts the label `distance` beyond the satellite on the line from the centre, then
 * copies the look's colour and fade.
 */
#include "play/player/KeyHint.h"

#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/WorldText.h"

namespace ProjectNembra {

void KeyHint::LateUpdate() {
    WorldText* label = text.Get();
    engine::Object* sat = satellite.Get();
    engine::Object* c = centre.Get();
    if (!label || !sat || !c) return;
    const engine::Vec3 s = sat->transform().Position();
    engine::Vec2 out = (s - c->transform().Position()).xy();
    // A satellite sitting on the centre gives no direction, so the label goes straight above it.
    out = out.SqrLength() > 1e-6f ? out.Normalized() : engine::Vec2{0, 1};
    transform().SetPosition({s.x + out.x * distance, s.y + out.y * distance, s.z});
    float alpha = 0;
    engine::Color colour = engine::Color::White();
    if (OrbitStyle* l = look.Get()) {
        colour = l->primaryColor;
        if (engine::SpriteRenderer* main = l->Main.Get()) alpha = main->GetColor().a;
    }
    // Without a look or a main sprite alpha is still 0 and the label stays invisible; a sprite at
    // 0.5 gives 0.45.
    label->SetColor(colour.WithAlpha(alpha * 0.9f));
}

}  // namespace ProjectNembra
