#pragma once
// The long-range warning of a satellite, at work while the satellite pulls. Every physics
// step it scans a circle of DetectionRadius around the satellite for up to two obstacles:
// a nearest point within AlertRadius is danger (a red dot there, the danger badge), within
// PulseRadius a warning (a yellow dot, black on a light palette, the warning badge), beyond
// it nothing. The badges and the pulse are shown in the frame step of a live attempt, and
// the first frame in danger while ObstacleDetection::Danger is armed raises it. Releasing
// the satellite hides everything at once.
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Collider2D;
class Object;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class Orbitor;

class LongObstacleDetection : public engine::Component {
public:
    engine::Handle<Orbitor> _orbitor;
    std::array<engine::Collider2D*, 2> ClosestColliders{};
    int totalHit = 0;
    std::vector<engine::Handle<engine::SpriteRenderer>> Dots;
    engine::Transform* DotParent = nullptr;
    std::shared_ptr<engine::Sprite> DotSprite;
    int layerMask = engine::kAllLayers;
    engine::Handle<engine::Object> Danger;
    engine::Handle<engine::Object> Warning;
    engine::Handle<engine::Object> Pulse;
    engine::Handle<engine::ParticleSystem> PulseParticle;
    engine::Color WarningColor{1, 1, 0, 1};
    engine::Color DangerColor{1, 0, 0, 1};
    bool CanAlert = false;
    bool CanPulse = false;
    float _Dist = 0;
    float DetectionRadius = 6;
    float AlertRadius = 3;
    float PulseRadius = 4;
    float z = 0;
    engine::Vec2 y;

    void UpdateColors();
    void OnDeselect();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace ProjectNembra
