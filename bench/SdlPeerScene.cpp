/*
 * Converts the captured draws once into a flat list of SDL calls, then replays that list for every
 * frame, so the timed part does no triangulation, pixel conversion or texture upload. The list
 * keeps the scene's draw order, which is also the painting order. Textures are shared between
 * calls through a map keyed by image address. A caller checks Ok after construction, then pairs
 * Draw with Finish, and may read the whole picture back at the end.
 */
#include "bench/SdlPeerScene.h"

#include <algorithm>
#include <cmath>

#include "engine/video/Image.h"

namespace bench {
using engine::Color;
using engine::Vec2;

namespace {

// Clamping comes first so that the cast can't wrap: 1.2 gives 255, and 0.5 gives 127.5, rounded to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
SDL_Vertex Vertex(Vec2 p, Color c) { return {{p.x, p.y}, ToSdl(c), {0, 0}}; }
SDL_BlendMode ToSdl(engine::BlendMode mode) {
    return mode == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL blends straight alpha: the image's premultiplied pixels are divided back.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const engine::Image& image) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    // SDL's message is left in place for the constructor to pick up.
    if (!t) return nullptr;
    std::vector<uint32_t> straight(image.Pixels(), image.Pixels() + size_t(image.Width()) * image.Height());
    for (uint32_t& p : straight) {
        const uint32_t a = p >> 24;
        if (a == 0) {
            p = 0x00ffffffu;  // white, so linear filtering at the edges does not darken
            continue;
        }
        // Divides by alpha, rounding to nearest: with a = 128, a stored 64 becomes (16320 + 64) /
        // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the
        // neighbouring bits.
        auto un = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
        p = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
    }
    SDL_UpdateTexture(t, nullptr, straight.data(), image.Width() * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

SdlPeerScene::SdlPeerScene(SDL_Renderer* renderer, const LevelScene& scene)
    : renderer_(renderer), width_(scene.width), height_(scene.height), clear_(ToSdl(scene.clear)) {
    for (const LevelDraw& d : scene.draws) {
        Call call;
        call.blend = ToSdl(d.blend);
        switch (d.kind) {
            case LevelDraw::Kind::Gradient: {
                const auto& q = d.corners;  // (0,0) and (1,0) are the bottom edge
                call.vertices = {Vertex(q[0], d.from), Vertex(q[1], d.from), Vertex(q[2], d.to),
                                 Vertex(q[0], d.from), Vertex(q[2], d.to),   Vertex(q[3], d.to)};
                break;
            }
            case LevelDraw::Kind::Image: {
                // A reference into the map, so the first draw of an image fills the entry and
                // later draws reuse it. A failed creation leaves a null entry, which the
                // destructor skips.
                SDL_Texture*& t = textures_[d.image.get()];
                if (!t) t = MakeTexture(renderer, *d.image);
                if (!t) {
                    error_ = SDL_GetError();
                    // Stops with only the earlier draws in the list; Ok is then false.
                    return;
                }
                call.texture = t;
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                call.source = {int(d.source.x), int(d.source.y), int(d.source.width), int(d.source.height)};
                // The quad is a rotated rectangle: its centre, sides and the angle of its
                // bottom edge (clockwise on screen, as SDL turns).
                const auto& q = d.corners;
                // The midpoint of a diagonal is the centre. Corners (10,50), (30,50), (30,10),
                // (10,10) give centre (20,30), w = 20, h = 40, a dest at (10,10) and angle 0.
                const Vec2 centre = (q[0] + q[2]) * 0.5f, across = q[1] - q[0], up = q[3] - q[0];
                const float w = std::sqrt(across.x * across.x + across.y * across.y);
                const float h = std::sqrt(up.x * up.x + up.y * up.y);
                call.dest = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
                call.angle = std::atan2(across.y, across.x) * 180.0 / M_PI;
                const SDL_Color c = ToSdl(d.tint);
                call.r = c.r;
                call.g = c.g;
                call.b = c.b;
                call.a = c.a;
                break;
            }
            case LevelDraw::Kind::Polygon:
                for (const Vec2& p : Triangulate(d.points)) call.vertices.push_back(Vertex(p, d.from));
                break;
            case LevelDraw::Kind::Line:
                for (const LineSegment& s : LineSegments(d)) {
                    const auto& q = s.quad;
                    // Two triangles sharing the diagonal q[0] to q[2]; the colour runs from the
                    // start edge to the end edge.
                    call.vertices.insert(call.vertices.end(),
                                         {Vertex(q[0], s.start), Vertex(q[1], s.start), Vertex(q[2], s.end),
                                          Vertex(q[0], s.start), Vertex(q[2], s.end), Vertex(q[3], s.end)});
                }
                break;
        }
        calls_.push_back(std::move(call));
    }
}

// Must run while the renderer is still alive, since SDL_DestroyRenderer frees its textures too.
SdlPeerScene::~SdlPeerScene() {
    for (auto& [image, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

void SdlPeerScene::Draw() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer_);
    for (const Call& c : calls_) {
        if (!c.texture) {
            SDL_SetRenderDrawBlendMode(renderer_, c.blend);
            SDL_RenderGeometry(renderer_, nullptr, c.vertices.data(), int(c.vertices.size()), nullptr, 0);
            continue;
        }
        // Blend mode and modulation are state of the texture, which several calls may share, so
        // they are set again before each copy.
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        // The angle is in degrees. The null centre turns the image about the middle of dest, which
        // is the point dest was built around.
        if (std::fabs(c.angle) < 1e-3) SDL_RenderCopyF(renderer_, c.texture, &c.source, &c.dest);
        else SDL_RenderCopyExF(renderer_, c.texture, &c.source, &c.dest, c.angle, nullptr, SDL_FLIP_NONE);
    }
}

// SDL queues render commands; a read-back has to flush them and wait for the result, and one pixel
// keeps the copying small.
bool SdlPeerScene::Finish() {
    uint32_t pixel = 0;
    const SDL_Rect one{width_ / 2, height_ / 2, 1, 1};
    return SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
}

std::vector<uint32_t> SdlPeerScene::ReadFrame() {
    std::vector<uint32_t> frame(size_t(width_) * height_);
    // An empty vector signals failure, so callers test for it before using the pixels.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.data(), width_ * 4) != 0) return {};
    for (uint32_t& p : frame) p |= 0xff000000u;  // the frame is opaque; some targets keep no alpha
    return frame;
}

}  // namespace bench
