#pragma once
// A particle player over every particle system on its object and the object's children:
// Play starts them all; SetMainColor and SetMainColors give them all a start colour (one
// colour, or a random mix of two) and keep them as the systems last recoloured.
#include <vector>

#include "engine/scene/Lifetime.h"
#include "play/effects/ParticlePlayer.h"

namespace engine {
class ParticleSystem;
}

namespace ProjectNembra {

class PlayParticles : public ParticlePlayer {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;

    void Play() override;
    void SetMainColor(engine::Color color) override;
    void SetMainColors(engine::Color from, engine::Color to) override;

private:
    std::vector<engine::ParticleSystem*> Systems();
};

}  // namespace ProjectNembra
