/*
 * Shares one audio source and its clip among the button click sounds. It registers itself on
 * waking, wires the buttons at its start and can be asked to wire them again when more buttons
 * exist. Between those calls it only keeps its object on the camera.
 */
#include "play/sound/ButtonAudio.h"

#include "core/registry/Gaming.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "play/sound/ButtonClickSound.h"
#include "play/sound/SoundFollow.h"

namespace ProjectNembra {

void ButtonAudio::Awake() {
    Gaming::buttonSounds = this;
    cam = SoundFollow::TaggedMainCamera();
}

void ButtonAudio::Start() { ConnectScripts(); }

void ButtonAudio::OnDestroy() {
    // Clears the slot only while it still holds this object, so a newer registration survives.
    if (Gaming::buttonSounds == this) Gaming::buttonSounds = {};
}

void ButtonAudio::FixedUpdate() { SoundFollow::Follow(transform(), cam, true); }

// The clip is read from the source here, so it must be set before wiring. Without a source, both
// fields of each click sound are emptied.
void ButtonAudio::ConnectScripts() {
    li.clear();
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    for (ButtonClickSound* click : engine::Object::FindObjectsOfType<ButtonClickSound>(true)) {
        li.emplace_back(click);
        click->AudioSource = source;
        click->ClickSound = source ? source->Clip() : nullptr;
    }
}

}  // namespace ProjectNembra
