/*
 * Keeps one mutex-guarded queue that any thread fills and RunPending empties in a single swap.
 */
#include "engine/platform/MainThread.h"

#include <deque>
#include <mutex>
#include <utility>

namespace engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
};
Queue& Q() {
    static Queue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    // Calling an empty std::function would throw in RunPending.
    if (!work) return;
    std::lock_guard<std::mutex> lock(Q().mutex);
    Q().work.push_back(std::move(work));
}

void MainThread::RunPending() {
    std::deque<std::function<void()>> now;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        // The work runs after the lock is released, so it may call Post without deadlock.
        now.swap(Q().work);
    }
    for (auto& w : now) w();
}

int MainThread::PendingCount() {
    std::lock_guard<std::mutex> lock(Q().mutex);
    return static_cast<int>(Q().work.size());
}

void MainThread::Clear() {
    // Declared before the lock, so the closures are destroyed after unlocking.
    std::deque<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(Q().mutex);
    dropped.swap(Q().work);
}

}  // namespace engine
