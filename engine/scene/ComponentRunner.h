#pragma once
// Drives the component callbacks for the engine loop: pending starts, the per-step and
// per-frame calls over every loaded scene (in the order of the scenes, their objects and
// the objects' components; components and whole objects known to have nothing to do in a
// call are passed over), and the end-of-frame destroy queue.
#include <cstdint>

namespace engine {

class Component;
class Object;

class ComponentRunner {
public:
    static void QueueStart(Component& c);
    static void QueueDestroy(Object& o);
    static void QueueDestroy(Component& c);

    static void FlushStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroyQueue();
    static bool HasPendingDestroys();

    // Runs Awake and OnEnable for every active component of a scene whose builder finished.
    static void WakeScene(class Scene& scene);
    // Ends every component of the object and its children now (scene unload).
    static void EndObjectNow(Object& o);
    static void Reset();

private:
    template <class Fn>
    static void ForEachLiveComponent(uint8_t idleBit, Fn&& fn);
};

}  // namespace engine
