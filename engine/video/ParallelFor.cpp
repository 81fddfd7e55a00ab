#include "engine/video/ParallelFor.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Waits for a moment by spinning before a thread blocks: the batches of one frame follow
// each other within microseconds, far sooner than a sleeping thread wakes up. The spin is
// kept short (a microsecond or two): longer, the idle workers burn a core each between
// batches for no gain (four times as long cost 2-3 % more CPU a frame and saved no time).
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
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            stopFlag_.store(true);
        }
        wake_.notify_all();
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
        {
            // A worker that woke too late for the last batch finishes with it first.
            std::unique_lock<std::mutex> lock(mutex_);
            done_.wait(lock, [&] { return active_.load() == 0; });
            work_.store(&work);
            // Each thread's own share, in order: the caller the first, worker k the k+1-th.
            const int slots = static_cast<int>(workers_.size()) + 1;
            for (int t = 0; t < slots; ++t) {
                shares_[size_t(t)].next.store(count * t / slots);
                shares_[size_t(t)].end = count * (t + 1) / slots;
            }
            pending_.store(count);
            ++batch_;
            published_.store(batch_);
        }
        wake_.notify_all();
        Drain(0);
        // Every worker leaves the batch before the next one can start.
        auto finished = [&] { return pending_.load() == 0 && active_.load() == 0; };
        for (int i = 0; i < kSpins && !finished(); ++i) Pause();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, finished);
    }

private:
    // Does the pieces of this thread's share, then helps with the others' in turn.
    void Drain(int slot) {
        const int slots = static_cast<int>(workers_.size()) + 1;
        for (int k = 0; k < slots; ++k) {
            Share& share = shares_[size_t((slot + k) % slots)];
            for (;;) {
                const int i = share.next.fetch_add(1);
                if (i >= share.end) break;
                (*work_.load())(i);
                if (pending_.fetch_sub(1) == 1) {
                    std::lock_guard<std::mutex> lock(mutex_);
                    done_.notify_all();
                }
            }
        }
    }
    void Loop(int slot) {
        insideRun = true;
        uint64_t seen = 0;
        for (;;) {
            for (int i = 0; i < kSpins && published_.load() == seen && !stopFlag_.load(); ++i) Pause();
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || batch_ != seen; });
                if (stop_) return;
                seen = batch_;
                active_.fetch_add(1);
            }
            Drain(slot);
            if (active_.fetch_sub(1) == 1) {
                std::lock_guard<std::mutex> lock(mutex_);
                done_.notify_all();
            }
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_, runMutex_;
    std::condition_variable wake_, done_;
    std::atomic<const std::function<void(int)>*> work_{nullptr};
    // A thread's share of a batch: pieces [next, end) not yet taken. A thread keeps the same
    // share of the rows batch after batch, so the pixels it drew are still in its core's
    // cache when it comes back to them.
    struct Share {
        alignas(64) std::atomic<int> next{0};
        int end = 0;
    };
    std::array<Share, kMaxThreads> shares_;
    std::atomic<int> pending_{0};         // pieces of the batch not yet done
    std::atomic<int> active_{0};          // workers inside the current batch
    uint64_t batch_ = 0;                  // guarded by mutex_
    std::atomic<uint64_t> published_{0};  // batch_, for the workers' spin
    bool stop_ = false;
    std::atomic<bool> stopFlag_{false};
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
