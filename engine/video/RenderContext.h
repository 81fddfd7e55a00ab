#pragma once
// The renderer that textures are made for. Every change of renderer counts up a
// generation, so that textures made for an earlier renderer are known to be gone (a
// renderer frees its textures when it is destroyed).
#include <cstdint>

struct SDL_Renderer;

namespace engine {

class RenderContext {
public:
    static SDL_Renderer* Renderer();
    static uint64_t Generation();
    // True for SDL's software renderer: textures are sampled nearest there, since its
    // filtered, blended copies are many times slower.
    static bool Software();

    // The video layer sets and clears the renderer in use.
    static void Set(SDL_Renderer* renderer);
    static void Clear();
};

}  // namespace engine
