#pragma once
// The level scene (bench/LevelFixture.h) drawn through SDL2's renderer API, for the SDL
// peers: the sprite images become straight-alpha ARGB textures with linear filtering, each
// sprite and particle is one SDL_RenderCopy(Ex)F with its colour and alpha as the
// texture's modulation (blend for sprites, add for particles), the background is a
// two-triangle SDL_RenderGeometry with vertex colours, each line one SDL_RenderGeometry of
// a quad per segment with the colours at its ends, each shape one of its triangles.
// Everything the frame needs is made in the constructor; Draw issues the frame's calls and
// Finish waits until the renderer has drawn them (reads one pixel back).
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <vector>

#include "bench/LevelFixture.h"

namespace bench {

class SdlPeerScene {
public:
    SdlPeerScene(SDL_Renderer* renderer, const LevelScene& scene);
    ~SdlPeerScene();
    SdlPeerScene(const SdlPeerScene&) = delete;
    SdlPeerScene& operator=(const SdlPeerScene&) = delete;

    // False (with SDL's message in Error) when a texture could not be made.
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    void Draw();
    // Waits for the drawn frame; false when reading it back fails.
    bool Finish();
    // The frame as straight ARGB rows, top first (to look at it).
    std::vector<uint32_t> ReadFrame();

private:
    struct Call {
        SDL_Texture* texture = nullptr;  // null: untextured geometry
        SDL_Rect source{};
        SDL_FRect dest{};
        double angle = 0;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;  // geometry
    };
    SDL_Renderer* renderer_;
    int width_, height_;
    SDL_Color clear_{};
    std::map<const engine::Image*, SDL_Texture*> textures_;
    std::vector<Call> calls_;
    std::string error_;
};

}  // namespace bench
