/*
 * Looks up the particle systems under its object on each call instead of caching them, then starts
 * or recolours them. The colour setters also rebuild particleSystems, which Play does not read.
 */
#include "play/effects/PlayParticles.h"

#include "engine/scene/Object.h"
#include "engine/video/ParticleSystem.h"

namespace ProjectNembra {

std::vector<engine::ParticleSystem*> PlayParticles::Systems() {
    return gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
}

void PlayParticles::Play() {
    for (engine::ParticleSystem* p : Systems()) p->Play();
}

void PlayParticles::SetMainColor(engine::Color color) {
    // Cleared first, so recolouring twice does not leave duplicate handles.
    particleSystems.clear();
    for (engine::ParticleSystem* p : Systems()) {
        p->SetStartColor(color);
        particleSystems.emplace_back(p);
    }
}

void PlayParticles::SetMainColors(engine::Color from, engine::Color to) {
    particleSystems.clear();
    for (engine::ParticleSystem* p : Systems()) {
        p->SetStartColor(engine::MinMaxGradient::TwoColors(from, to));
        particleSystems.emplace_back(p);
    }
}

}  // namespace ProjectNembra
