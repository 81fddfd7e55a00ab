/*
 * A one-shot trigger: Awake looks up the player controller, and the enter handler plays the listed
 * systems once its checks pass.
 */
#include "play/effects/PlayParticlesZone.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/video/ParticleSystem.h"
#include "play/player/PlayerController.h"

namespace ProjectNembra {

void PlayParticlesZone::Awake() { playerController = engine::Object::FindObjectOfType<PlayerController>(); }

void PlayParticlesZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isReached || !other.gameObject().CompareTag(kSatelliteTag)) return;
    const PlayerController* p = playerController.Get();
    if (!p || p->isFinished) return;
    // Set only after the checks, so an entry between attempts does not use up the single play.
    isReached = true;
    for (auto& h : particleSystems)
        if (engine::ParticleSystem* s = h.Get()) s->Play();
}

}  // namespace ProjectNembra
