/*
 * Display helpers for the long-range and short-range warnings and for the scan's dots. The dots
 * are made once, switched off, and then reused: ShowDot moves and colours one, HideDot switches it
 * off. The helpers that take handles do nothing for an object that is gone.
 */
#include "play/warnings/WarningBadges.h"

#include "core/registry/Gaming.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/palettes/ColorPalette.h"

namespace ProjectNembra::warning_detail {

// Reads the palette at the moment of the call; callers that store the colour must ask again when
// the style changes.
engine::Color PaletteWarningColor() {
    const auto& palette = Gaming::colorPalette;
    return (!palette || palette->IsDark) ? kYellow : kBlack;
}

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
    // The warnings call this every frame, so the object is touched only when its state really
    // changes.
    if (engine::Object* obj = o.Get(); obj && obj->ActiveSelf() != on) obj->SetActive(on);
}

void ShowState(bool canAlert, bool canPulse, const engine::Handle<engine::Object>& danger,
               const engine::Handle<engine::Object>& warning, const engine::Handle<engine::Object>& pulse,
               const engine::Handle<engine::ParticleSystem>& particles, engine::Color dangerColor,
               engine::Color warningColor) {
    SetActive(danger, canAlert);
    // Danger and warning are never on together: with both flags true, the danger badge and the
    // pulse show and the warning badge is off.
    SetActive(warning, !canAlert && canPulse);
    SetActive(pulse, canPulse);
    if (engine::ParticleSystem* p = particles.Get()) p->SetStartColor(canAlert ? dangerColor : warningColor);
}

std::vector<engine::Handle<engine::SpriteRenderer>> MakeDots(engine::Transform* parent,
                                                             const std::shared_ptr<engine::Sprite>& sprite, int count) {
    std::vector<engine::Handle<engine::SpriteRenderer>> dots;
    for (int i = 0; i < count; ++i) {
        engine::Object* o = parent ? engine::Object::Create("Dot", *parent) : engine::Object::Create("Dot");
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(10);
        // Starts hidden, so no dot appears at the parent before ShowDot has given it a place.
        o->SetActive(false);
        dots.emplace_back(r);
    }
    return dots;
}

void ShowDot(const engine::Handle<engine::SpriteRenderer>& dot, engine::Vec2 p, engine::Color c) {
    engine::SpriteRenderer* r = dot.Get();
    if (!r) return;
    r->gameObject().SetActive(true);
    // A world position, so the dot lies on the obstacle wherever its parent is.
    r->transform().SetPosition({p.x, p.y, 0});
    r->SetColor(c);
}

void HideDot(const engine::Handle<engine::SpriteRenderer>& dot) {
    if (engine::SpriteRenderer* r = dot.Get()) r->gameObject().SetActive(false);
}

}  // namespace ProjectNembra::warning_detail
