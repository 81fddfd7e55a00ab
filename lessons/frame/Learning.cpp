/*
 * Keeps the two weak music slots and ends the music on request; the getters filter out whatever is
 * already marked for destruction.
 */
#include "lessons/frame/Learning.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "lessons/frame/LearningBackgroundSound.h"

namespace ProjectNembra {

namespace {

template <class T>
T* Live(const engine::Handle<T>& h) {
    T* c = h.Get();
    return c && !c->gameObject().IsPendingDestroy() ? c : nullptr;
}

}  // namespace

LearningBackgroundSound* Learning::BackgroundSound() { return Live(backgroundSound); }

engine::AudioSource* Learning::AudioSource() { return Live(audioSource); }

void Learning::DestroyMusic() {
    // Without a live music component the source is left alone too. Otherwise the source is stopped
    // first, so the sound does not depend on when the destruction takes effect.
    LearningBackgroundSound* music = BackgroundSound();
    if (!music) return;
    engine::AudioSource* source = AudioSource();
    if (source) source->Stop();
    engine::Object::Destroy(music);
    if (source) engine::Object::Destroy(source);
    backgroundSound.Reset();
    audioSource.Reset();
}

void Learning::Reset() {
    backgroundSound.Reset();
    audioSource.Reset();
}

}  // namespace ProjectNembra
