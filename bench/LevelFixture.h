#pragma once
// The level scene the render benchmarks draw: a gradient background, 100 sprites of three
// kinds with rotation, scale, colour and alpha, 5 lines, 3 filled shapes and a particle
// system of 200 additive particles, with bloom on the main camera.
//
// CaptureLevelFixture builds that scene, runs it until its particle system is full, and
// writes down what the frame draws in drawing order, in frame pixels (origin top-left, y
// down), so that the peers (other drawing libraries) draw the very same scene. The
// capture keeps the sprite images alive after the scene is gone.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/video/Canvas.h"
#include "engine/video/Rect.h"

namespace engine {
class Image;
}

namespace bench {

// Builds the level scene in the current (empty) world.
void BuildLevelFixture();

struct LevelDraw {
    enum class Kind {
        Gradient,  // a quad from `from` (its bottom edge) to `to` (its top edge)
        Image,     // an image region on a quad, tinted
        Polygon,   // a filled polygon of one colour
        Line,      // a polyline whose width and colour go from the start to the end
    };
    Kind kind = Kind::Image;
    engine::BlendMode blend = engine::BlendMode::Alpha;
    // Gradient and Image: where the unit square's corners (0,0), (1,0), (1,1), (0,1) land;
    // (0,0) is the region's bottom-left corner.
    std::array<engine::Vec2, 4> corners{};
    // Image: the picture (premultiplied ARGB, top row first) and its region in it.
    std::shared_ptr<const engine::Image> image;
    engine::Rect source;
    engine::Color tint = engine::Color::White();
    // Gradient (from, to), Polygon (from), Line (from at the start, to at the end).
    engine::Color from = engine::Color::White(), to = engine::Color::White();
    // Polygon and Line.
    std::vector<engine::Vec2> points;
    bool loop = false;
    float startWidth = 0, endWidth = 0;  // pixels
};

struct LevelScene {
    int width = 0, height = 0;
    engine::Color clear = engine::Color::Black();
    std::vector<LevelDraw> draws;
    int Count(LevelDraw::Kind kind) const;
};

// Builds the fixture, runs it for a second and returns what a frame of it draws; the
// world is empty again afterwards.
LevelScene CaptureLevelFixture();

// The triangles (three points each) that fill a simple polygon.
std::vector<engine::Vec2> Triangulate(const std::vector<engine::Vec2>& polygon);

// Each segment of a polyline as a quad (four points: start left, start right, end right,
// end left) with the colours at its two ends; no joins between segments.
struct LineSegment {
    std::array<engine::Vec2, 4> quad;
    engine::Color start, end;
};
std::vector<LineSegment> LineSegments(const LevelDraw& line);

// NEMBRA_BENCH_FRAME=prefix keeps a peer's last frame (opaque ARGB rows, top first) as
// prefix-<name>.png, to look at beside the project's.
void KeepPeerFrame(const uint32_t* argb, int width, int height, const char* name);

}  // namespace bench
