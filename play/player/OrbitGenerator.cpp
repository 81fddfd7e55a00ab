/*
 * Awake computes both rings of points and then builds a looped spline through each. Satellites
 * read the points and splines from here, and index i means the same direction on both rings.
 */
#include "play/player/OrbitGenerator.h"

#include "engine/scene/Object.h"
#include "engine/spline/BezierSpline.h"

namespace ProjectNembra {
using engine::Vec3;

std::vector<Vec3> OrbitGenerator::MakePoints(float radius, int count) {
    std::vector<Vec3> points;
    if (count <= 0) return points;
    // A count of 24 steps by 15 degrees. The division drops the remainder: 7 points step by 51,
    // the last stands at 306, and the closing gap is 54 degrees.
    const int step = 360 / count;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i * step) * engine::kDeg2Rad;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0f);
    }
    return points;
}

void OrbitGenerator::Awake() {
    if (!_shortVectors.empty()) return;  // woken once; the points never change
    _shortVectors = MakePoints(offset, waypointCount);
    _longVectors = MakePoints(offset + 1.5f, waypointCount);
    _shortSpline = MakePath(_shortVectors, "short path");
    _longSpline = MakePath(_longVectors, "long path");
}

// The child sits at the centre's origin. The points go in before ConstructAutomatically, which
// shapes the curve through them.
engine::BezierSpline* OrbitGenerator::MakePath(const std::vector<Vec3>& points, const char* name) {
    engine::Object* o = engine::Object::Create(name, transform());
    o->transform().SetLocalPosition({0, 0, 0});
    auto* spline = o->AddComponent<engine::BezierSpline>();
    spline->SetLoop(true);
    for (size_t i = 0; i < points.size(); ++i) spline->InsertPoint(static_cast<int>(i), points[i]);
    spline->ConstructAutomatically();
    return spline;
}

}  // namespace ProjectNembra
