#pragma once
// The launch's tests: the shell's empty world with every outside service scripted, and the
// scenes the launch may load registered as empty scenes that record their loads.
#include <string>
#include <vector>

#include "engine/platform/MainThread.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/services/ScriptedBackEnd.h"
#include "kit/services/ScriptedLaunchServices.h"
#include "services/backend/PF.h"
#include "shell/ShellFixture.h"
#include "shell/launch/FirstScene.h"

class LaunchTest : public ShellTest {
protected:
    engine::ScriptedBackEnd* backEnd = nullptr;
    engine::ScriptedServiceKit* kit = nullptr;
    engine::ScriptedRemoteConfig* remote = nullptr;
    engine::ScriptedAppUpdate* updates = nullptr;
    engine::ScriptedPush* push = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
    std::vector<std::string> loaded;  // scenes built, in order

    void SetUp() override {
        ShellTest::SetUp();
        ProjectNembra::PF::Reset();
        engine::MainThread::Clear();
        loaded.clear();
        using engine::Services;
        backEnd = &Services::Install<engine::ScriptedBackEnd>(&Services::SetBackEnd);
        kit = &Services::Install<engine::ScriptedServiceKit>(&Services::SetKit);
        remote = &Services::Install<engine::ScriptedRemoteConfig>(&Services::SetRemote);
        updates = &Services::Install<engine::ScriptedAppUpdate>(&Services::SetUpdates);
        push = &Services::Install<engine::ScriptedPush>(&Services::SetPush);
        analytics = &Services::Install<engine::RecordingAnalytics>(&Services::SetAnalytics);
        for (const char* name : {"SplashScene", "Level0_1", "Level0_2", "Level0_3"}) RecordLoads(name);
    }
    void TearDown() override {
        ProjectNembra::PF::Reset();
        engine::MainThread::Clear();
        ShellTest::TearDown();
    }

    void RecordLoads(const std::string& name) {
        engine::SceneManager::Register(name, [this, name](engine::Scene&) { loaded.push_back(name); });
    }

    // A first scene with its controller, as the app opens it.
    ProjectNembra::FirstScene* StartFirstScene(int bundleVersionCode = 18) {
        engine::Scene& scene = engine::SceneManager::CreateScene("FirstScene");
        engine::Object* o = engine::Object::Create("FirstScene", &scene);
        o->SetActive(false);
        auto* first = o->AddComponent<ProjectNembra::FirstScene>();
        first->BundleVersionCode = bundleVersionCode;
        bar = engine::Object::Create("LoadingBar", &scene);
        first->LoadingBar = bar;
        o->SetActive(true);
        return first;
    }
    // Runs until a scene was loaded (or the time is up); true when one was.
    bool RunUntilLoaded(float seconds = 30) {
        return engine::Engine::RunUntil([this] { return !loaded.empty(); }, seconds);
    }

    engine::Object* bar = nullptr;
};
