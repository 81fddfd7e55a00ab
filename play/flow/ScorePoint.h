#pragma once
// Score points: a distance in the plane, in world units times 10, taken to the nearest
// integer (halves to the even neighbour). Scores, segment lengths and the route's total
// are counted in them.
#include <cmath>

#include "engine/platform/Math.h"

namespace ProjectNembra {

class ScorePoint {
public:
    static int Of(float distance) { return static_cast<int>(std::nearbyint(static_cast<double>(distance) * 10.0)); }
    static int Between(engine::Vec2 a, engine::Vec2 b) { return Of(engine::Vec2::Distance(a, b)); }
    static int Between(engine::Vec3 a, engine::Vec3 b) { return Between(a.xy(), b.xy()); }

    // How much of a route of `total` points a score covers (not clamped). A route of no
    // length is covered by any positive score and not at all by none.
    static float Fraction(int score, int total) {
        if (total <= 0) return score > 0 ? 1.0f : 0.0f;
        return static_cast<float>(score) / static_cast<float>(total);
    }
};

}  // namespace ProjectNembra
