/*
 * Keeps one path tween built from the stored settings: Play creates it through PathTween::Move or
 * resumes it while active, and Pause, Restart and Kill act on that same reference.
 */
#include "engine/tween/PathAnimator.h"

#include "engine/scene/Object.h"

namespace engine {

void PathAnimator::SetOnWaypointChange(std::function<void(int)> fn) {
    onWaypoint_ = std::move(fn);
    // Without an active tween the callback just waits in onWaypoint_ until Play installs it.
    if (tween_.IsActive()) PathTween::OnWaypointChange(tween_, onWaypoint_);
}

void PathAnimator::Play() {
    if (tween_.IsActive()) {
        tween_.Play();
        return;
    }
    PathOptions options;
    options.space = isLocal_ ? PathSpace::Local : PathSpace::World;
    options.resolution = resolution_;
    options.closed = closed_;
    // The tween gets its own copy of the waypoints.
    tween_ = PathTween::Move(transform(), wps_, duration_, options)
                 .SetEase(ease_)
                 .SetDelay(delay_)
                 .SetLoops(loops_, loopType_);
    if (onWaypoint_) PathTween::OnWaypointChange(tween_, onWaypoint_);
}

void PathAnimator::Pause() { tween_.Pause(); }

void PathAnimator::Restart() {
    if (tween_.IsActive()) tween_.Restart(false);
    else Play();
}

void PathAnimator::Kill() {
    tween_.Kill();
    tween_ = TweenRef();
}

void PathAnimator::Start() {
    if (autoPlay_) Play();
}

void PathAnimator::OnDestroy() { Kill(); }

}  // namespace engine
