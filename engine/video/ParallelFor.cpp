#include "engine/video/ParallelFor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// Waits for a moment by spinning before a thread blocks. The spin is kept to well under a
// microsecond: the gaps between one frame's batches are mostly longer than that, and a
// longer spin only burns a core per idle worker (four times as long cost 2-3 % more CPU a
// frame and saved no time; a quarter as long saved 2 % more).
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}
constexpr int kSpins = 16;
constexpr int kMaxThreads = 8;

// Set on the workers for good and on a caller while its Run lasts.
thread_local bool insideRun = false;

// A 32-bit word threads sleep on until it changes: the futex itself on Linux, the standard
// library's wait elsewhere. Waking a sleeper takes no lock, so a batch's workers start
// together instead of one after the other on the pool's mutex.
class Word {
public:
    uint32_t Load() const { return v_.load(); }
    void Store(uint32_t v) { v_.store(v); }
    uint32_t FetchAdd(uint32_t d) { return v_.fetch_add(d); }
    uint32_t FetchSub(uint32_t d) { return v_.fetch_sub(d); }
    // Sleeps while the word still holds `was` (it may also return early).
    void WaitWhile(uint32_t was) {
#if defined(__linux__)
        syscall(SYS_futex, reinterpret_cast<uint32_t*>(&v_), FUTEX_WAIT_PRIVATE, was, nullptr, nullptr, 0);
#else
        v_.wait(was);
#endif
    }
    void WakeAll() {
#if defined(__linux__)
        if (sleepers_.load() > 0)
            syscall(SYS_futex, reinterpret_cast<uint32_t*>(&v_), FUTEX_WAKE_PRIVATE, INT32_MAX, nullptr, nullptr, 0);
#else
        v_.notify_all();
#endif
    }
    // Counted around WaitWhile, so that WakeAll makes no call when nobody sleeps.
    std::atomic<int> sleepers_{0};

private:
    std::atomic<uint32_t> v_{0};
    static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));
};

class Pool {
public:
    Pool() {
        int n = static_cast<int>(std::thread::hardware_concurrency());
        if (const char* cap = std::getenv("NEMBRA_RENDER_THREADS")) n = std::atoi(cap);
        n = std::clamp(n, 1, kMaxThreads);
        workers_.reserve(size_t(n));
        for (int i = 1; i < n; ++i) workers_.emplace_back([this, i] { Loop(i); });
    }
    ~Pool() {
        stop_.store(true);
        published_.Store(published_.Load() + 1);
        published_.WakeAll();
        for (std::thread& t : workers_) t.join();
    }
    int Threads() const {
        const int all = static_cast<int>(workers_.size()) + 1, limit = limit_.load();
        return limit > 0 ? std::min(all, limit) : all;
    }
    void SetLimit(int n) { limit_.store(std::max(0, n)); }

    void Run(int count, const std::function<void(int)>& work) {
        if (count <= 0) return;
        if (Threads() == 1 || count == 1 || insideRun) {
            for (int i = 0; i < count; ++i) work(i);
            return;
        }
        insideRun = true;
        struct Leave {
            ~Leave() { insideRun = false; }
        } leave;
        std::lock_guard<std::mutex> runLock(runMutex_);  // one batch at a time
        // Close the last batch (an odd number): a worker that wakes for it now leaves
        // without taking part, and one still inside it finishes first.
        const uint32_t batch = published_.Load() + 1;
        published_.Store(batch);
        WaitForWorkers();
        work_.store(&work);
        // Each thread's own share, in order: the caller the first, worker k the k+1-th.
        const int slots = static_cast<int>(workers_.size()) + 1;
        for (int t = 0; t < slots; ++t) {
            shares_[size_t(t)].next.store(count * t / slots);
            shares_[size_t(t)].end = count * (t + 1) / slots;
        }
        published_.Store(batch + 1);  // open
        published_.WakeAll();
        Drain(0);
        // Every piece is taken; those the workers took are done when none is inside.
        WaitForWorkers();
    }

private:
    // Until no worker is inside a batch.
    void WaitForWorkers() {
        for (int i = 0; i < kSpins && inside_.Load() != 0; ++i) Pause();
        for (uint32_t n; (n = inside_.Load()) != 0;) {
            inside_.sleepers_.fetch_add(1);
            inside_.WaitWhile(n);
            inside_.sleepers_.fetch_sub(1);
        }
    }
    void Leave() {
        if (inside_.FetchSub(1) == 1) inside_.WakeAll();
    }
    // Does the pieces of this thread's share, then helps with the others' in turn.
    void Drain(int slot) {
        const int slots = static_cast<int>(workers_.size()) + 1;
        for (int k = 0; k < slots; ++k) {
            Share& share = shares_[size_t((slot + k) % slots)];
            for (;;) {
                const int i = share.next.fetch_add(1);
                if (i >= share.end) break;
                (*work_.load())(i);
            }
        }
    }
    void Loop(int slot) {
        insideRun = true;
        uint32_t seen = 0;  // the last open batch this worker has been through
        for (;;) {
            uint32_t batch = 0;
            for (int i = 0;; ++i) {
                if (stop_.load()) return;
                batch = published_.Load();
                if (batch != seen && batch % 2 == 0) break;
                if (i < kSpins) {
                    Pause();
                } else {
                    published_.sleepers_.fetch_add(1);
                    if (published_.Load() == batch && !stop_.load()) published_.WaitWhile(batch);
                    published_.sleepers_.fetch_sub(1);
                }
            }
            // In, unless the caller closed the batch meanwhile (it then waits for no one).
            inside_.FetchAdd(1);
            if (published_.Load() != batch) {
                Leave();
                continue;
            }
            seen = batch;
            Drain(slot);
            Leave();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex runMutex_;
    std::atomic<const std::function<void(int)>*> work_{nullptr};
    // A thread's share of a batch: pieces [next, end) not yet taken. A thread keeps the same
    // share of the rows batch after batch, so the pixels it drew are still in its core's
    // cache when it comes back to them.
    struct Share {
        alignas(64) std::atomic<int> next{0};
        int end = 0;
    };
    std::array<Share, kMaxThreads> shares_;
    // Batches are numbered by twos: even while open, odd while the caller sets one up.
    Word published_;
    Word inside_;  // workers inside a batch
    std::atomic<bool> stop_{false};
    std::atomic<int> limit_{0};
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void ParallelFor::Run(int count, const std::function<void(int)>& work) { ThePool().Run(count, work); }
int ParallelFor::ThreadCount() { return ThePool().Threads(); }
void ParallelFor::SetThreadLimit(int n) { ThePool().SetLimit(n); }
bool ParallelFor::InsideRun() { return insideRun; }
int ParallelFor::FineRowBands(int rows) { return std::max(RowBands(rows), rows / 32); }
int ParallelFor::RowBands(int rows) {
    const int cap = std::max(4 * ThreadCount(), (rows + 127) / 128);
    return std::clamp(rows / 64, 1, cap);
}

}  // namespace engine
