/*
 * Moves one colour between its field and the obstacle's sprite, and can build a separate object
 * that acts as the obstacle's shadow. Both uses go through the sprite handle, which waking fills
 * when it is empty.
 */
#include "play/colortools/ObstacleColorPicker.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/video/SpriteRenderer.h"
#include "play/effects/ObstacleShadow.h"

namespace ProjectNembra {

void ObstacleColorPicker::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void ObstacleColorPicker::Start() {
    engine::SpriteRenderer* s = sprite.Get();
    if (!s) {
        engine::Log::Error("ObstacleColorPicker: no sprite on \"", gameObject().Name(), "\"");
        return;
    }
    s->SetColor(color);
}

void ObstacleColorPicker::GetColorsFromScene() {
    if (engine::SpriteRenderer* s = sprite.Get()) color = s->GetColor();
}

engine::Object* ObstacleColorPicker::GenerateShadow() {
    // The parent is shared by name, so the first call creates it and later ones reuse it. The
    // shadow itself is not looked up: calling twice for "Rock" makes two objects named "Rock
    // shadow".
    engine::Object* shadows = engine::Object::Find(kShadowsName);
    if (!shadows) shadows = engine::Object::Create(kShadowsName, gameObject().GetScene());
    engine::Object* shadow = engine::Object::Create(gameObject().Name() + kShadowSuffix, shadows->transform());
    auto* renderer = shadow->AddComponent<engine::SpriteRenderer>();
    const engine::Color black = engine::Color::Black().WithAlpha(kShadowAlpha);
    if (engine::SpriteRenderer* s = sprite.Get()) renderer->SetSprite(s->GetSprite());
    else engine::Log::Error("ObstacleColorPicker: no sprite on \"", gameObject().Name(), "\" to copy into its shadow");
    renderer->SetColor(black);
    auto* follower = shadow->AddComponent<ObstacleShadow>();
    // The follower gets its target and renderer before SetPosition, so the first placement already
    // knows which object to follow.
    follower->ShadowParent = &transform();
    follower->sprite = renderer;
    follower->ShadowColor = black;
    follower->ShadowAlpha = kShadowAlpha;
    follower->SetPosition();
    return shadow;
}

}  // namespace ProjectNembra
