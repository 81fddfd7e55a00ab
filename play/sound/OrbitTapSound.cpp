/*
 * Plays one of two clips as a satellite is selected or released, both through one shared check.
 */
#include "play/sound/OrbitTapSound.h"

#include "engine/audio/AudioSource.h"

namespace ProjectNembra {

void OrbitTapSound::OnSelect(const engine::Finger& /*finger*/) { PlayOnce(SelectSound); }

void OrbitTapSound::OnDeselect() { PlayOnce(DeselectSound); }

void OrbitTapSound::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    const engine::Selectable* selectable = GetSelectable();
    // An object without a selectable passes this test and may sound.
    if (selectable && !selectable->IsSelectable()) return;
    engine::AudioSource* source = AudioSource.Get();
    // Dropping the clips keeps it silent until OrbitAudio wires it again.
    if (!source) {
        AudioSource = {};
        SelectSound.reset();
        DeselectSound.reset();
        return;
    }
    source->PlayOneShot(clip);
}

}  // namespace ProjectNembra
