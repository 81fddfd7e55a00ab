/*
 * Plays a single clip on request and moves its object along with the tagged camera found on
 * waking.
 */
#include "play/sound/HitSoundEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "play/sound/SoundFollow.h"

namespace ProjectNembra {

void HitSoundEffect::Awake() { cam = SoundFollow::TaggedMainCamera(); }

// No fallback: once the camera is gone, the object stays at its last position.
void HitSoundEffect::FixedUpdate() { SoundFollow::Follow(transform(), cam, false); }

void HitSoundEffect::Play() {
    engine::AudioSource* source = AudioSource.Get();
    if (!source) {
        AudioSource = {};
        HitSound.reset();
        return;
    }
    source->PlayOneShot(HitSound);
}

}  // namespace ProjectNembra
