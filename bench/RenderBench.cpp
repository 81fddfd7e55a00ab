// One full frame at the reference resolution, drawn headless: the level fixture of
// bench/LevelFixture.h (a gradient background, 100 sprites, 5 lines, 3 shapes, a particle
// system of 200 and bloom on the camera).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "bench/LevelFixture.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "engine/video/PostProcessor.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/VideoSystem.h"

namespace {
using namespace engine;
using bench::BuildLevelFixture;

// NEMBRA_BENCH_FRAME=prefix keeps each benchmark's last frame as prefix-<name>.png, to
// compare pictures between builds.
void KeepFrame(const VideoSystem& video, const char* name) {
    // Nothing is written when the variable is unset. With the prefix "out/a", the name "full"
    // gives out/a-full.png.
    if (const char* prefix = std::getenv("NEMBRA_BENCH_FRAME"))
        video.Frame().SavePng(std::string(prefix) + "-" + name + ".png");
}

// The level fixture drawn frame after frame, with the camera's effects changed by setup.
template <class Setup>
void DrawFrames(benchmark::State& state, const char* name, Setup&& setup) {
    Engine::Shutdown();
    HeadlessVideoSystem video;
    // This renderer is not added to the engine as a system, so the warm-up frames are not drawn
    // through it; the loop below calls it directly.
    RenderSystem render(video);
    BuildLevelFixture();
    Engine::RunFrames(60);  // wakes everything and fills the particle system
    setup(*Camera::Main()->gameObject().GetComponent<PostEffects>());
    for (auto _ : state) {
        // The engine is not stepped here, so each iteration draws the same still scene and the
        // figure holds drawing cost alone.
        render.DrawFrame();
        benchmark::DoNotOptimize(video.Frame().Pixels()[0]);
    }
    state.counters["renderers"] = render.DrawnCount();
    // Saved after the timed loop, so PNG writing does not count.
    KeepFrame(video, name);
    Engine::Shutdown();
}

// The whole frame as a live level draws it.
void BM_RenderFullFrame(benchmark::State& state) {
    // The empty setup leaves the fixture's bloom on.
    DrawFrames(state, "full", [](PostEffects&) {});
}
BENCHMARK(BM_RenderFullFrame)->Unit(benchmark::kMillisecond);

// The same frame without the bloom: what the renderers cost on their own.
void BM_RenderWorld(benchmark::State& state) {
    DrawFrames(state, "world", [](PostEffects& fx) { fx.SetBloom(false); });
}
BENCHMARK(BM_RenderWorld)->Unit(benchmark::kMillisecond);

// The same frame without its 100 sprites and 200 particles (background, lines, shapes and
// bloom left): a floor for the full frame, below any cost of drawing the images.
void BM_FloorFullFrameWithoutImages(benchmark::State& state) {
    DrawFrames(state, "no-images", [](PostEffects&) {
        for (SpriteRenderer* r : Object::FindObjectsOfType<SpriteRenderer>())
            if (r->gameObject().Name() != "Background") r->SetEnabled(false);
        for (ParticleSystem* ps : Object::FindObjectsOfType<ParticleSystem>()) ps->SetEnabled(false);
    });
}
BENCHMARK(BM_FloorFullFrameWithoutImages)->Unit(benchmark::kMillisecond);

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

// The floor's two passes over n pixels: the greatest byte of all, and a constant added to
// every pixel. Four registers of pixels a step, the reads into four separate maxima and the
// writes each from its own register, so that both passes run at the memory's speed wherever
// the loops happen to sit in the code (one register a step ran up to 1.45x slower in some
// builds than in others).
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
__attribute__((target("avx2"), noinline)) uint32_t FloorReadAvx2(const uint32_t* px, size_t n) {
    const __m256i* p = reinterpret_cast<const __m256i*>(px);
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
    size_t i = 0;
    for (; i + 32 <= n; i += 32, p += 4) {
        a0 = _mm256_max_epu8(a0, _mm256_loadu_si256(p));
        a1 = _mm256_max_epu8(a1, _mm256_loadu_si256(p + 1));
        a2 = _mm256_max_epu8(a2, _mm256_loadu_si256(p + 2));
        a3 = _mm256_max_epu8(a3, _mm256_loadu_si256(p + 3));
    }
    const __m256i all = _mm256_max_epu8(_mm256_max_epu8(a0, a1), _mm256_max_epu8(a2, a3));
    uint32_t most = 0;
    alignas(32) uint32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), all);
    for (uint32_t v : lanes) most |= v;
    for (; i < n; ++i) most |= px[i];
    return most;
}
__attribute__((target("avx2"), noinline)) void FloorAddAvx2(uint32_t* px, size_t n) {
    const __m256i add = _mm256_set1_epi32(0x00010101);
    __m256i* p = reinterpret_cast<__m256i*>(px);
    size_t i = 0;
    for (; i + 32 <= n; i += 32, p += 4) {
        const __m256i v0 = _mm256_loadu_si256(p), v1 = _mm256_loadu_si256(p + 1);
        const __m256i v2 = _mm256_loadu_si256(p + 2), v3 = _mm256_loadu_si256(p + 3);
        _mm256_storeu_si256(p, _mm256_adds_epu8(v0, add));
        _mm256_storeu_si256(p + 1, _mm256_adds_epu8(v1, add));
        _mm256_storeu_si256(p + 2, _mm256_adds_epu8(v2, add));
        _mm256_storeu_si256(p + 3, _mm256_adds_epu8(v3, add));
    }
    for (; i < n; ++i) px[i] += 0x00010101u;
}
#endif

// The floor under any bloom of the frame: one pass that reads every pixel and one that adds
// a constant colour to every pixel, on one thread.
void BM_FloorBloomTwoFramePasses(benchmark::State& state) {
    HeadlessVideoSystem video;
    Canvas& frame = video.Frame();
    frame.Clear({0.2f, 0.3f, 0.4f, 1});
    const size_t n = size_t(frame.Width()) * frame.Height();
    uint32_t* px = frame.Pixels();
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (!__builtin_cpu_supports("avx2")) {
        state.SkipWithError("the floor is measured with AVX2");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloorReadAvx2(px, n));
        FloorAddAvx2(px, n);
        benchmark::ClobberMemory();
    }
#else
    for (auto _ : state) {
        uint32_t any = 0;
        for (size_t i = 0; i < n; ++i) any |= px[i];
        benchmark::DoNotOptimize(any);
        for (size_t i = 0; i < n; ++i) px[i] += 0x00010101u;
        benchmark::ClobberMemory();
    }
#endif
}
BENCHMARK(BM_FloorBloomTwoFramePasses)->Unit(benchmark::kMillisecond);

}  // namespace
