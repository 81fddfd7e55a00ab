// One full frame at the reference resolution, drawn headless: the level fixture of
// bench/LevelFixture.h (a gradient background, 100 sprites, 5 lines, 3 shapes, a particle
// system of 200 and bloom on the camera).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bench/LevelFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PostEffects.h"
#include "engine/video/PostProcessor.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/VideoSystem.h"

namespace {
using namespace engine;
using bench::BuildLevelFixture;

// NEMBRA_BENCH_FRAME=prefix keeps each benchmark's last frame as prefix-<name>.png, to
// compare pictures between builds.
void KeepFrame(const VideoSystem& video, const char* name) {
    if (const char* prefix = std::getenv("NEMBRA_BENCH_FRAME"))
        video.Frame().SavePng(std::string(prefix) + "-" + name + ".png");
}

// The level fixture drawn frame after frame, with the camera's effects changed by setup.
template <class Setup>
void DrawFrames(benchmark::State& state, const char* name, Setup&& setup) {
    Engine::Shutdown();
    HeadlessVideoSystem video;
    RenderSystem render(video);
    BuildLevelFixture();
    Engine::RunFrames(60);  // wakes everything and fills the particle system
    setup(*Camera::Main()->gameObject().GetComponent<PostEffects>());
    for (auto _ : state) {
        render.DrawFrame();
        benchmark::DoNotOptimize(video.Frame().Pixels()[0]);
    }
    state.counters["renderers"] = render.DrawnCount();
    KeepFrame(video, name);
    Engine::Shutdown();
}

// The whole frame as a live level draws it.
void BM_RenderFullFrame(benchmark::State& state) {
    DrawFrames(state, "full", [](PostEffects&) {});
}
BENCHMARK(BM_RenderFullFrame)->Unit(benchmark::kMillisecond);

// The same frame without the bloom: what the renderers cost on their own.
void BM_RenderWorld(benchmark::State& state) {
    DrawFrames(state, "world", [](PostEffects& fx) { fx.SetBloom(false); });
}
BENCHMARK(BM_RenderWorld)->Unit(benchmark::kMillisecond);

// The frame blurred behind a pop-up, bloom and all.
void BM_RenderBlurredFrame(benchmark::State& state) {
    DrawFrames(state, "blurred", [](PostEffects& fx) {
        fx.SetBlur(true);
        fx.SetBlurAmount(3);
    });
}
BENCHMARK(BM_RenderBlurredFrame)->Unit(benchmark::kMillisecond);

// The bloom alone over the level fixture's drawn world, the same frame each time.
void BM_RenderBloom(benchmark::State& state) {
    Engine::Shutdown();
    HeadlessVideoSystem video;
    RenderSystem render(video);
    BuildLevelFixture();
    Engine::RunFrames(60);
    PostEffects& fx = *Camera::Main()->gameObject().GetComponent<PostEffects>();
    fx.SetBloom(false);
    render.DrawFrame();
    fx.SetBloom(true);
    Canvas& frame = video.Frame();
    const std::vector<uint32_t> world(frame.Pixels(), frame.Pixels() + size_t(frame.Width()) * frame.Height());
    PostProcessor post;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(frame.Pixels(), world.data(), world.size() * 4);
        state.ResumeTiming();
        post.Apply(frame, fx);
        benchmark::DoNotOptimize(frame.Pixels()[0]);
    }
    // Kept once per thread count: the aim compares one thread with the one-thread floor.
    state.counters["threads"] = ParallelFor::ThreadCount();
    KeepFrame(video, "bloom");
    Engine::Shutdown();
}
BENCHMARK(BM_RenderBloom)->Unit(benchmark::kMillisecond);

// The floor under any bloom of the frame: one pass that reads every pixel and one that adds
// a constant colour to every pixel, on one thread.
void BM_FloorBloomTwoFramePasses(benchmark::State& state) {
    HeadlessVideoSystem video;
    Canvas& frame = video.Frame();
    frame.Clear({0.2f, 0.3f, 0.4f, 1});
    const size_t n = size_t(frame.Width()) * frame.Height();
    uint32_t* px = frame.Pixels();
    for (auto _ : state) {
#if defined(__SSE2__)
        // Sixteen pixels a step, the reads into four separate maxima: both passes run at the
        // memory's speed wherever the loops happen to sit in the code (one pixel group a
        // step ran up to 1.4x slower in some builds than in others).
        auto load = [px](size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i)); };
        __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
        size_t i = 0;
        for (; i + 16 <= n; i += 16) {
            a0 = _mm_max_epu8(a0, load(i));
            a1 = _mm_max_epu8(a1, load(i + 4));
            a2 = _mm_max_epu8(a2, load(i + 8));
            a3 = _mm_max_epu8(a3, load(i + 12));
        }
        for (; i + 4 <= n; i += 4) a0 = _mm_max_epu8(a0, load(i));
        benchmark::DoNotOptimize(_mm_max_epu8(_mm_max_epu8(a0, a1), _mm_max_epu8(a2, a3)));
        const __m128i add = _mm_set1_epi32(0x00010101);
        for (i = 0; i + 16 <= n; i += 16)
            for (size_t k = 0; k < 16; k += 4) {
                __m128i* p = reinterpret_cast<__m128i*>(px + i + k);
                _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), add));
            }
        for (; i + 4 <= n; i += 4) {
            __m128i* p = reinterpret_cast<__m128i*>(px + i);
            _mm_storeu_si128(p, _mm_adds_epu8(_mm_loadu_si128(p), add));
        }
#else
        uint32_t any = 0;
        for (size_t i = 0; i < n; ++i) any |= px[i];
        benchmark::DoNotOptimize(any);
        for (size_t i = 0; i < n; ++i) px[i] += 0x00010101u;
#endif
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloorBloomTwoFramePasses)->Unit(benchmark::kMillisecond);

}  // namespace
