/*
 * Holds the current renderer, its generation and its software flag in one function-local static,
 * created on first use.
 */
#include "engine/video/RenderContext.h"

#include <SDL.h>

namespace engine {
namespace {
struct ContextState {
    SDL_Renderer* renderer = nullptr;
    // Starts at 1 and counts up, so 0 matches no generation.
    uint64_t generation = 1;
    bool software = false;
};
ContextState& S() {
    static ContextState s;
    return s;
}
}  // namespace

SDL_Renderer* RenderContext::Renderer() { return S().renderer; }
uint64_t RenderContext::Generation() { return S().generation; }
bool RenderContext::Software() { return S().software; }

void RenderContext::Set(SDL_Renderer* renderer) {
    ContextState& s = S();
    s.renderer = renderer;
    // Counts up even when the same pointer is set again.
    ++s.generation;
    SDL_RendererInfo info{};
    // A null renderer or a failed query leaves this false.
    s.software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void RenderContext::Clear() {
    S().renderer = nullptr;
    S().software = false;
    ++S().generation;
}

}  // namespace engine
