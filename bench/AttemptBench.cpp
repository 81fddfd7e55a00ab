// Cost of playing: one whole frame of a live attempt of the longest level (physics steps,
// components, tweens and drawing at 1080×1920 headless), and how many simulated seconds a
// headless attempt runs per wall-clock second when nothing is drawn.
//
// BM_LiveAttemptFrame always plays the same frames: the first kAttemptFrames frames after
// the attempt goes live, whatever the machine's speed, so runs with different thread
// counts (NEMBRA_RENDER_THREADS) compare like for like. Its counters give the threads
// used and the process's CPU time per wall-clock time (near 1 per thread at work when no
// thread spins).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"
#include "play/flow/ActiveLevel.h"
#include "play/flow/Cameras.h"
#include "play/flow/GameManager.h"
#include "play/flow/PlayHooks.h"
#include "play/player/PlayerController.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/popups/Interface.h"

namespace {
namespace fs = std::filesystem;
using namespace ProjectNembra;

// A save folder and a clean world for one benchmark, with the longest level live.
class LiveAttempt {
public:
    LiveAttempt() {
        std::string pattern = (fs::temp_directory_path() / "nembra-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        // The level flow logs as it goes; a benchmark's output keeps only its figures.
        previousSink_ = engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        Clean();
        engine::Paths::SetDataDir(dir_);
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
        ZelkoraAddOns::Database::ClearCache();
        ZelkoraAddOns::Database::SetMaxLevel(GameManager::kLastLevel);
        GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(MainSceneBuilder::kSceneName);
    }
    ~LiveAttempt() {
        Clean();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        engine::Log::SetSink(std::move(previousSink_));
    }

    // Waits for the level behind the menu, presses Play (fast mode) and waits until the
    // attempt is live.
    bool Start() {
        auto waiting = [] {
            auto gm = GameManager::Instance.Get();
            return gm && gm->State() == GameManager::LevelState::Waiting;
        };
        if (!engine::Engine::RunUntil(waiting, 30)) return false;
        GameManager::Instance.Get()->PlayButtonClicked(true);
        return engine::Engine::RunUntil(
            [] {
                auto* p = Gaming::playerController.Get();
                return p && !p->isFinished;
            },
            30);
    }

private:
    static void Clean() {
        engine::Engine::Shutdown();
        engine::SceneManager::ClearBuilders();
        engine::Physics2D::Reset();
        engine::AudioSystem::Reset();
        ActiveLevel::Reset();
        Cameras::Reset();
        GameManager::ResetStatics();
        PlayHooks::Reset();
        ShellHooks::Reset();
        Interface::Reset();
        Gaming::Reset();
        ZelkoraAddOns::Database::ClearCache();
    }
    fs::path dir_;
    engine::Log::Sink previousSink_;
};

// Plays kAttemptFrames frames of a live attempt, drawing included, one an iteration.
void PlayLiveFrames(benchmark::State& state) {
    engine::HeadlessVideoSystem video;
    engine::RenderSystem render(video);
    engine::Engine::AddSystem(&render);
    {
        LiveAttempt attempt;
        if (!attempt.Start()) {
            state.SkipWithError("the attempt did not start");
        } else {
            const auto wall0 = std::chrono::steady_clock::now();
            const std::clock_t cpu0 = std::clock();
            for (auto _ : state) engine::Engine::Step();
            const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
            state.counters["threads"] = engine::ParallelFor::ThreadCount();
            state.counters["cpu_per_wall"] = wall > 0 ? cpu / wall : 0;
            state.counters["cpu_ms_per_frame"] = 1000.0 * cpu / double(state.iterations());
        }
    }
    engine::Engine::RemoveSystem(&render);
}

// Busy loops on half the machine's cores, as another program at work would be, for as
// long as it lives. Their CPU time counts in the process's, so only wall time compares.
class BusyCores {
public:
    BusyCores() {
        const unsigned count = std::max(1u, std::thread::hardware_concurrency() / 2);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] {
                uint64_t x = 88172645463325252ull;
                while (!stop_.load(std::memory_order_relaxed)) {
                    for (int k = 0; k < 4096; ++k) x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                    benchmark::DoNotOptimize(x);
                }
            });
    }
    ~BusyCores() {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::vector<std::thread> threads_;
};

void BM_LiveAttemptFrame(benchmark::State& state) { PlayLiveFrames(state); }
constexpr int kAttemptFrames = 120;  // two seconds of play
BENCHMARK(BM_LiveAttemptFrame)->Iterations(kAttemptFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The same frames with half the cores busy elsewhere: the drawing threads must hold up
// when they do not have the machine to themselves.
void BM_LiveAttemptFrameUnderLoad(benchmark::State& state) {
    BusyCores load;
    PlayLiveFrames(state);
}
BENCHMARK(BM_LiveAttemptFrameUnderLoad)->Iterations(kAttemptFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_HeadlessAttemptSpeed(benchmark::State& state) {
    LiveAttempt attempt;
    if (!attempt.Start()) {
        state.SkipWithError("the attempt did not start");
        return;
    }
    constexpr int kFrames = 60;  // one simulated second per iteration
    double wall = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::Engine::RunFrames(kFrames);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double simulated = static_cast<double>(state.iterations()) * kFrames * engine::Time::kDefaultFrameTime;
    state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_HeadlessAttemptSpeed)->Unit(benchmark::kMillisecond);

}  // namespace
