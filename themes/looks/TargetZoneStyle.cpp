/*
 * The two sprites come from fields set beforehand, from a search on waking, or from BuildParts,
 * which creates what is lacking. UpdateColors gives them their colour at alpha 0, FadeIn raises
 * the alpha, and Die scales the zone away and switches it off. UpdateColors must run before
 * FadeIn, since the fade moves only the alpha.
 */
#include "themes/looks/TargetZoneStyle.h"

#include "core/helpers/Algorithms.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/LookTweens.h"
#include "themes/looks/SpriteFactory.h"

namespace ProjectNembra {

using ZelkoraAddOns::Algorithms;

void TargetZoneStyle::Awake() { FindParts(); }

void TargetZoneStyle::FindParts() {
    // Only empty fields are searched for, so references set beforehand stay.
    if (!circleSprite) circleSprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!shadowSprite) shadowSprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (!circleSprite || !shadowSprite)
        engine::Log::Error("TargetZoneStyle \"", gameObject().Name(),
                           "\": missing parts:", circleSprite ? "" : " circle", shadowSprite ? "" : " shadow",
                           "; they are left out");
}

void TargetZoneStyle::UpdateColors() {
    if (circleSprite) circleSprite->SetColor(Algorithms::Alpha(circleColor, 0));
    if (shadowSprite) shadowSprite->SetColor(Algorithms::Alpha(circleColor, 0));
}

void TargetZoneStyle::FadeIn() {
    LookTweens::Fade(circleSprite.Get(), 1, 1);
    LookTweens::Fade(shadowSprite.Get(), 0.1f, 1);
}

void TargetZoneStyle::Die() {
    // The handle lets each callback notice that the zone was destroyed during the tween. The
    // shrink starts when the swell is done, so the two do not drive the scale together; the zone
    // goes off after 0.6 s in all.
    engine::Handle<engine::Object> zone(&gameObject());
    engine::tweens::Scale(transform(), 1.2f, 0.3f).OnComplete([zone] {
        engine::Object* o = zone.Get();
        if (!o) return;
        engine::tweens::Scale(o->transform(), 0.0f, 0.3f).OnComplete([zone] {
            if (engine::Object* z = zone.Get()) z->SetActive(false);
        });
    });
}

TargetZoneStyle* TargetZoneStyle::BuildParts(engine::Object& zone) {
    auto* circle = zone.GetComponent<engine::SpriteRenderer>();
    if (!circle) {
        circle = zone.AddComponent<engine::SpriteRenderer>();
        SpriteDescription look = SpriteDescription::MakeShape(SpriteDescription::Shape::Ring);
        // Scale 2 makes the ring 2 units wide, with a band of 0.12 units; the glow below is 2.4
        // units wide, so it reaches 0.2 past the ring on each side.
        look.scale = 2;
        look.thickness = 0.12f;
        circle->SetSprite(SpriteFactory::Get(look));
        circle->SetColor(engine::Color::Clear());
    }
    engine::Object* shadowObject = nullptr;
    for (engine::Transform* c : zone.transform().Children())
        if (c->gameObject().Name() == kShadowName) shadowObject = &c->gameObject();
    if (!shadowObject) shadowObject = engine::Object::Create(kShadowName, zone.transform());
    auto* shadow = shadowObject->GetComponent<engine::SpriteRenderer>();
    if (!shadow) {
        shadow = shadowObject->AddComponent<engine::SpriteRenderer>();
        SpriteDescription look = SpriteDescription::MakeShape(SpriteDescription::Shape::GlowDisc);
        look.scale = 2.4f;
        shadow->SetSprite(SpriteFactory::Get(look));
        shadow->SetSortingOrder(circle->SortingOrder() - 1);
        shadow->SetColor(engine::Color::Clear());
    }
    auto* style = zone.GetComponent<TargetZoneStyle>();
    if (!style) style = zone.AddComponent<TargetZoneStyle>();
    // Written even when already filled: the search on waking can put the circle's own renderer in
    // the shadow field.
    style->circleSprite = circle;
    style->shadowSprite = shadow;
    return style;
}

}  // namespace ProjectNembra
