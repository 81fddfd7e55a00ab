#pragma once
// The fairy guide of a level. It flies ahead of the player along the numbered waypoints:
// at each move it may speak a group of lines while the camera brings it into view, then
// it flies on to the next waypoint, which becomes the player's target. When the centre
// reaches the waypoint the fairy marks, the level attempt opens a new scoring segment and
// the fairy moves on. When it wakes it measures the route (one length per segment, in
// score points) and builds its route tween; the level attempt gets the table when the
// fairy starts. After its first speech group it raises Gaming::LevelStartListener.
//
// Every delayed call, the speech sequence and the route tween are tied to this component,
// so nothing calls back into a fairy that is gone. The camera-group tweens are tied to
// the group they change.
#include <map>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRef.h"
#include "play/fairy/Idom.h"

namespace engine {
class TargetGroup;
class PathAnimator;
class UIText;
}  // namespace engine

namespace ProjectNembra {

class FairyWaypoint;
class PlayerController;

class FairyController : public engine::Component {
public:
    // Seconds the route tween takes for the whole route, and its curve resolution.
    static constexpr float kRouteSeconds = 5.0f;
    static constexpr int kRouteResolution = 20;

    // Every active waypoint of the loaded scenes, collected when the fairy wakes.
    std::vector<engine::Handle<FairyWaypoint>> waypoints;
    // The route as edited: route point k at wps[k - 1] for the waypoint numbered k. Its
    // own when not set; removed once the route tween exists.
    engine::Handle<engine::PathAnimator> path;
    // The waypoint the fairy marks now; 0 before its first move.
    int activeIndex = 0;
    // The line display; its own child text when not set.
    engine::Handle<engine::UIText> idomText;
    // The group the fairy joins while it speaks; the first of the scene when not set.
    engine::Handle<engine::TargetGroup> cameraTargetGroup;
    // Speech groups, one per move in list order.
    std::vector<Idom> Idoms;
    int idomIndex = 0;
    engine::TweenRef pathTween;
    // Number of route points (the highest waypoint number).
    int pathLenght = 0;
    engine::Handle<PlayerController> playerController;
    engine::Handle<FairyWaypoint> f1;
    engine::Handle<FairyWaypoint> f2;
    // Segment lengths in score points: key 0 birth position to waypoint 1 (only when the
    // level attempt had registered before the fairy woke), key i waypoint i to i + 1.
    std::map<int, int> _Sum;
    int cur = 0;
    int sumOfDic = 0;
    bool OnStartCalled = false;
    engine::SequenceRef _sequence;
    // The last move has begun.
    bool canKill = false;
    engine::TweenRef canKillTween;
    engine::Vec2 pos;

    // The level attempt's intro is over: first scoring segment, the table, the first move.
    void OnStart();
    // The next move, toward waypoint `index`.
    void GoTo(int index);
    // The centre reached waypoint `playerIndex`.
    void OnPlayerReached(int playerIndex);
    // All waypoints unreached; waypoint 1 the target.
    void ResetWayPoints();

    // Whether the centre entering waypoint `index` counts now: not before the fairy's
    // first move, and only for a waypoint of its route.
    bool IsReachable(int index) const;
    // The waypoint numbered index, or nullptr.
    FairyWaypoint* Waypoint(int index) const;

protected:
    void Awake() override;

private:
    void OnWaypointChange(int i);
    void Measure();
    void BuildRoute();
    void Speak(const Idom& group, int index);
    void ShowLine(const Scenerio& line, bool first);
    void EndSpeech(int index);
    void LeaveCamera();
    void Move(int index);
    void CheckEnd();
    void PlayShowSound() const;
    // Runs fn `delay` seconds from now, unless the fairy is gone by then.
    engine::TweenRef After(float delay, std::function<void()> fn);
    // Through the level attempt, when one is registered.
    void LevelPath(engine::Vec2 a, engine::Vec2 b) const;
};

}  // namespace ProjectNembra
