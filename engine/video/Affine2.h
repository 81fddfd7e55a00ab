#pragma once
// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. The columns (a, b) and (c, d)
// are the images of the unit x and y vectors.
#include <cmath>

#include "engine/platform/Math.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map without its translation, for directions.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The mean factor by which lengths grow (the square root of the area factor).
    float MeanScale() const { return std::sqrt(std::fabs(Determinant())); }
    // The inverse map; the identity when this one is singular.
    Affine2 Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        const float k = 1.0f / det;
        Affine2 r{d * k, -b * k, -c * k, a * k, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // (this * o).Apply(p) == this->Apply(o.Apply(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Affine2&) const = default;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees) {
        const float cs = std::cos(degrees * kDeg2Rad), sn = std::sin(degrees * kDeg2Rad);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate * Rotate * Scale: scale first, then rotate, then move.
    static Affine2 TRS(Vec2 position, float degrees, Vec2 scale) {
        return Translate(position) * Rotate(degrees) * Scale(scale);
    }
};

}  // namespace engine
