// World drawing's peer on the CPU's OpenGL: SDL2's OpenGL renderer on Mesa's llvmpipe
// drawing the level fixture's world (bench/SdlPeerScene.h) into a hidden 1080×1920
// window. Headless, SDL's "offscreen" video driver gives the GL context through EGL (no
// display needed); with SDL_VIDEODRIVER set, that driver is used instead (e.g. x11 under
// xvfb-run). llvmpipe draws with LP_NUM_THREADS threads: unless set, as many as the
// project's drawing threads, so the two compare like for like. Each frame ends by reading
// one pixel back, so the time is that of finished frames, not of queued commands.
// Differences from the project's frame: no bloom (BM_RenderFullFrame has it; compare with
// BM_RenderWorld for the world alone); images are sampled from mip-less textures; lines
// are a quad per segment without joins; edges of lines and shapes are not smoothed.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/LevelFixture.h"
#include "bench/SdlPeerScene.h"
#include "engine/video/ParallelFor.h"

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, for glGetString

void BM_PeerSdlOpenGlWorld(benchmark::State& state) {
    const bench::LevelScene scene = bench::CaptureLevelFixture();
    // The CPU's OpenGL, with as many threads as the project draws with.
    const std::string threads = std::to_string(engine::ParallelFor::ThreadCount());
    setenv("LP_NUM_THREADS", threads.c_str(), 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("GALLIUM_DRIVER", "llvmpipe", 0);
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no SDL video (try xvfb-run): ") + SDL_GetError()).c_str());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* window =
        SDL_CreateWindow("peer", 0, 0, scene.width, scene.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    std::string gl;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "opengl") {
        using GetString = const unsigned char* (*)(unsigned);
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(kGlRenderer)) gl = reinterpret_cast<const char*>(name);
    }
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    if (!renderer || gl.empty()) {
        state.SkipWithError((std::string("no SDL OpenGL renderer (try xvfb-run): ") + SDL_GetError()).c_str());
    } else if (gl.find("llvmpipe") == std::string::npos) {
        state.SkipWithError(("the OpenGL renderer is " + gl + ", not llvmpipe").c_str());
    } else if (w != scene.width || h != scene.height) {
        state.SkipWithError("the window's drawable is not the frame's size");
    } else {
        bench::SdlPeerScene peer(renderer, scene);
        if (!peer.Ok()) {
            state.SkipWithError(peer.Error().c_str());
        } else {
            peer.Draw();  // the first frame compiles the shaders
            peer.Finish();
            for (auto _ : state) {
                peer.Draw();
                if (!peer.Finish()) {
                    state.SkipWithError(SDL_GetError());
                    break;
                }
            }
            const std::string used = std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : threads;
            state.SetLabel(gl + ", " + used + (used == "1" ? " thread" : " threads"));
            state.counters["draws"] = double(scene.draws.size());
            const auto frame = peer.ReadFrame();
            if (!frame.empty()) bench::KeepPeerFrame(frame.data(), scene.width, scene.height, "peer-sdl-opengl");
        }
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_PeerSdlOpenGlWorld)->Unit(benchmark::kMillisecond);

}  // namespace
