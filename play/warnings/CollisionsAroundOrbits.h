#pragma once
// The scan around the player that the resting satellites' short-range warnings examine:
// every physics step of a live attempt it finds up to three obstacles within
// DetectionRadius, keeps their nearest points in hit order, and shows a dot on each, red
// while any short-range warning reports danger, yellow while any reports a warning.
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class ShortObstacleDetection;

class CollisionsAroundOrbits : public engine::Component {
public:
    std::array<engine::Collider2D*, 3> ClosestColliders{};
    std::vector<engine::Handle<ShortObstacleDetection>> ShortObstacleDetections;
    std::vector<engine::Handle<engine::SpriteRenderer>> Dots;
    engine::Transform* DotParent = nullptr;
    std::shared_ptr<engine::Sprite> DotSprite;
    float DetectionRadius = 1;
    int layerMask = engine::kAllLayers;
    std::vector<engine::Vec2> ClosestPoints;
    int totalHit = 0;
    engine::Color WarningColor{1, 1, 0, 1};
    engine::Color DangerColor{1, 0, 0, 1};
    engine::Vec2 y;

    bool CanAlert() const;
    bool CanPulse() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace ProjectNembra
