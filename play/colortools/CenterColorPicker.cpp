/*
 * Copies three stored colours onto the sprites of a level's centre and derives the shadow's colour
 * from the back one. Waking fills the empty part handles that starting then paints; reading back
 * goes the other way, from sprites to fields.
 */
#include "play/colortools/CenterColorPicker.h"

#include "core/helpers/Algorithms.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"

namespace ProjectNembra {

namespace {
engine::SpriteRenderer* ChildSprite(engine::Object& object, const char* name) {
    engine::Transform* child = object.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}
void Paint(const engine::Handle<engine::SpriteRenderer>& part, engine::Color color) {
    if (engine::SpriteRenderer* s = part.Get()) s->SetColor(color);
}
// The colour is passed in and out: a missing part leaves the stored value as it was.
void Read(const engine::Handle<engine::SpriteRenderer>& part, engine::Color& color) {
    if (engine::SpriteRenderer* s = part.Get()) color = s->GetColor();
}
}  // namespace

void CenterColorPicker::Awake() {
    if (!frontBg) frontBg = ChildSprite(gameObject(), "frontBg");
    if (!backBg) backBg = ChildSprite(gameObject(), "backBg");
    if (!Star) Star = ChildSprite(gameObject(), "Star");
    if (!Shadow) Shadow = ChildSprite(gameObject(), "Shadow");
}

void CenterColorPicker::Start() { SetColors(frontColor, backColor, starColor); }

// The arguments are not kept in frontColor, backColor or starColor, so running Start again paints
// the stored fields over them.
void CenterColorPicker::SetColors(engine::Color _frontBg, engine::Color _backBg, engine::Color _Star) {
    Paint(frontBg, _frontBg);
    Paint(backBg, _backBg);
    Paint(Star, _Star);
    // Kept even when Shadow is missing; a back colour of (1, 0.5, 0, 1) gives (1, 0.5, 0, 0.2).
    shadowColor = ZelkoraAddOns::Algorithms::Alpha(_backBg, kShadowAlpha);
    Paint(Shadow, shadowColor);
}

void CenterColorPicker::GetColorsFromScene() {
    Read(frontBg, frontColor);
    Read(backBg, backColor);
    Read(Star, starColor);
}

}  // namespace ProjectNembra
