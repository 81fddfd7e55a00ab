#pragma once
// A visual check of vector interpolation and of the pull sum: every frame it draws, as
// one-frame debug lines, `a` and `b` from each of four points, their lerp, slerp and
// normalised lerp by `t` at the first three, and at the fourth `c`, the sum of the three,
// its share -sum / sumCount x negCount and what is left of the sum after it.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace ProjectNembra {

class InterpolationTest : public engine::Component {
public:
    float t = 0;
    engine::Vec3 a, b, c;
    engine::Vec3 posA, posB, posC, posD;
    engine::Color colA, colB, colC, colD, colE, colF;
    engine::Vec3 resultLerp;
    float angleLerp = 0;
    engine::Vec3 resultSlerp;
    float angleSlerp = 0;
    engine::Vec3 resultNlerp;
    engine::Vec3 resultCross;
    float angleNlerp = 0;
    engine::Vec3 sumVec;
    engine::Vec3 negativeVec;
    int sumCount = 3;
    int negCount = 1;
    engine::Vec3 sumOfTotal;

    // The angle between two vectors in degrees; 0 when either has no length.
    static float Angle(engine::Vec3 from, engine::Vec3 to);
    // Turns from toward to by t (held in 0..1), the length going linearly between theirs.
    static engine::Vec3 Slerp(engine::Vec3 from, engine::Vec3 to, float t);

protected:
    void Update() override;
};

}  // namespace ProjectNembra
