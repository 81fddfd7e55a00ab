#pragma once
// Hands work from any thread to the main thread. Post may be called from any thread; the
// frame loop runs what was posted, in order, once per frame (RunPending). Work posted while
// the queue runs waits for the next frame.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs every piece of work posted before this call. Main thread only.
    static void RunPending();
    static int PendingCount();
    // Drops what waits (shutdown, tests).
    static void Clear();
};

}  // namespace engine
