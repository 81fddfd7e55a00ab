#pragma once
// The sound of one game event (a lost satellite, a win, a loss, the start of an attempt,
// a continue, the fairy's appearance and its moves). It fills its event's slot in Gaming
// while it is switched on and empties it when it is switched off or destroyed; game code
// plays the slot's sound through PlayEvent, which stays silent while sound effects are
// off or the slot is empty. The object follows the main camera so that its sound is heard
// at the listener's place.
#include <memory>

#include "core/registry/EventName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace engine

namespace ProjectNembra {

class EventBasedSoundEffect : public engine::Component {
public:
    // The camera it follows; the main camera when not set.
    engine::Handle<engine::Camera> cam;
    // The source it plays on, set in the scene.
    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioClip> HitSound;
    EventName _EventName = EventName::OnHit;

    // Plays HitSound once without stopping other sounds. A source that is gone is
    // forgotten together with the clip, and nothing plays from then on.
    void Play();

    // Sound effects are on and the slot holds a live sound object.
    static bool CanPlay(const engine::Handle<EventBasedSoundEffect>& slot);
    // Plays the slot's sound once when CanPlay; returns whether it asked it to play.
    static bool PlayEvent(const engine::Handle<EventBasedSoundEffect>& slot);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
