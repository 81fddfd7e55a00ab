#pragma once
// A path set up on an object and played on demand: its waypoints `wps`, a duration and a
// delay, with ease and loops. Play builds the path tween (PathTween) the first time, from
// wherever the object stands then, and resumes it afterwards; the tween moves this
// component's own object and dies with it. With AutoPlay it plays when it starts.
//
// Other code may also read the waypoints and build a tween of its own from them (and then
// remove the component): only the tween the component built itself is killed with it.
#include <functional>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/PathTween.h"

namespace engine {

class PathAnimator : public Component {
public:
    const std::vector<Vec3>& Wps() const { return wps_; }
    void SetWps(std::vector<Vec3> waypoints) { wps_ = std::move(waypoints); }
    // Seconds for the whole path (one pass).
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    // Seconds between Play and the start of the move (the first time only).
    float Delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    Ease PathEase() const { return ease_; }
    void SetPathEase(Ease ease) { ease_ = ease; }
    int Loops() const { return loops_; }
    LoopType PathLoopType() const { return loopType_; }
    void SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
    }
    int Resolution() const { return resolution_; }
    void SetResolution(int samplesPerSegment) { resolution_ = samplesPerSegment > 0 ? samplesPerSegment : 1; }
    // Waypoints in the parent's space instead of the world.
    bool IsLocal() const { return isLocal_; }
    void SetIsLocal(bool local) { isLocal_ = local; }
    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }
    bool AutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    // Called with each waypoint number reached (see PathTween).
    void SetOnWaypointChange(std::function<void(int)> fn);

    // Builds the tween on the first call, then resumes it. Settings changed after the first
    // Play apply to the next tween only (after Kill).
    void Play();
    void Pause();
    // Back to the start of the path and playing.
    void Restart();
    void Kill();
    // The tween built by Play (a dead reference before the first Play or after Kill).
    TweenRef PlayingTween() const { return tween_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Vec3> wps_;
    float duration_ = 1.0f;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    int resolution_ = CatmullRomPath::kDefaultResolution;
    bool isLocal_ = false;
    bool closed_ = false;
    bool autoPlay_ = false;
    std::function<void(int)> onWaypoint_;
    TweenRef tween_;
};

}  // namespace engine
