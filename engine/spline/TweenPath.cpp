/*
 * Builds a PathTween from the component's settings and controls it through tween_. While that
 * reference is active, Play resumes the tween; otherwise it builds a new one.
 */
#include "engine/spline/TweenPath.h"

#include "engine/Object.h"

namespace engine {

void TweenPath::SetOnWaypointChange(std::function<void(int)> fn) {
    onWaypoint_ = std::move(fn);
    // An active tween takes the new callback at once; otherwise onWaypoint_ is kept until Play
    // builds one.
    if (tween_.IsActive()) PathTween::OnWaypointChange(tween_, onWaypoint_);
}

void TweenPath::Play() {
    if (tween_.IsActive()) {
        tween_.Play();
        return;
    }
    PathOptions options;
    options.space = isLocal_ ? PathSpace::Local : PathSpace::World;
    options.resolution = resolution_;
    options.closed = closed_;
    tween_ = PathTween::Move(transform(), wps_, duration_, options)
                 .SetEase(ease_)
                 .SetDelay(delay_)
                 .SetLoops(loops_, loopType_);
    if (onWaypoint_) PathTween::OnWaypointChange(tween_, onWaypoint_);
}

void TweenPath::Pause() { tween_.Pause(); }

void TweenPath::Restart() {
    if (tween_.IsActive())
        tween_.Restart(false);
    else
        Play();
}

void TweenPath::Kill() {
    tween_.Kill();
    // Dropping the reference makes the next Play build afresh from the current settings.
    tween_ = TweenRef();
}

void TweenPath::Start() {
    if (autoPlay_) Play();
}

void TweenPath::OnDestroy() { Kill(); }

}  // namespace engine
