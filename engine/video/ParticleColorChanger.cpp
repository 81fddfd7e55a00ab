/*
 * Copies the gradient and speed into the listed systems when called, so later edits to either need
 * another call.
 */
#include "engine/video/ParticleColorChanger.h"

#include "engine/video/ParticleSystem.h"

namespace engine {

void ParticleColorChanger::UpdateColors() {
    for (auto& h : particleSystems) {
        ParticleSystem* p = h.Get();
        if (!p) continue;
        p->SetColorOverLifetime(customGradient);
        p->SetSimulationSpeed(playbackSpeed);
    }
}

}  // namespace engine
