#pragma once
// A trail of fixed length in time: it records its object's position on even frames into a
// fixed array (newest first), grows point by point to its capacity (time / frame time at
// wake) and always draws its head at the object. A follower object can sit on one of the
// points. A trail that stands still hides its line and parks the follower on its head.
//
// The capacity is taken once, at wake; a frame time of zero (or below) gives a trail of no
// points rather than a division by zero.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class FixedTrailRenderer : public engine::Component {
public:
    engine::Vec2 startPosition;
    bool IsFairy = false;
    engine::Transform* particle = nullptr;
    int particleIndex = 1;
    float time = 0.5f;
    engine::Handle<engine::LineRenderer> lr;
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> activePositions;
    int amountOfPositions = 0;
    int currentSize = 0;
    engine::Vec3 oldPos;
    bool started = false;

    // The capacity for a trail of `seconds` at a frame time of `frameTime`.
    static int Capacity(float seconds, float frameTime);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Lay();
    bool lineShown_ = true;
};

}  // namespace ProjectNembra
