#pragma once
// A burst of particles the game plays on demand (the player's loss, impact and one-kill
// effects, a satellite's fast trail). The effects' particle players derive from this;
// the defaults play nothing.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace ProjectNembra {

class ParticlePlayer : public engine::Component {
public:
    virtual void Play() {}
    // Every particle system of the effect starts in this colour.
    virtual void SetMainColor(engine::Color /*color*/) {}
    // Every particle system of the effect starts in a random colour between the two.
    virtual void SetMainColors(engine::Color /*from*/, engine::Color /*to*/) {}
};

}  // namespace ProjectNembra
