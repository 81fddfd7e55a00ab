#pragma once
// A satellite that walks by itself: it picks its route's points from the generator, stands
// at the generator's first short-path point and lets its walker carry it round the short
// path. Long switches it onto the long path and stops it there (pulling); Short puts it
// back on the short path, walking.
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {
class BezierSpline;
}

namespace ProjectNembra {

class BezierWalkerWithEase;
class OrbitGenerator;
class PathOrganizer;

class BasicOrbitor : public engine::Component {
public:
    bool isPulling = false;
    engine::Handle<OrbitGenerator> orbitGenerator;
    engine::Handle<BezierWalkerWithEase> walker;
    std::vector<engine::Vec3> _shortVectors;
    std::vector<engine::Vec3> _longVectors;
    engine::BezierSpline* _spline = nullptr;
    std::shared_ptr<const PathOrganizer> pathOrganizer;
    int travelMode = 0;
    float _AnimationTime = 5;
    engine::Ease _Animation = engine::Ease::Linear;

    void Long();
    void Short();

protected:
    void Start() override;
};

}  // namespace ProjectNembra
