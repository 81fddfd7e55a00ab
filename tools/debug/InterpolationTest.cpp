/*
 * Compares three ways of interpolating between `a` and `b` by measuring how far each result has
 * turned from `a`. Update works everything out again from the public input fields, so a change to
 * them shows on the next frame, and the results it writes are overwritten each time. Order matters
 * there: the normalised lerp is made from the lerp, and the total from the sum and its share.
 */
#include "tools/debug/InterpolationTest.h"

#include <algorithm>
#include <cmath>

#include "tools/debug/DebugLines.h"

namespace ProjectNembra {
using engine::Vec3;
namespace {
float Dot(Vec3 x, Vec3 y) { return x.x * y.x + x.y * y.y + x.z * y.z; }
Vec3 Cross(Vec3 x, Vec3 y) { return {x.y * y.z - x.z * y.y, x.z * y.x - x.x * y.z, x.x * y.y - x.y * y.x}; }
}  // namespace

float InterpolationTest::Angle(Vec3 from, Vec3 to) {
    const float denominator = std::sqrt(Dot(from, from) * Dot(to, to));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the ratio a hair past 1, where acos would give NaN, hence the clamp.
    return std::acos(std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * engine::kRad2Deg;
}

Vec3 InterpolationTest::Slerp(Vec3 from, Vec3 to, float t) {
    t = engine::mathf::Clamp01(t);
    const float lenFrom = from.Length(), lenTo = to.Length();
    // A vector of no length has no direction to turn from, and the divisions below would be by
    // zero.
    if (lenFrom < 1e-6f || lenTo < 1e-6f) return Vec3::Lerp(from, to, t);
    const Vec3 u = from / lenFrom, v = to / lenTo;
    const float length = engine::mathf::Lerp(lenFrom, lenTo, t);
    const float cosine = std::clamp(Dot(u, v), -1.0f, 1.0f);
    const float omega = std::acos(cosine);
    if (omega < 1e-5f) return Vec3::Lerp(u, v, t).Normalized() * length;
    Vec3 axis;
    if (std::fabs(cosine) > 0.99999f) {
        // Opposite: any axis at a right angle to from will do.
        axis = Cross(u, std::fabs(u.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)).Normalized();
        // Axis and u are at right angles, so u and side span the circle to sweep. From (1, 0, 0)
        // to its opposite the side is (0, 1, 0), which is where t = 0.5 ends.
        const Vec3 side = Cross(axis, u);
        const float angle = omega * t;
        return (u * std::cos(angle) + side * std::sin(angle)) * length;
    }
    const float s = std::sin(omega);
    // At 90 degrees apart and t = 0.5 both weights are about 0.707, so the mix of unit vectors
    // keeps length 1.
    return (u * (std::sin((1 - t) * omega) / s) + v * (std::sin(t * omega) / s)) * length;
}

void InterpolationTest::Update() {
    for (Vec3 at : {posA, posB, posC, posD}) {
        DebugLines::DrawRay(at, a, colA);
        DebugLines::DrawRay(at, b, colB);
    }
    resultLerp = Vec3::Lerp(a, b, engine::mathf::Clamp01(t));
    DebugLines::DrawRay(posA, resultLerp, colC);
    angleLerp = Angle(a, resultLerp);

    resultSlerp = Slerp(a, b, t);
    DebugLines::DrawRay(posB, resultSlerp, colC);
    angleSlerp = Angle(a, resultSlerp);

    resultNlerp = resultLerp.Normalized();
    DebugLines::DrawRay(posC, resultNlerp, colC);
    angleNlerp = Angle(a, resultNlerp);

    DebugLines::DrawRay(posD, c, colD);
    sumVec = a + b + c;
    DebugLines::DrawRay(posD, sumVec, colC);
    // A share of no parts is none.
    negativeVec = sumCount != 0 ? -sumVec / static_cast<float>(sumCount) * static_cast<float>(negCount) : Vec3{};
    DebugLines::DrawRay(posD, negativeVec, colE);
    // With counts 3 and 1, a sum of (3, 0, 0) has the share (-1, 0, 0) and leaves (2, 0, 0).
    sumOfTotal = sumVec + negativeVec;
    DebugLines::DrawRay(posD, sumOfTotal, colF);
}

}  // namespace ProjectNembra
