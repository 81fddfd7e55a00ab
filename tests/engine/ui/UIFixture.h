#pragma once
#include "../EngineFixture.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"

// A canvas on a screen of the reference size (one canvas unit per pixel unless resized).
class UITest : public EngineTest {
protected:
    engine::UICanvas* canvas = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::UISystem::Reset();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::SetSize(1080, 1920);
        engine::UISystem::Reset();
    }
    engine::UICanvas* MakeCanvas(const char* name, int order) {
        engine::Object* o = engine::Object::Create(name);
        auto* c = o->AddComponent<engine::UICanvas>();
        c->SetSortingOrder(order);
        return c;
    }
    // An element pinned at the canvas centre, offset by `position`, under `parent`.
    template <class T>
    T* Element(const char* name, engine::Vec2 size, engine::Vec2 position = {}, engine::Object* parent = nullptr) {
        engine::Object* o = engine::Object::Create(name, (parent ? *parent : canvas->gameObject()).transform());
        o->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, position, size);
        return o->AddComponent<T>();
    }
    // A press and a release, a frame each.
    static void Tap(engine::Vec2 down, engine::Vec2 up) {
        engine::Input::PressFinger(0, down);
        engine::Engine::Step();
        engine::Input::MoveFinger(0, up);
        engine::Input::ReleaseFinger(0);
        engine::Engine::Step();
        engine::Engine::Step();
    }
    static void Tap(engine::Vec2 at) { Tap(at, at); }
};
