/*
 * Claims the music slots on waking unless a live pair holds them, and then keeps its object across
 * scene loads.
 */
#include "lessons/frame/LearningBackgroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "lessons/frame/Learning.h"

namespace ProjectNembra {

void LearningBackgroundSound::Awake() {
    // Both must be live: a registered component without a source does not count, and the next copy
    // to wake takes over both slots.
    if (Learning::BackgroundSound() && Learning::AudioSource()) {
        canDestroyable = true;
        return;
    }
    Learning::backgroundSound = this;
    Learning::audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void LearningBackgroundSound::Start() {
    if (!canDestroyable) engine::Object::DontDestroyOnLoad(&gameObject());
}

void LearningBackgroundSound::FixedUpdate() {
    if (engine::Camera* cam = engine::Camera::Main()) transform().SetPosition(cam->transform().Position());
}

}  // namespace ProjectNembra
