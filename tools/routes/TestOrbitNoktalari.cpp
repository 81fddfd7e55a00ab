/*
 * Computes rings of points in the xy plane and threads a looped spline through each. Waking fills
 * both point lists first, because the splines are built from them.
 */
#include "tools/routes/TestOrbitNoktalari.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/spline/BezierSpline.h"

namespace ProjectNembra {
using engine::Vec3;

std::vector<Vec3> TestOrbitNoktalari::DrawOrbitalPoints(Vec3 /*nexus*/, float distance, int fidelity) {
    std::vector<Vec3> points;
    if (fidelity < 1) return points;
    // Whole division: 24 points are 15 degrees apart, but 7 points get steps of 51 and a closing
    // gap of 54.
    const int step = 360 / fidelity;
    points.reserve(static_cast<size_t>(fidelity));
    for (int i = 0; i < fidelity; ++i) {
        const float a = static_cast<float>(i * step) * engine::kDeg2Rad;
        points.emplace_back(distance * std::cos(a), distance * std::sin(a), 0.0f);
    }
    return points;
}

engine::BezierSpline* TestOrbitNoktalari::CreateSpline(const std::vector<Vec3>& ar, const std::string& x) {
    engine::Object* o = engine::Object::Create(x, transform());
    o->transform().SetLocalPosition({0, 0, 0});
    auto* spline = o->AddComponent<engine::BezierSpline>();
    spline->SetLoop(true);
    // Inserting in order keeps spline point i equal to `ar[i]`.
    for (size_t i = 0; i < ar.size(); ++i) spline->InsertPoint(static_cast<int>(i), ar[i]);
    spline->ConstructAutomatically();
    return spline;
}

void TestOrbitNoktalari::Awake() {
    _shortVectors = DrawOrbitalPoints(transform().Position(), 3, 24);
    _longVectors = DrawOrbitalPoints(transform().Position(), 4.5f, 24);
    // CreatePath looks for children by these same two names, but under the OrbitGenerator's
    // object.
    _shortSpline = CreateSpline(_shortVectors, "short path");
    _longSpline = CreateSpline(_longVectors, "long path");
}

}  // namespace ProjectNembra
