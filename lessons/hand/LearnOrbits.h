#pragma once
// The hand pointer. Once Gaming.LevelStartListener fires it points at the satellite to tap
// first and rides along with it; when that one is tapped it follows the hint arrow to the
// satellite to tap next (when the scene has a hint), and when a follow-up satellite is
// tapped it is done. Whenever a pulling satellite is about to hit an obstacle
// (ObstacleDetection.Danger, which it arms at its start and again after each resume) it
// stops the player and every satellite and points at that satellite until it is let go.
//
// With ForLevel1 it also locks the three satellites at its start and unlocks them along
// the way (the first at the start event, the two follow-ups at the first tap); a locked
// satellite ignores taps. Each handler detaches itself when its work is done, except the
// deselection listeners of endangered satellites, which stay: every later release of such
// a satellite hides the hand and resumes again. A satellite lost during its pause (it
// touched the obstacle anyway) cannot be let go, so the play resumes on its own then.
//
// The hand is a scene object (its picture below it) placed at world positions.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/Finger.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Object;
}

namespace ProjectNembra {

class Orbitor;

class LearnOrbits : public engine::Component {
public:
    // Seconds the hand takes to glide to a position the hint reports.
    static constexpr float kMoveSeconds = 0.3f;

    engine::Handle<engine::Object> HandObject;
    bool Has3Orbits = true;
    engine::Handle<Orbitor> FirstClickOrbit;
    engine::Handle<Orbitor> HelperOrbit1;
    engine::Handle<Orbitor> HelperOrbit2;
    bool CanListenArrowStatus = false;
    bool ForLevel1 = false;

    void OnLevelStart();
    void FirstOrbitSelected(const engine::Finger& finger);
    void HelpersSelected(const engine::Finger& finger);
    void OnArrowStatusChanged(bool IsArrowVisible, engine::Vec3 Position);
    void OnDangerDetection();
    void OnDeselect();
    void Resume();

    bool LevelStarted() const { return levelStarted; }
    bool FirstOrbitFollow() const { return firstOrbitFollow; }
    bool HandShown() const;
    const engine::TweenRef& Move() const { return pos0; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowHand(bool on);
    void PlaceHand(engine::Vec3 position);
    static void SetSelectable(const engine::Handle<Orbitor>& orbit, bool on);
    static bool Alive(const engine::Handle<Orbitor>& orbit);

    bool firstOrbitFollow = false;
    bool levelStarted = false;
    engine::TweenRef pos0;
    // The satellite the play is paused on, until it is let go or lost.
    engine::Handle<Orbitor> pausedOn_;
    bool waitingForRelease_ = false;
    engine::ScopedConnection levelStart_;
    engine::ScopedConnection firstSelected_;
    engine::ScopedConnection helper1Selected_;
    engine::ScopedConnection helper2Selected_;
    engine::ScopedConnection arrow_;
    engine::ScopedConnection danger_;
    // Release listeners of the endangered satellites; they stay for the pointer's life.
    std::vector<engine::ScopedConnection> deselects_;
};

}  // namespace ProjectNembra
