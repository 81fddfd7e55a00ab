/*
 * Holds float and integer rectangles as a corner plus a size and works out the far edges on
 * demand. Both Contains tests leave the far edges out, so a point on the border of two adjoining
 * rectangles belongs to one of them, not both.
 */
#pragma once
// Axis-aligned rectangles: x, y is the corner with the smallest coordinates.
#include <algorithm>

#include "engine/platform/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Corners passed the wrong way round give a negative size, which Empty reports as empty.
    static constexpr Rect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    // The negated comparisons make a size that is not a number count as empty too.
    constexpr bool Empty() const { return !(width > 0) || !(height > 0); }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    // Disjoint inputs give size 0 at the larger corner: x spans 0 to 4 and 10 to 12 give x 10,
    // width 0.
    constexpr RectInt Intersect(const RectInt& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
