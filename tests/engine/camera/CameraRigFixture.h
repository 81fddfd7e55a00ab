#pragma once
// A main camera with a brain on a 1080x1920 screen, and helpers to add virtual cameras.
#include "../EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Screen.h"

class CameraRigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        rig = engine::Object::Create("Main Camera");
        rig->transform().SetPosition({0, 0, -10});
        camera = rig->AddComponent<engine::Camera>();
        brain = rig->AddComponent<engine::CameraBrain>();
    }

    // A virtual camera on an object of its own, without damping unless set afterwards.
    engine::VirtualCamera* Vcam(const char* name, int priority, engine::Object* follow = nullptr) {
        auto* v = engine::Object::Create(name)->AddComponent<engine::VirtualCamera>();
        v->SetPriority(priority);
        v->SetXDamping(0);
        v->SetYDamping(0);
        if (follow) v->SetFollow(follow);
        return v;
    }
    engine::Object* Target(engine::Vec3 at) {
        engine::Object* o = engine::Object::Create("target");
        o->transform().SetPosition(at);
        return o;
    }
    engine::Vec2 CameraXY() const { return camera->transform().Position().xy(); }
    // Where a world point shows, as shares of the screen from the bottom-left corner.
    engine::Vec2 OnScreen(engine::Vec3 world) const {
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x / engine::Screen::Width(), p.y / engine::Screen::Height()};
    }
    float HalfWidth() const { return camera->HalfWidth(); }
    float HalfHeight() const { return camera->OrthographicSize(); }

    engine::Object* rig = nullptr;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};
