#include "engine/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"

namespace engine {

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

float Camera::WorldPerPixel() const { return 2.0f * orthographicSize_ / static_cast<float>(Screen::Height()); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().Position();
    float k = 1.0f / WorldPerPixel();
    return {(world.x - eye.x) * k + Screen::Width() * 0.5f, (world.y - eye.y) * k + Screen::Height() * 0.5f, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().Position();
    float k = WorldPerPixel();
    return {(screen.x - Screen::Width() * 0.5f) * k + eye.x, (screen.y - Screen::Height() * 0.5f) * k + eye.y,
            screen.z};
}

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* c : Object::FindObjectsOfType<Camera>()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

}  // namespace engine
