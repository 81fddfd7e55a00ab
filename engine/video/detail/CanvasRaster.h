#pragma once
// Internal to the canvas: what its drawing files share. The shapes (CanvasShapes.cpp) and
// lines turn into contours in frame pixels and a paint, which FillPath (CanvasRaster.cpp)
// covers row by row; images (CanvasImage.cpp) have their own loop.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/video/Canvas.h"

namespace engine {

// One edge of a contour in frame pixels, stored bottom to top.
struct CanvasEdge {
    float x0, y0, x1, y1;  // y0 < y1
    float dxdy;
    float dir;  // +1 when the edge goes up, -1 when it goes down
};

// What fills the covered pixels: one colour, or a linear gradient through a table.
struct Canvas::Paint {
    bool gradient = false;
    uint32_t solid = 0;
    // t = ta * x + tb * y + tc for the pixel centre (x, y) in frame pixels; colour = lut[t * 255]
    float ta = 0, tb = 0, tc = 0;
    uint32_t lut[256];
};

namespace canvas {

// v held to [0, 1]; not a number reads as 0.
inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Straight-alpha colour to a premultiplied ARGB pixel.
inline uint32_t Premul(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Unit(v) * 255.0f + 0.5f); };
    const float a = Unit(c.a);
    return (byte(a) << 24) | (byte(c.r * a) << 16) | (byte(c.g * a) << 8) | byte(c.b * a);
}

// Floor and ceiling as ints, safe for any float (NaN reads as 0).
inline int FloorInt(float v) {
    return v > -1e8f ? (v < 1e8f ? static_cast<int>(std::floor(v)) : 100000000) : (v == v ? -100000000 : 0);
}
inline int CeilInt(float v) {
    return v > -1e8f ? (v < 1e8f ? static_cast<int>(std::ceil(v)) : 100000000) : (v == v ? -100000000 : 0);
}

// The entry of a gradient table for the gradient parameter t (0 to 1 along the gradient,
// held constant beyond); not a number reads as the start.
inline int LutIndex(float t) {
    const float i = t * 255.0f + 0.5f;
    return i >= 0.0f ? (i < 255.0f ? static_cast<int>(i) : 255) : 0;
}

}  // namespace canvas
}  // namespace engine
