/*
 * Awake finds the camera on its own object; each physics step copies the reference's size to it
 * when both handles resolve.
 */
#include "play/effects/UpdateOrthoSize.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"

namespace ProjectNembra {

void UpdateOrthoSize::Awake() { mine = gameObject().GetComponent<engine::Camera>(); }

void UpdateOrthoSize::FixedUpdate() {
    engine::Camera* r = referance.Get();
    engine::Camera* m = mine.Get();
    if (r && m) m->SetOrthographicSize(r->OrthographicSize());
}

}  // namespace ProjectNembra
