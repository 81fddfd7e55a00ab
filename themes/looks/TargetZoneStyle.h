#pragma once
// The look of the level's target zone: its circle and its shadow, both in circleColor.
// The level painter writes circleColor and IsDark and calls UpdateColors, which leaves
// both invisible; the player's choreography fades them in.
//
// Parts: circleSprite is the sprite renderer on the zone object itself; shadowSprite is
// set in the scene (BuildParts sets it to the child "Shadow"). Left empty, the shadow is
// the first sprite renderer on the zone object or below it, which is the circle itself
// when the zone object carries one.
#include "core/registry/TargetZoneLook.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class TargetZoneStyle : public TargetZoneLook {
public:
    static constexpr const char* kShadowName = "Shadow";

    engine::Handle<engine::SpriteRenderer> circleSprite;
    engine::Handle<engine::SpriteRenderer> shadowSprite;
    engine::Color circleColor = engine::Color::Clear();
    // The palette's IsDark; not read.
    bool IsDark = false;

    // Fills the part fields that are still empty; runs when the component wakes.
    void FindParts();
    // Circle and shadow in circleColor at alpha 0.
    void UpdateColors();
    // Circle alpha to 1 and shadow alpha to 0.1 over 1 s.
    void FadeIn() override;
    // A swell to 1.2 and a shrink to 0 (0.3 s each), then the zone off.
    void Die();

    // Gives `zone` a circle renderer and a "Shadow" child when it lacks them (plain
    // procedural sprites, shadow drawn below the circle), then the component when missing,
    // with both part fields pointing at them; returns the component.
    static TargetZoneStyle* BuildParts(engine::Object& zone);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
