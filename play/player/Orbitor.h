#pragma once
// One satellite of the player. While idle it walks a closed path around the centre; when
// touched it jumps 2 units outward, swings on a short yo-yo path and pulls the centre its
// way until released. The player's own satellite (`isMine`) follows no route: it drifts to
// the point of the short path nearest to the current target and hovers there.
//
// Scene layout: player > orbit object (the look) > "Orbitor" (this, its Selectable and the
// connecting line) > the trigger collider tagged "Player". The orbit objects sit at the
// player's origin, so the satellite's local position, the centre's local position and the
// path offsets share one space.
//
// The callbacks of the Selectable keep arriving while this component is switched off: a
// paused satellite still runs its select and release motions.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/SelectableBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class BezierSpline;
class Object;
class Transform;
}  // namespace engine

namespace ProjectNembra {

class BezierWalkerWithEase;
class OrbitGenerator;
class OrbitLook;
class TweenAnimation;
struct PathOrganizer;

class Orbitor : public engine::SelectableBehaviour {
public:
    bool isMine = false;
    // The trail effect's object: on (and playing) while selected.
    engine::Handle<engine::Object> FastEffect;
    // The shake played on select.
    engine::Handle<TweenAnimation> VibrateAnim;
    // The own satellite's current target (PlayerController::SetTarget).
    engine::Handle<engine::Object> TargetZone;
    // The pull direction: rotationDir while pulling, else (0, 0).
    engine::Vec2 forceDir;
    // Unit direction from the centre to the satellite.
    engine::Vec2 rotationDir;
    // Degrees from +x to rotationDir, counter-clockwise, in [0, 360).
    float Angle = 0;
    bool isPulling = false;
    std::shared_ptr<const PathOrganizer> pathOrganizer;
    engine::Transform* Center = nullptr;
    bool closePath = false;
    int travelMode = 0;
    float _AnimationTime = 0;
    engine::Ease _Animation = engine::Ease::Linear;
    bool IsForShortPath = true;
    // The connecting line's object; the line runs from mySurfacePoint to targetSurfacePoint.
    engine::Handle<engine::Object> _line;
    float myLineOffset = 1.28f;
    float targetLineOffset = 1.28f;
    int ActiveWayPoint = -1;
    OrbitGenerator* orbitGenerator = nullptr;
    BezierWalkerWithEase* walker = nullptr;
    std::vector<engine::Vec3> _shortVectors;
    std::vector<engine::Vec3> _longVectors;
    engine::BezierSpline* _spline = nullptr;
    engine::Vec3 mySurfacePoint;
    engine::Vec3 ActivatePosition;
    engine::Vec3 LastPosition;
    engine::Vec3 targetSurfacePoint;
    std::vector<engine::Vec3> _selectedPosition;
    engine::TweenRef _selectMove;
    engine::TweenRef _selectPath;
    engine::TweenRef _deselectMove;
    // Start phase: the short-path parameter where the satellite rests.
    float percentage = 0;
    engine::TweenRef mineIdle;
    // Short-path parameter nearest the target; -5 while not known.
    float _oldNormalizedT = -5;
    bool isIdle = false;
    float modified = 0;
    float difference = 0.02f;
    bool isGoingFoward = true;
    bool isFreezed = false;
    float normalizedTBeforeFreeze = 0;
    float normalizedTAfterFreeze = 0;
    engine::Handle<OrbitLook> orbitStyle;
    bool goFast = false;
    float xd = 0;

    void StartOrbiting();
    // Stops walking and moves along the short path: with freeze to offset (-5 stands for
    // the start phase) over 0.75 s for 0.15 and 2.2 s otherwise; without, to the start
    // phase in 0.1 s.
    void StopOrbiting(bool freeze, float offset);
    void ResumeOrbiting();
    void Die(bool fastly);
    void Revive();
    // Release without going back to the path.
    void Deselect();
    void DrawLine();
    // The route path through the points: an existing spline named `name` under the
    // satellite's parent, else a new one there. Null when the satellite is gone.
    engine::BezierSpline* CreateSpline(const std::vector<engine::Vec3>& ar, const std::string& name);

    // The start phase wrapped once into range: below 0 adds 1, above 1 subtracts 1.
    static float WrapPhase(float phase);
    // Index k wrapped into [0, count) (count > 0).
    static int WrapIndex(int k, int count);
    // One step of the own satellite's drift toward target parameter T: updates m, the
    // direction and goFast, and returns the new m in [0, 1).
    static float DriftStep(float m, float T, float w, float deltaTime, bool& goingForward, bool& fast, float& xd);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnSelect(const engine::Finger& finger) override;
    void OnDeselect() override;

private:
    bool IsValid() const;
    engine::BezierSpline* ShortPath() const;
    engine::BezierSpline* LongPath() const;
    // Short-path parameter nearest to the target, or -5 without one.
    float TargetParameter() const;
    void StartIdleLoop();
    void KillMotions();
    void RewindShake();
    void RemoveMyDot();
    // A debug line with the satellite's and the centre's place when it is held or let go.
    void LogHold(const char* what) const;
    // Back on the path after a release: automatic on the route, or hovering.
    void BackToPath();
    void ToRouteDone();
    void PlaceLine();

    // The 1 s move onto the route, so a stop or death can finish it at once.
    engine::TweenRef _toRoute;
};

}  // namespace ProjectNembra
