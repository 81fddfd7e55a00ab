#pragma once
// Path tweens: an object's transform travels a Catmull-Rom curve that starts where the
// object stands when the tween starts (after its delay) and runs through the given
// waypoints, at an even speed along the curve (the ease shapes the progress along its
// length). The result is a plain TweenRef: ease, loops (yo-yo included), delay, pause,
// play, kill, ids and sequences work as for every tween.
//
//     auto route = PathTween::Move(fairy.transform(), points, 5.0f, {.resolution = 20});
//     PathTween::OnWaypointChange(route, [this](int i) { OnWaypointChange(i); });
//     route.Pause();
//
// Waypoint numbers: 0 is the start point (where the object stood), i is waypoints[i - 1].
// The waypoint-change callback gets each number the moving object reaches while the tween
// plays, in the order reached: 0 when a pass begins, then 1, 2, ... going forward; a yo-yo
// return pass reaches them again backwards. Jumps (Complete, Goto, rewinds) report none.
//
// Each tween is linked to the object it moves: once the object is destroyed the tween is
// killed, and its writes check the object first, so nothing is ever written into a
// destroyed transform.
#include <functional>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/spline/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Which position of the transform the waypoints are in.
enum class PathSpace { World, Local };

struct PathOptions {
    PathSpace space = PathSpace::World;
    // Length-table samples per curve segment; more gives a more even speed on sharp bends.
    int resolution = CatmullRomPath::kDefaultResolution;
    // Runs on from the last waypoint back to the start point.
    bool closed = false;
};

class PathTween {
public:
    // A path in the space the options name (world by default).
    static TweenRef Move(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options = {});
    // A path in the parent's space (the transform's local position).
    static TweenRef LocalMove(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

    // Sets the waypoint-change callback of a path tween (one per tween; a new one replaces
    // it). Logs an error and does nothing for other tweens; nothing for dead references.
    static TweenRef OnWaypointChange(const TweenRef& path, std::function<void(int)> fn);

    // True for a live path tween.
    static bool IsPath(const TweenRef& tween);
    // The curve travelled, in the tween's space; null before the tween has started (its
    // start point is read then) and for dead or other tweens. The curve belongs to the
    // tween: do not keep the pointer past the next tween update.
    static const CatmullRomPath* Curve(const TweenRef& tween);
    // The waypoint number last reached, or -1 before the start point is reached.
    static int CurrentWaypoint(const TweenRef& tween);
};

}  // namespace engine
