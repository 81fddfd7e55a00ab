#pragma once
// A zone that plays its particle systems the first time a satellite enters it during an
// attempt; once per loaded level.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class ParticleSystem;
}

namespace ProjectNembra {

class PlayerController;

class PlayParticlesZone : public engine::Component {
public:
    static constexpr const char* kSatelliteTag = "Player";
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
    bool isReached = false;
    engine::Handle<PlayerController> playerController;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace ProjectNembra
