#pragma once
// Internal to the canvas: what its drawing files share. The shapes (CanvasShapes.cpp) and
// lines turn into contours in frame pixels and a paint, which FillPath (CanvasRaster.cpp)
// covers row by row; images (CanvasImage.cpp) have their own loop.
#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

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

// The columns [from, to) within [cx0, cx1) of a row of an image drawn through a quad: those
// whose centre c (column x + 0.5) gives -grownU <= ua * c + uRow < 1 + grownU and the same
// for v, u and v being the quad's unit-square coordinates. A coordinate that does not change
// along the row (|ua| or |vb| under 1e-12) takes in the whole row or none of it.
inline void RowColumns(float ua, float vb, float uRow, float vRow, float grownU, float grownV, int cx0, int cx1,
                       int& from, int& to) {
    float lo = static_cast<float>(cx0), hi = static_cast<float>(cx1);
    auto limit = [&](float k, float c0, float vlo, float vhi) {
        if (std::fabs(k) < 1e-12f) {
            if (c0 < vlo || c0 >= vhi) hi = lo - 1;
            return;
        }
        float a = (vlo - c0) / k, b = (vhi - c0) / k;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    limit(ua, uRow, -grownU, 1.0f + grownU);
    limit(vb, vRow, -grownV, 1.0f + grownV);
    from = std::max(cx0, CeilInt(lo - 0.5f));
    to = std::min(cx1, CeilInt(hi - 0.5f));
}

#if defined(__SSE2__)
// RowColumns for |ua| and |vb| both 1e-12 or more, its four quotients made in one step: the
// same differences and quotients, so the same columns.
inline void RowColumnsSse2(float ua, float vb, float uRow, float vRow, float grownU, float grownV, int cx0, int cx1,
                           int& from, int& to) {
    const __m128 bounds = _mm_setr_ps(-grownU, 1.0f + grownU, -grownV, 1.0f + grownV);
    alignas(16) float q[4];
    _mm_store_ps(q, _mm_div_ps(_mm_sub_ps(bounds, _mm_setr_ps(uRow, uRow, vRow, vRow)), _mm_setr_ps(ua, ua, vb, vb)));
    float lo = static_cast<float>(cx0), hi = static_cast<float>(cx1);
    lo = std::max(lo, std::min(q[0], q[1]));
    hi = std::min(hi, std::max(q[0], q[1]));
    lo = std::max(lo, std::min(q[2], q[3]));
    hi = std::min(hi, std::max(q[2], q[3]));
    from = std::max(cx0, CeilInt(lo - 0.5f));
    to = std::min(cx1, CeilInt(hi - 0.5f));
}
#endif

// The entry of a gradient table for the gradient parameter t (0 to 1 along the gradient,
// held constant beyond); not a number reads as the start.
inline int LutIndex(float t) {
    const float i = t * 255.0f + 0.5f;
    return i >= 0.0f ? (i < 255.0f ? static_cast<int>(i) : 255) : 0;
}

}  // namespace canvas
}  // namespace engine
