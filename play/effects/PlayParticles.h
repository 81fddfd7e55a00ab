#pragma once
// A particle player over every particle system on its object and below it: Play starts
// them all, SetMainColor gives them all one start colour, SetMainColors a random one
// between two.
#include <vector>

#include "engine/scene/Lifetime.h"
#include "engine/video/ParticleSystem.h"
#include "play/effects/ParticlePlayer.h"

namespace ProjectNembra {

class PlayParticles : public ParticlePlayer {
public:
    // The systems last recoloured.
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;

    void Play() override;
    void SetMainColor(engine::Color x) override;
    void SetMainColors(engine::Color from, engine::Color to) override;

private:
    std::vector<engine::ParticleSystem*> Systems() const;
};

}  // namespace ProjectNembra
