#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::vector<Camera*>& Camera::Existing() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera::Camera() { Existing().push_back(this); }

Camera::~Camera() { std::erase(Existing(), this); }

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
    // The cameras the scene search below would find: on live, active objects of a loaded
    // scene, enabled and not destroyed. With one on a "MainCamera" object, or one alone,
    // that one is the answer, whatever the order of the scenes.
    const std::vector<Scene*> scenes = SceneManager::AllScenes();
    Camera* tagged = nullptr;
    Camera* any = nullptr;
    int taggedCount = 0, count = 0;
    for (Camera* c : Existing()) {
        if (!c->IsActiveAndEnabled()) continue;
        const Object& o = c->gameObject();
        if (o.IsDestroyed()) continue;
        if (std::find(scenes.begin(), scenes.end(), o.GetScene()) == scenes.end()) continue;
        ++count;
        any = c;
        if (o.CompareTag("MainCamera")) {
            ++taggedCount;
            tagged = c;
        }
    }
    if (taggedCount == 1) return tagged;
    if (taggedCount == 0 && count <= 1) return any;
    // Several could answer: the first in the scenes' order wins.
    Camera* fallback = nullptr;
    for (Camera* c : Object::FindObjectsOfType<Camera>()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

}  // namespace engine
