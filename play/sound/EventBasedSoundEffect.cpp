/*
 * Keeps one event's sound reachable through a global slot and plays it on request. Callers go
 * through the static functions, which check the slot and the player's sound setting before the
 * instance plays its clip. The slot is filled on waking and on each enabling, and emptied on
 * disabling and destruction.
 */
#include "play/sound/EventBasedSoundEffect.h"

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "play/sound/SoundFollow.h"

namespace ProjectNembra {

void EventBasedSoundEffect::Awake() {
    Gaming::SetUpGlobal(this, _EventName);
    cam = SoundFollow::TaggedMainCamera();
}

// Awake does not run again after a switch-off, so the emptied slot has to be refilled here.
void EventBasedSoundEffect::OnEnable() { Gaming::SetUpGlobal(this, _EventName); }

// Empties the slot even when another object of the same event registered since.
void EventBasedSoundEffect::OnDisable() { Gaming::SetUpGlobal(nullptr, _EventName); }

void EventBasedSoundEffect::OnDestroy() { Gaming::SetUpGlobal(nullptr, _EventName); }

void EventBasedSoundEffect::FixedUpdate() { SoundFollow::Follow(transform(), cam, true); }

void EventBasedSoundEffect::Play() {
    engine::AudioSource* source = AudioSource.Get();
    if (!source) {
        AudioSource = {};
        HitSound.reset();
        return;
    }
    source->PlayOneShot(HitSound);
}

bool EventBasedSoundEffect::CanPlay(const engine::Handle<EventBasedSoundEffect>& slot) {
    return slot.Get() != nullptr && ZelkoraAddOns::Database::HasSoundEffect();
}

bool EventBasedSoundEffect::PlayEvent(const engine::Handle<EventBasedSoundEffect>& slot) {
    // CanPlay also guards the dereference below. True means only that the sound was requested:
    // Play stays silent if its source is gone.
    if (!CanPlay(slot)) return false;
    slot->Play();
    return true;
}

}  // namespace ProjectNembra
