#pragma once
// Records a satellite route by hand. While an arrow key is held a marker (this object)
// runs along one of the centre's two orbit splines, one turn in `Speed` seconds (right:
// forward, left: backward); while recording it writes down the index of every spline
// point it passes, once per pass, in the order of travel. The list has the form of
// PathOrganizer::Movement. The centre is the scene object "Center"; the object "Orbits"
// (the level's own satellites) is switched off when the recorder wakes.
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "play/player/PathOrganizer.h"

namespace engine {
class BezierSpline;
}

namespace ProjectNembra {

class OrbitGenerator;

class CreatePath : public engine::Component {
public:
    bool IsForShortPath = true;
    float Speed = 5;
    float m_normalizedT = 0;
    float movementLerpModifier = 10;
    engine::Vec3 currentPoint;
    bool canRecord = false;
    int ActiveWayPoint = -1;
    std::vector<int> hareket;
    std::string FolderName;
    std::string ObjectName;
    std::vector<engine::Vec3> path;

    // Recording on / off.
    void xz1() { canRecord = true; }
    void xz() { canRecord = false; }
    // Forgets what was recorded.
    void clearIt();
    // The recorded route, named after ObjectName.
    PathOrganizer Save() const;

    OrbitGenerator* Generator() const { return orbitGenerator.Get(); }
    engine::BezierSpline* Spline() const { return spline.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<OrbitGenerator> orbitGenerator;
    engine::Handle<engine::BezierSpline> spline;
};

}  // namespace ProjectNembra
