// World drawing's peer on one thread: SDL2's software renderer (SDL_CreateSoftwareRenderer
// on a 1080×1920 ARGB surface) drawing the level fixture's world (bench/SdlPeerScene.h).
// Differences from the project's frame: no bloom (compare with BM_RenderWorld); images are
// never drawn from smaller copies of themselves; lines are a quad per segment without
// joins; the background gradient is interpolated across its two triangles by SDL; edges of
// lines and shapes are not smoothed.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "bench/LevelFixture.h"
#include "bench/SdlPeerScene.h"

namespace {

void BM_PeerSdlSoftwareWorld(benchmark::State& state) {
    const bench::LevelScene scene = bench::CaptureLevelFixture();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, scene.width, scene.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError((std::string("no SDL software renderer: ") + SDL_GetError()).c_str());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        bench::SdlPeerScene peer(renderer, scene);
        if (!peer.Ok()) {
            state.SkipWithError(peer.Error().c_str());
        } else {
            for (auto _ : state) {
                peer.Draw();
                if (!peer.Finish()) {
                    state.SkipWithError(SDL_GetError());
                    break;
                }
            }
            state.SetLabel("SDL software, 1 thread");
            state.counters["draws"] = double(scene.draws.size());
            const auto frame = peer.ReadFrame();
            if (!frame.empty()) bench::KeepPeerFrame(frame.data(), scene.width, scene.height, "peer-sdl-software");
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PeerSdlSoftwareWorld)->Unit(benchmark::kMillisecond);

}  // namespace
