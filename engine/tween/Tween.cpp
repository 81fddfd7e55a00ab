/*
 * Steps the registered tweens once per frame and applies commands to groups of them chosen by id,
 * by link or all at once. Update checks each top-level tween's link, then advances it by the
 * scaled or unscaled step; tweens with a parent are left to their sequence. The group commands
 * share one loop that tolerates callbacks adding or killing tweens while it runs. Both paths work
 * on the same registry, whose updating flag and user-call depth keep Update from being entered
 * again.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {

using namespace tween_detail;

namespace {

// A bad step becomes 0 rather than cancelling the frame: -0.02, NaN or infinity is logged and the
// tweens still get their update, with no time added.
double CleanStep(float dt, const char* what) {
    if (std::isfinite(dt) && dt >= 0) return dt;
    Log::Error("Tween::Update: ", what, " must be a finite number of seconds >= 0, got ", dt, "; using 0");
    return 0;
}

// Clears the flag on every way out of the block. It writes false instead of restoring an earlier
// value, which is right only because Update refuses to nest.
class UpdateScope {
public:
    UpdateScope() { GetRegistry().updating = true; }
    ~UpdateScope() { GetRegistry().updating = false; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
};

// Compares ownership, not the locked pointers, so two watches on the same lifetime still match
// after it has ended. Two empty watches match as well.
bool SameWatch(const LifeWatch& a, const LifeWatch& b) { return !a.owner_before(b) && !b.owner_before(a); }

// Runs fn on every live top-level tween that matches, as the list stands now (tweens that
// fn's callbacks create are not visited); returns how many matched.
template <class Match, class Fn>
int ForEachTopLevel(Match match, Fn fn) {
    Registry& r = GetRegistry();
    const size_t count = r.tweens.size();
    int acted = 0;
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Core> t = r.tweens[i];  // held: fn may run user code
        // Tested at each step, because an earlier fn may have killed a tween further down the
        // list.
        if (t->parent || !IsAlive(*t) || !match(*t)) continue;
        ++acted;
        fn(*t);
    }
    Compact();
    return acted;
}

template <class Fn>
int ForEachWithId(const TweenId& id, Fn fn) {
    return ForEachTopLevel([&](const Core& t) { return t.id == id.Text(); }, fn);
}

}  // namespace

void Tween::Update(float scaledDt, float unscaledDt) {
    Registry& r = GetRegistry();
    if (r.updating || r.userDepth > 0) {
        Log::Error("Tween::Update called from inside a tween callback; ignored");
        return;
    }
    const double scaled = CleanStep(scaledDt, "scaledDt");
    const double unscaled = CleanStep(unscaledDt, "unscaledDt");
    Compact();
    {
        UpdateScope scope;
        const size_t count = r.tweens.size();  // tweens created from here on wait a frame
        for (size_t i = 0; i < count; ++i) {
            // Refers to the tween itself, not to its slot, so the list may grow during Advance.
            // Entries must not be removed until the loop ends.
            Core& t = *r.tweens[i];
            if (t.killed || t.parent) continue;
            // Comes before the playing test so that a paused tween is also killed once its link
            // target is gone.
            if (t.linked && t.link.expired()) {
                KillSilently(t);
                continue;
            }
            if (!t.playing) continue;
            Advance(t, t.ignoreTimeScale ? unscaled : scaled);
        }
    }
    Compact();
}

TweenRef Tween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto core = std::make_shared<Core>();
    // The wait is the pass itself, not a delay before it, so it counts in Elapsed and repeats with
    // loops: 0.5 seconds with 3 loops calls fn at 0.5, 1.0 and 1.5.
    core->duration = SanitizeSeconds(delay, "delay");
    core->ease = Ease::Linear;
    core->ignoreTimeScale = ignoreTimeScale;
    core->loopAction.fn = std::move(fn);
    return Access::Adopt(std::move(core));
}

TweenRef Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<ValueCore<float>>(from, std::move(onValue), to);
    core->duration = SanitizeSeconds(duration, "duration");
    return Access::Adopt(std::move(core));
}

SequenceRef Tween::Sequence() { return NewSequence(); }

int Tween::Kill(const TweenId& id, bool complete) {
    return ForEachWithId(id, [&](Core& t) { CommandKill(t, complete); });
}

int Tween::Complete(const TweenId& id) {
    return ForEachWithId(id, [](Core& t) { CommandComplete(t); });
}

int Tween::Restart(const TweenId& id, bool includeDelay) {
    return ForEachWithId(id, [&](Core& t) { CommandRestart(t, includeDelay); });
}

int Tween::Rewind(const TweenId& id, bool includeDelay) {
    return ForEachWithId(id, [&](Core& t) { CommandRewind(t, includeDelay); });
}

// The count is of matches, so a tween that was already paused is included.
int Tween::Pause(const TweenId& id) {
    return ForEachWithId(id, [](Core& t) { CommandPause(t); });
}

int Tween::Play(const TweenId& id) {
    return ForEachWithId(id, [](Core& t) { CommandPlay(t); });
}

int Tween::PlayForward(const TweenId& id) {
    return ForEachWithId(id, [](Core& t) { CommandPlayDirection(t, false); });
}

int Tween::PlayBackwards(const TweenId& id) {
    return ForEachWithId(id, [](Core& t) { CommandPlayDirection(t, true); });
}

bool Tween::IsTweening(const TweenId& id, bool alsoCheckIfPlaying) {
    for (const auto& t : GetRegistry().tweens) {
        if (t->parent || t->id != id.Text() || !IsAlive(*t)) continue;
        // A completed tween that was not auto-killed still counts, unless alsoCheckIfPlaying is
        // set.
        if (!alsoCheckIfPlaying || (t->playing && !t->complete)) return true;
    }
    return false;
}

int Tween::KillLinkedTo(const LifeWatch& target, bool complete) {
    // The linked test matters: without it an empty target would match the tweens that have no
    // link.
    return ForEachTopLevel([&](const Core& t) { return t.linked && SameWatch(t.link, target); },
                           [&](Core& t) { CommandKill(t, complete); });
}

int Tween::KillAll(bool complete) {
    return ForEachTopLevel([](const Core&) { return true; }, [&](Core& t) { CommandKill(t, complete); });
}

int Tween::ActiveCount() {
    int count = 0;
    for (const auto& t : GetRegistry().tweens) {
        // Killed tweens can stay in the list for a while, so its size would be too high. Paused
        // tweens are counted.
        if (!t->parent && IsAlive(*t)) ++count;
    }
    return count;
}

}  // namespace engine
