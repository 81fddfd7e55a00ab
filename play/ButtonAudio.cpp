/*
 * Registers itself on waking, shares its source and clip with the click sounds at start, and
 * follows the camera at each fixed step.
 */
#include "play/ButtonAudio.h"

#include "core/Gaming.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "play/ButtonClickSound.h"
#include "play/SoundFollow.h"

namespace ProjectNembra {

void ButtonAudio::Awake() {
    Gaming::buttonSounds = this;
    cam = SoundFollow::TaggedMainCamera();
}

void ButtonAudio::Start() { ConnectScripts(); }

void ButtonAudio::OnDestroy() {
    // Another instance may have registered since, and its entry must survive this one's end.
    if (Gaming::buttonSounds == this) Gaming::buttonSounds = {};
}

void ButtonAudio::FixedUpdate() { SoundFollow::Follow(transform(), cam, true); }

void ButtonAudio::ConnectScripts() {
    li.clear();
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    for (ButtonClickSound* click : engine::Object::FindObjectsOfType<ButtonClickSound>(true)) {
        li.emplace_back(click);
        click->AudioSource = source;
        // The clip is read at wiring time, so a later change on the source does not reach the
        // buttons until the next wiring.
        click->ClickSound = source ? source->Clip() : nullptr;
    }
}

}  // namespace ProjectNembra
