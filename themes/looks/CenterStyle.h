#pragma once
// The look of the player's centre: it colours the base circle, the diamond, the shadow and
// the idle particles, gives the death particles their colours, and fades, kills and
// revives the centre. The level painter writes baseColor, diamondColor and colorKey and
// calls UpdateColors, which leaves everything invisible; the player's choreography then
// calls FadeIn, Die and Revive.
//
// Layout on the centre object (made by BuildParts for scenes built in code):
//     "CenterBaseCircle"  sprite renderer, direct child
//     "CenterDiamond"     sprite renderer, direct child (drawn above the base circle)
//     "Shadow"            sprite renderer, direct child (drawn below the base circle)
//     "CenterParticle"    particle system, direct child (the idle particles)
// The death particles are every particle system under the centre's parent (the parent
// included, active objects only) except those on objects named "FastEffect" (the
// satellites' trails), unless DeathAnims was filled before the component woke.
#include <vector>

#include "core/registry/CenterLook.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/video/Gradient.h"

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace ProjectNembra {

class CenterStyle : public CenterLook {
public:
    static constexpr const char* kBaseCircleName = "CenterBaseCircle";
    static constexpr const char* kDiamondName = "CenterDiamond";
    static constexpr const char* kShadowName = "Shadow";
    static constexpr const char* kParticleName = "CenterParticle";

    engine::Handle<engine::SpriteRenderer> CenterBaseCircle;
    engine::Handle<engine::SpriteRenderer> CenterDiamond;
    engine::Handle<engine::SpriteRenderer> Shadow;
    engine::Handle<engine::ParticleSystem> CenterParticle;
    std::vector<engine::Handle<engine::ParticleSystem>> DeathAnims;
    // Base circle, shadow and idle particles.
    engine::Color baseColor = engine::Color::Clear();
    engine::Color diamondColor = engine::Color::Clear();
    // Colours of the death particles, each at a time in 0..1.
    std::vector<engine::GradientColorKey> colorKey;

    // Fills the part fields that are still empty; runs when the component wakes.
    void FindParts();
    // Puts the colours on the parts, every sprite at alpha 0 and the idle particles off.
    void UpdateColors();
    // Shows the centre: slowly, the base circle and shadow over 3 s and, 1 s in, the
    // diamond over 0.75 s with the idle particles; otherwise everything over 1 s at once.
    void FadeIn(bool slowly) override;
    // Idle particles off, a swell to 1.2 and a shrink to 0 (0.3 s each), then the centre off.
    void Die() override;
    // Scale 1, the centre on and its idle particles playing; the sprites keep their alphas.
    void Revive() override;

    // Adds to `center` the parts it lacks (with plain procedural sprites and sorting orders
    // shadow -1, base circle 0, diamond 1), then the component itself when missing, and
    // returns it. Call it before the centre wakes, or its look-up finds the parts later.
    static CenterStyle* BuildParts(engine::Object& center);

protected:
    void Awake() override;

private:
    std::vector<engine::GradientAlphaKey> alphaKey;
};

}  // namespace ProjectNembra
