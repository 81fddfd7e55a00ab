#pragma once
// The short-range warning of a resting satellite. Every physics step of a live attempt it
// looks at the obstacle points the player's scan found: one within AlertRadius of a point
// of the satellite's route is danger, one within PulseRadius of the satellite a warning.
// Each frame it also shows an arrow on the satellite while the satellite lies within
// AngleTolerance of the direction from the player to the current target (the window wraps
// through 0 degrees), then the badges and the pulse. Selecting the satellite hides all.
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Object;
class ParticleSystem;
class SpriteRenderer;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class CollisionsAroundOrbits;
class Orbitor;
class WorldText;

class ShortObstacleDetection : public engine::Component {
public:
    engine::Handle<CollisionsAroundOrbits> collisionsAround;
    engine::Handle<Orbitor> _orbitor;
    engine::Handle<engine::Object> Danger;
    engine::Handle<engine::SpriteRenderer> DangerIcon;
    engine::Handle<WorldText> DangerText;
    engine::Handle<engine::Object> Warning;
    engine::Handle<WorldText> WarningText;
    engine::Handle<engine::Object> Arrow;
    engine::Handle<engine::Object> Pulse;
    engine::Handle<engine::ParticleSystem> PulseParticle;
    engine::Color WarningColor{1, 1, 0, 1};
    engine::Color DangerColor{1, 0, 0, 1};
    bool CanAlert = false;
    bool CanPulse = false;
    float _Dist = 0;
    float AlertRadius = 2;
    float PulseRadius = 4;
    float AngleTolerance = 45;
    engine::Vec2 vecWaypoint;
    engine::Vec2 vecCenter;
    float AngleToWaypoint = 0;
    float AngleToCenter = 0;
    float MinDegree = 0;
    float MaxDegree = 0;
    engine::Vec2 y;
    float z = 0;

    void UpdateColors();
    void OnSelect();
    void UpdateArrow();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool Working() const;
};

}  // namespace ProjectNembra
