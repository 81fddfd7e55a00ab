#pragma once
// The player body: a 2D rigid body without gravity that carries the centre and the
// satellites. Every physics step it counts the satellites that pull, decides by the pull
// rule whether the centre moves, pushes the body, leans the camera ahead, probes for
// obstacles ahead and records the last live position. It is also the hub of the end of
// an attempt (OnWin, OnLose) and of the staged sequences that show, start, stop, kill and
// revive the player's parts.
//
// The lists are snapshots taken by CollectOrbits. They hold weak handles: a satellite a
// hazard destroyed stays listed until the hazard collects again 0.1 s later, and is
// skipped by everything that walks the lists meanwhile.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class CenterLook;
class OrbitDetection;
class OrbitLook;
class Orbitor;
class ParticlePlayer;
class TargetZoneLook;

class PlayerController : public engine::Component {
public:
    // Its local position is the camera lead.
    engine::Transform* pivotCenter = nullptr;
    engine::Handle<ParticlePlayer> DeathAnim;
    engine::Handle<ParticlePlayer> ImpactAnim;
    engine::Handle<ParticlePlayer> OneKillAnim;
    // No attempt is running.
    bool isFinished = false;
    int SpeedMultiply = 15;
    float CameraMultiply = 2.5f;
    engine::Rigidbody2D* _rigidbody = nullptr;
    std::vector<engine::Handle<Orbitor>> orbitorList;
    std::vector<engine::Handle<OrbitLook>> orbitStyles;
    std::vector<engine::Handle<OrbitDetection>> orbitDetections;
    engine::Handle<CenterLook> centerStyle;
    engine::Handle<TargetZoneLook> targetZoneStyle;
    int pushCount = 0;
    float negativeCount = 0;
    int orbitCount = 0;
    engine::Vec2 totalForceDir;
    engine::Vec2 totalNegativeDir;
    engine::Vec2 absoluteDir;
    engine::Vec2 deathPosition;
    engine::Event<> onWin;
    engine::Event<> onLose;
    engine::Event<> onContinueClicked;
    engine::Event<> onRetryClicked;
    bool ManuelPercentage = false;
    float percentageMine = 0;
    float percentageVesk = 0.25f;
    // The two ends of the random colour range last given to ImpactAnim.
    std::pair<engine::Color, engine::Color> randomColors;
    float delayTime = 0;
    engine::TweenRef cameraOffsetAnim;
    engine::Vec2 cameraOffsetVector;
    engine::Vec2 calculatedOffsetVector;
    std::array<engine::Collider2D*, 2> ClosestColliders{};
    bool CanDetectForward = false;
    float OffsetCenter = 12;
    float DetectionRadius = 4;
    int totalHit = 0;
    int layerMask = engine::kAllLayers;

    // Collects the parts and sets the body up: mass, drags, orbitCount and start phases.
    void CollectOrbits();
    void OnWin();
    // The caller sets isFinished first.
    void OnLose();
    void OnContinue() { onContinueClicked(); }
    void OnRetry() { onRetryClicked(); }
    void SetTarget(engine::Transform* target);
    void OneKillEffect(engine::Vec2 pos, engine::Color orbitColor);
    void ImpactEffect(engine::Vec3 pos, float _z, engine::Color orbitColor);
    engine::Vec2 GetContactPoint();

    // ---- staged sequences (t = 0 at the call; delays in real time) ----
    void FadeInAllAndStart();
    void ReloadColors();
    void ShowCenter();
    void ShowTargetZone();
    void ShowMe(bool wait);
    void ShowOthers(bool wait);
    void ShowMyLineAndOrbit();
    void ShowOtherOrbits(bool wait);
    void ShowOtherOrbitsFast();
    void ShowOtherOrbitsAndOrbiting();
    void ShowOrbitsAndOrbiting(bool anim);
    void ShowMeAndCenter();
    void StartMeOrbiting();
    void StartOthersOrbiting();
    void SetMeZero();
    void FreezeMyRotation(float percentage);
    void FreezeOthersRotation(float percentage);
    void DeselectAll();
    void StopOrbits();
    void KillOrbits(bool fastly);
    void StopAndKillOrbits(bool fast);
    void ReviveAll();
    void ReviveOrbits();
    void ReviveCenter();
    void ResumeOrbits();
    void PauseAll();
    void ResumeAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    Orbitor* OwnOrbitor() const;
    OrbitLook* OwnLook() const;
    std::vector<engine::Handle<OrbitLook>> OtherLooks() const;
    static Orbitor* SatelliteOf(OrbitLook* look);
    // Runs fn at t = delay (now for 0); dropped when the player is gone by then.
    void At(float delay, std::function<void()> fn);
    void CameraLead();
    void ResetCameraLead();
    void ProbeForward();
    void OrbitStep();
    void LineStep();
};

}  // namespace ProjectNembra
