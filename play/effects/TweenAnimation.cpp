/*
 * Keeps one tween for reuse: Play restarts it while it is active and otherwise builds it.
 */
#include "play/effects/TweenAnimation.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace ProjectNembra {

void TweenAnimation::Play() {
    if (tween_.IsActive()) {
        tween_.Restart();
        return;
    }
    if (!animation) return;
    // Auto-kill is off so that a finished tween stays active for the next restart.
    tween_ = animation(transform()).SetAutoKill(false).SetLink(gameObject().Watch());
}

void TweenAnimation::Rewind() { tween_.Rewind(); }

void TweenAnimation::Kill() {
    tween_.Kill();
    tween_ = {};
}

}  // namespace ProjectNembra
