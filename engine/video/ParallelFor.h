#pragma once
// Runs count pieces of work across a small pool of worker threads and the calling thread,
// and returns when all are done. The frame is drawn in horizontal bands this way. The
// environment variable NEMBRA_RENDER_THREADS caps the threads used (1: no workers).
#include <functional>

namespace engine {

class ParallelFor {
public:
    // Calls work(i) once for every i in [0, count), in any order and on any thread.
    static void Run(int count, const std::function<void(int)>& work);
    // Threads that take part, the caller included.
    static int ThreadCount();
};

}  // namespace engine
