// One full frame at the reference resolution, drawn headless: a gradient background, 100
// sprites, 5 lines, 3 shapes, a particle system of 200 and bloom on the camera.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/camera/Camera.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "engine/video/PostProcessor.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/SpriteShapeRenderer.h"
#include "engine/video/VideoSystem.h"

namespace {
using namespace engine;

void BuildLevelFixture() {
    Random::InitState(7);
    Object* cam = Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(9);
    auto* fx = cam->AddComponent<PostEffects>();
    fx->SetBloom(true);
    fx->SetBloomThreshold(0.7f);
    fx->SetBloomSoftness(0.2f);

    Object* bg = Object::Create("Background");
    bg->transform().SetLocalScale({12, 20, 1});
    auto* sky = bg->AddComponent<SpriteRenderer>();
    sky->SetSprite(Sprite::Square(100));
    auto mat = Material::Create();
    mat->SetColor("_ColorFrom", {0.1f, 0.1f, 0.25f, 1});
    mat->SetColor("_ColorTo", {0.45f, 0.2f, 0.4f, 1});
    sky->SetSharedMaterial(mat);
    sky->SetSortingOrder(-10);

    auto circle = Sprite::Circle(128, 128), glow = Sprite::Glow(128, 0.2f, 64), diamond = Sprite::Diamond(64, 64, 64);
    for (int i = 0; i < 100; ++i) {
        Object* o = Object::Create("Sprite");
        o->transform().SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)});
        o->transform().SetLocalRotation(Random::Range(0.0f, 360.0f));
        const float s = Random::Range(0.4f, 1.2f);
        o->transform().SetLocalScale({s, s, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(i % 3 == 0 ? glow : i % 3 == 1 ? circle : diamond);
        r->SetColor({Random::Value(), Random::Value(), Random::Value(), Random::Range(0.5f, 1.0f)});
        r->SetSortingOrder(i % 5);
    }
    for (int l = 0; l < 5; ++l) {
        auto* line = Object::Create("Line")->AddComponent<LineRenderer>();
        line->SetLoop(l % 2 == 0);
        line->SetPositionCount(48);
        for (int i = 0; i < 48; ++i) line->SetPosition(i, Vec2::FromAngleDeg(i * 7.5f) * (1.5f + l));
        line->SetStartWidth(0.05f + 0.02f * l);
        line->SetEndWidth(0.05f);
        line->SetStartColor({1, 1, 1, 0.4f});
        line->SetEndColor({0.6f, 0.8f, 1, l % 2 ? 0.1f : 0.4f});
    }
    for (int k = 0; k < 3; ++k) {
        Object* o = Object::Create("Shape");
        o->transform().SetPosition({-3.0f + 3.0f * k, -6.0f});
        auto* shape = o->AddComponent<SpriteShapeRenderer>();
        shape->SetPoints({{-1.2f, -0.8f}, {1.4f, -1.0f}, {0.8f, 0.3f}, {1.2f, 1.1f}, {-0.9f, 0.9f}, {-0.2f, 0.1f}});
        shape->SetColor({0.2f, 0.15f, 0.3f, 1});
    }
    auto* ps = Object::Create("Particles")->AddComponent<ParticleSystem>();
    ps->SetMaxParticles(200);
    ps->SetRateOverTime(400);
    ps->SetStartLifetime({100.0f});
    ps->SetStartSpeed({0.0f, 0.2f});
    ps->SetShapeRadius(4);
    ps->SetStartSize({0.1f, 0.4f});
    ps->SetBlendMode(BlendMode::Additive);
}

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
        __m128i any = _mm_setzero_si128();
        for (size_t i = 0; i + 4 <= n; i += 4)
            any = _mm_max_epu8(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i)));
        benchmark::DoNotOptimize(any);
        const __m128i add = _mm_set1_epi32(0x00010101);
        for (size_t i = 0; i + 4 <= n; i += 4) {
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
