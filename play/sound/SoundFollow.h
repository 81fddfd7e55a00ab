#pragma once
// What the sound objects share: finding the main camera and keeping the object on it, so
// that what they play is heard at the listener's place.
#include "engine/scene/Lifetime.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class SoundFollow {
public:
    // The camera on the active object tagged "MainCamera", or none.
    static engine::Handle<engine::Camera> TaggedMainCamera();
    // Moves `self` onto the camera. With `fallBack`, a missing camera is first replaced by
    // the engine's main camera; without it, a missing camera leaves the object where it is.
    static void Follow(engine::Transform& self, engine::Handle<engine::Camera>& cam, bool fallBack);
};

}  // namespace ProjectNembra
