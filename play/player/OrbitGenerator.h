#pragma once
// Builds the centre's two closed paths when it wakes: the short path (radius `offset`)
// and the long path (`offset` + 1.5), each through `waypointCount` points spread evenly
// counter-clockwise from +x. Both are child objects of the centre, so they travel with it.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class BezierSpline;
}

namespace ProjectNembra {

class OrbitGenerator : public engine::Component {
public:
    float offset = 3;
    int waypointCount = 24;
    std::vector<engine::Vec3> _shortVectors;
    std::vector<engine::Vec3> _longVectors;
    engine::BezierSpline* _shortSpline = nullptr;
    engine::BezierSpline* _longSpline = nullptr;

    // The points at radius r: point i at i * (360 / count, in whole degrees).
    static std::vector<engine::Vec3> MakePoints(float radius, int count);

protected:
    void Awake() override;

private:
    engine::BezierSpline* MakePath(const std::vector<engine::Vec3>& points, const char* name);
};

}  // namespace ProjectNembra
