/*
 * Shares one audio source and a pair of clips among the satellites' tap sounds. Wiring runs at the
 * start and again on request, while each fixed update keeps the object on the camera.
 */
#include "play/sound/OrbitAudio.h"

#include "core/registry/Gaming.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "play/sound/OrbitTapSound.h"
#include "play/sound/SoundFollow.h"

namespace ProjectNembra {

void OrbitAudio::Awake() {
    Gaming::orbitSounds = this;
    cam = SoundFollow::TaggedMainCamera();
}

void OrbitAudio::Start() { ConnectScripts(); }

void OrbitAudio::OnDestroy() {
    // A newer object may have taken the slot; only this object's own registration is cleared.
    if (Gaming::orbitSounds == this) Gaming::orbitSounds = {};
}

void OrbitAudio::FixedUpdate() { SoundFollow::Follow(transform(), cam, true); }

void OrbitAudio::ConnectScripts() {
    // The list is rebuilt from scratch, so repeated wiring leaves no duplicates.
    li.clear();
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    for (OrbitTapSound* tap : engine::Object::FindObjectsOfType<OrbitTapSound>(true)) {
        li.emplace_back(tap);
        tap->AudioSource = source;
        tap->SelectSound = select;
        tap->DeselectSound = deselect;
    }
}

}  // namespace ProjectNembra
