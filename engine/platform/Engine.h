#pragma once
// The main loop. One Step is one frame: scene operations, pending starts, the fixed
// physics steps that fit into the frame's scaled time, Update, tweens, LateUpdate,
// drawing, and the end-of-frame destroys. Headless runs call Step with a fixed frame time.
#include <functional>
#include <vector>

#include "engine/platform/Time.h"

namespace engine {

// A subsystem of the engine with a place in the loop (physics, drawing, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the components' FixedUpdate of each physics step.
    virtual void PhysicsStep(float /*dt*/) {}
    // After LateUpdate of each frame.
    virtual void Render() {}
    // At the end of Engine::Shutdown, once every scene has ended: back to the defaults.
    virtual void Shutdown() {}
};

class Engine {
public:
    static void Step(float unscaledDt = Time::kDefaultFrameTime);
    static void RunFrames(int frames, float unscaledDt = Time::kDefaultFrameTime);
    // Steps whole frames until at least the given seconds of unscaled time have passed.
    static void RunSeconds(float seconds, float unscaledDt = Time::kDefaultFrameTime);
    // Steps until the condition holds or maxSeconds of unscaled time have passed; returns the condition.
    static bool RunUntil(const std::function<bool()>& condition, float maxSeconds,
                         float unscaledDt = Time::kDefaultFrameTime);

    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);

    // The platform's garbage-collection trigger: memory is freed as it goes, so this only counts.
    static void CollectGarbage();
    static int GarbageCollections();

    // Ends every scene, kills every tween and delayed call and resets the clock.
    static void Shutdown();
};

}  // namespace engine
