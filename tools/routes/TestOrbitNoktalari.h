#pragma once
// A stand-alone copy of the centre's ring and spline building with fixed radii: when it
// wakes, rings of 24 points at radius 3 and 4.5 around its object and a closed spline
// through each ("short path", "long path") as children of its object.
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class BezierSpline;
}

namespace ProjectNembra {

class TestOrbitNoktalari : public engine::Component {
public:
    std::vector<engine::Vec3> _shortVectors;
    std::vector<engine::Vec3> _longVectors;
    engine::BezierSpline* _shortSpline = nullptr;
    engine::BezierSpline* _longSpline = nullptr;

    // `fidelity` points at `distance` from the nexus, i x (360 / fidelity, whole degrees)
    // counter-clockwise from +x, relative to the nexus. None for a fidelity below 1.
    static std::vector<engine::Vec3> DrawOrbitalPoints(engine::Vec3 nexus, float distance, int fidelity);
    engine::BezierSpline* CreateSpline(const std::vector<engine::Vec3>& ar, const std::string& x);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra
