/*
 * Runs the program frame by frame: Step gathers scaled time in an accumulator, spends it in fixed
 * physics steps and then does the per-frame work, while the Run methods repeat Step up to a count,
 * a time or a condition. They share one static state, which also lists the registered systems;
 * these are called in the order they were added and are not owned.
 */
#include "engine/platform/Engine.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {
struct LoopState {
    std::vector<EngineSystem*> systems;
    float accumulator = 0;
    int collections = 0;
};
LoopState& L() {
    static LoopState l;
    return l;
}
}  // namespace

void Engine::Step(float unscaledDt) {
    LoopState& l = L();
    Time::BeginFrame(unscaledDt);
    Input::BeginFrame();
    SceneManager::ProcessOperations();
    MainThread::RunPending();
    ComponentRunner::FlushStarts();

    l.accumulator += Time::DeltaTime();
    // A small tolerance keeps 0.02 s worth of frames from losing a step to rounding.
    while (l.accumulator >= Time::kFixedDeltaTime - 1e-6f) {
        // What is left carries over to the next frame: with steps of 0.02 s, a frame of 0.05 s
        // runs two and keeps 0.01 s.
        l.accumulator -= Time::kFixedDeltaTime;
        Time::BeginFixedStep();
        ComponentRunner::FlushStarts();
        ComponentRunner::RunFixedUpdate();
        // Indexing with the size read anew stays valid if a system registers during the loop, as
        // PhysicsWorld does on first use.
        for (size_t i = 0; i < l.systems.size(); ++i) l.systems[i]->PhysicsStep(Time::kFixedDeltaTime);
        Time::EndFixedStep();
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder.
    if (l.accumulator < 0) l.accumulator = 0;

    ComponentRunner::FlushStarts();
    ComponentRunner::RunUpdate();
    Tween::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    ComponentRunner::RunLateUpdate();
    for (size_t i = 0; i < l.systems.size(); ++i) l.systems[i]->Render();
    ComponentRunner::ProcessDestroyQueue();
}

void Engine::RunFrames(int frames, float unscaledDt) {
    for (int i = 0; i < frames; ++i) Step(unscaledDt);
}

void Engine::RunSeconds(float seconds, float unscaledDt) {
    const double end = Time::UnscaledTime() + seconds - 1e-6;
    while (Time::UnscaledTime() < end) Step(unscaledDt);
}

bool Engine::RunUntil(const std::function<bool()>& condition, float maxSeconds, float unscaledDt) {
    const double end = Time::UnscaledTime() + maxSeconds;
    // The condition is tested before the time limit, so one that already holds steps nothing and
    // one met by the last step still returns true.
    while (!condition()) {
        if (Time::UnscaledTime() >= end) return false;
        Step(unscaledDt);
    }
    return true;
}

void Engine::AddSystem(EngineSystem* system) {
    auto& s = L().systems;
    if (std::find(s.begin(), s.end(), system) == s.end()) s.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(L().systems, system); }

void Engine::CollectGarbage() { ++L().collections; }
int Engine::GarbageCollections() { return L().collections; }

void Engine::Shutdown() {
    Tween::KillAll();
    SceneManager::UnloadAll();
    ComponentRunner::ProcessDestroyQueue();
    ComponentRunner::Reset();
    Time::Reset();
    Input::Reset();
    MainThread::Clear();
    L().accumulator = 0;
    L().collections = 0;
    // Systems go last, when the scenes' components have been destroyed, and stay registered for
    // later steps.
    for (size_t i = 0; i < L().systems.size(); ++i) L().systems[i]->Shutdown();
}

}  // namespace engine
