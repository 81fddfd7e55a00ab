#pragma once
// An older one-shot sound object: it plays its clip when asked and follows its camera,
// but registers nowhere, so nothing in the game reaches it.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace engine

namespace ProjectNembra {

class HitSoundEffect : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> HitSound;

    // Plays HitSound once; a source that is gone is forgotten with the clip.
    void Play();

protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
