#pragma once
// The lesson music that lives on across the lesson scenes: the first LearningBackgroundSound
// to wake registers itself and its audio source here. Both slots are weak: a destroyed
// component or source (or one whose object is on its way out) counts as absent. Main thread
// only.
#include "engine/scene/Lifetime.h"

namespace engine {
class AudioSource;
}

namespace ProjectNembra {

class LearningBackgroundSound;

class Learning {
public:
    static inline engine::Handle<LearningBackgroundSound> backgroundSound;
    static inline engine::Handle<engine::AudioSource> audioSource;

    // The registered music component, or null when there is none.
    static LearningBackgroundSound* BackgroundSound();
    // The registered audio source, or null when there is none.
    static engine::AudioSource* AudioSource();
    // Destroys the registered component and its audio source when present (the music
    // stops); nothing when none is registered.
    static void DestroyMusic();
    // Both slots emptied (between tests).
    static void Reset();
};

}  // namespace ProjectNembra
