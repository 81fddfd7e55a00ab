/*
 * Appends a list of sprites to a particle system; nothing is cleared first, so running Setup twice
 * adds the list twice.
 */
#include "play/effects/InstallSprites.h"

#include "engine/scene/Object.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/Sprite.h"

namespace ProjectNembra {

void InstallSprites::Setup() {
    auto* system = gameObject().GetComponent<engine::ParticleSystem>();
    if (!system) return;
    for (const auto& sprite : sprites) system->AddTextureSheetSprite(sprite);
}

}  // namespace ProjectNembra
