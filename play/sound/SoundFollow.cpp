/*
 * Finds the tagged camera and copies a camera's position to a sound object; rotation is left
 * alone.
 */
#include "play/sound/SoundFollow.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace ProjectNembra {

engine::Handle<engine::Camera> SoundFollow::TaggedMainCamera() {
    engine::Object* o = engine::Object::FindWithTag("MainCamera");
    return o ? o->GetComponent<engine::Camera>() : nullptr;
}

void SoundFollow::Follow(engine::Transform& self, engine::Handle<engine::Camera>& cam, bool fallBack) {
    // The handle is the caller's own, so the replacement is kept for later calls.
    if (!cam && fallBack) cam = engine::Camera::Main();
    if (engine::Camera* c = cam.Get()) self.SetPosition(c->transform().Position());
}

}  // namespace ProjectNembra
