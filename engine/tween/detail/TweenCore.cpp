/*
 * Works out where a tween's playhead goes and applies the move. Advance hands a frame step to
 * StepForward or StepBackward, which compute a new (loops, position) pair; MoveTo then stores it,
 * renders and fires callbacks, and commands such as Goto or Complete go through it too. User code
 * may kill, restart or jump the tween during a move, so a Guard taken beforehand is checked after
 * such calls. Killing just sets flags; Compact later drops the entries, when no update or user
 * code is running.
 */
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"

namespace engine::tween_detail {
namespace {

// A playhead state as a pass and a time inside it. The completed state
// (loops, duration) is the end of the last pass.
struct PassPoint {
    int pass;
    double s;
};

// With 3 loops of 2 s, the completed state (3, 2.0) maps to pass 2 at 2.0, while (1, 0.5) stays as
// it is.
PassPoint PassOf(const Core& t, int loops, double position) {
    if (loops > 0 && position >= t.duration) return {loops - 1, t.duration};
    return {loops, position};
}

// Bounds the loop count an endless tween can gain in one step (a huge step on a tiny loop).
constexpr double kMaxWrapsPerStep = 1 << 20;

bool AtStart(const Core& t) { return t.completedLoops == 0 && t.position <= 0; }

// Sets the flag before onKill runs, so IsAlive is already false inside the callback and commands
// issued there on this tween do nothing.
void FireKill(Core& t) {
    t.killed = true;
    GetRegistry().dirty = true;
    if (t.callbacks) Invoke(t.callbacks->onKill);
}

void StepForward(Core& t, double dt) {
    if (!t.delayDone) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay - kTimeEpsilon) return;
        dt = std::max(0.0, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
        t.delayDone = true;
    }
    const double d = t.duration;
    int loops = t.completedLoops;
    double pos = t.position;
    if (d <= 0) {
        loops = t.loops < 0 ? loops + 1 : t.loops;
        pos = 0;
    } else {
        pos += dt;
        if (pos >= d - kTimeEpsilon) {
            // The epsilon lets a sum that falls just short finish the pass: with d = 1 and pos =
            // 0.9999995 this gives one wrap, and the slightly negative remainder is clamped to 0
            // below.
            double wraps = std::floor((pos + kTimeEpsilon) / d);
            const double room = t.loops < 0 ? kMaxWrapsPerStep : std::max(0, t.loops - loops);
            if (wraps > room) {
                wraps = room;
                // Endless tweens drop the surplus loops but keep their phase. A finite one with
                // one pass left, d = 1 and pos = 2.5 takes one wrap and is pinned to its end
                // below.
                pos = t.loops < 0 ? std::fmod(pos, d) : pos - wraps * d;
            } else {
                pos -= wraps * d;
            }
            loops += static_cast<int>(wraps);
            pos = std::clamp(pos, 0.0, d);
        }
        if (t.loops >= 0 && loops >= t.loops) {
            loops = t.loops;
            pos = d;
        } else if (pos >= d) {
            pos = 0;
        }
    }
    MoveTo(t, loops, pos, Move::Update);
    if (t.complete && t.autoKill && IsAlive(t)) FireKill(t);
}

void StepBackward(Core& t, double dt) {
    const double d = t.duration;
    int loops = t.completedLoops;
    double pos = t.position;
    if (dt > 0) {
        if (d <= 0) {
            loops = 0;
            pos = 0;
        } else {
            if (loops > 0 && pos >= d) --loops;  // leave the completed state backwards
            pos -= dt;
            if (pos < kTimeEpsilon && loops > 0 && pos < 0) {
                // Takes back as many passes as the overshoot needs, but no more than were
                // completed: pos = -0.5 with d = 2 and loops = 2 becomes loops 1, pos 1.5.
                const double unwraps = std::min(std::ceil(-pos / d), static_cast<double>(loops));
                loops -= static_cast<int>(unwraps);
                pos += unwraps * d;
            }
            if (pos < kTimeEpsilon && loops == 0) pos = 0;
            pos = std::clamp(pos, 0.0, d);
            // Adding d to a minute negative position can round to exactly d, which PassOf would
            // read as the end of the previous pass, so it is kept just below.
            if (pos >= d) pos = std::nextafter(d, 0.0);
        }
    }
    Guard guard(t);
    MoveTo(t, loops, pos, Move::Update);
    // Played back to the start: it stops there.
    if (guard.Ok() && AtStart(t)) t.playing = false;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Core, callbacks, guards

float Core::EasedProgress(int pass, double s) const {
    // A zero duration counts as fully played. Mirroring happens before easing, so a return pass
    // retraces the same curve: s = 0.5 of 2 s gives 0.25, or 0.75 when reversed.
    float u = duration > 0 ? static_cast<float>(s / duration) : 1.0f;
    u = std::clamp(u, 0.0f, 1.0f);
    if (Reversed(pass)) u = 1.0f - u;
    return EaseValue(ease, u, overshoot);
}

Callbacks& Core::Calls() {
    if (!callbacks) callbacks = std::make_unique<Callbacks>();
    return *callbacks;
}

Core& Root(Core& t) {
    Core* c = &t;
    while (c->parent) c = c->parent;
    return *c;
}

bool IsAlive(Core& t) {
    for (Core* c = &t; c; c = c->parent) {
        if (c->killed) return false;
        if (c->linked && c->link.expired()) {
            KillSilently(*c);
            return false;
        }
    }
    return true;
}

Guard::Guard(Core& t) : tween_(t), root_(Root(t)), generation_(t.generation), rootGeneration_(root_.generation) {}

// Commands are ignored on nested tweens and bump the generation of the tween they act on, so the
// root's counter is needed to notice that an enclosing sequence was moved.
bool Guard::Ok() { return IsAlive(tween_) && tween_.generation == generation_ && root_.generation == rootGeneration_; }

void Invoke(Slot& slot) {
    if (!slot.fn) return;
    ++slot.running;
    {
        UserCodeScope scope;
        slot.fn();
    }
    // hasPending is separate from pending because an empty function is a valid replacement that
    // clears the callback. With nested calls of one slot, the swap waits for the outermost to
    // return.
    if (--slot.running == 0 && slot.hasPending) {
        slot.hasPending = false;
        slot.fn = std::move(slot.pending);
        slot.pending = nullptr;
    }
}

void Assign(Slot& slot, std::function<void()> fn) {
    if (slot.running > 0) {
        slot.pending = std::move(fn);
        slot.hasPending = true;
    } else {
        slot.fn = std::move(fn);
    }
}

// ---------------------------------------------------------------------------------------
// Timeline

void Advance(Core& t, double dt) {
    if (t.backwards) StepBackward(t, dt);
    else if (!t.complete) StepForward(t, dt);
}

void MoveTo(Core& t, int toLoops, double toPosition, Move move) {
    Guard guard(t);
    if (!t.setupDone) {
        // Set first, since Setup can run a user getter that moves this tween again; a nested
        // MoveTo must not enter Setup a second time.
        t.setupDone = true;
        t.Setup();
        if (!guard.Ok()) return;
    }
    if (move == Move::Update && !t.started) {
        t.started = true;
        if (t.callbacks) {
            Invoke(t.callbacks->onStart);
            if (!guard.Ok()) return;
        }
        if (t.callbacks) {
            Invoke(t.callbacks->onPlay);
            if (!guard.Ok()) return;
        }
    }

    const int fromLoops = t.completedLoops;
    const double fromPosition = t.position;
    const bool wasComplete = t.complete;
    const bool forward = toLoops > fromLoops || (toLoops == fromLoops && toPosition >= fromPosition);
    t.completedLoops = toLoops;
    t.position = toPosition;
    t.complete = t.loops >= 0 && toLoops >= t.loops;
    if (t.complete && !t.parent) t.playing = false;

    const PassPoint a = PassOf(t, fromLoops, fromPosition);
    const PassPoint b = PassOf(t, toLoops, toPosition);
    if (a.pass != b.pass && t.RendersEveryPass()) {
        t.Render(a.pass, forward ? t.duration : 0.0, move);
        if (!guard.Ok()) return;
        t.Wrap(a.pass, b.pass, forward);
        if (!guard.Ok()) return;
    }
    t.Render(b.pass, b.s, move);
    if (!guard.Ok() || move == Move::Silent) return;

    if (t.callbacks) {
        Invoke(t.callbacks->onUpdate);
        if (!guard.Ok()) return;
    }
    const bool justCompleted = t.complete && !wasComplete;
    if (move == Move::Update) {
        // Forward steps count completed loops, so finishing the last pass counts: (2, 1.5) to (3,
        // 2.0) gives 1 although both lie in pass 2. Backwards the passes are compared, so merely
        // leaving the completed state reports nothing.
        const int steps = forward ? toLoops - fromLoops : a.pass - b.pass;
        for (int i = 0; i < steps; ++i) {
            if (forward && t.loopAction) {
                Invoke(t.loopAction);
                if (!guard.Ok()) return;
            }
            if (t.callbacks) {
                Invoke(t.callbacks->onStepComplete);
                if (!guard.Ok()) return;
            }
        }
    } else if (justCompleted && t.loopAction) {
        // A delayed call that is completed from outside still makes its call.
        Invoke(t.loopAction);
        if (!guard.Ok()) return;
    }
    if (justCompleted && t.callbacks) Invoke(t.callbacks->onComplete);
}

void MoveToTime(Core& t, double time, Move move) {
    const double d = t.duration;
    time = std::max(0.0, time);
    if (t.loops >= 0 && time >= t.FullDuration() - kTimeEpsilon) {
        MoveTo(t, t.loops, d, move);
        return;
    }
    if (d <= 0) {
        MoveTo(t, 0, 0, move);
        return;
    }
    double passes = std::floor(time / d);
    double pos = time - passes * d;
    // A time a hair short of a boundary belongs to the next pass: 3.9999995 with d = 2 becomes
    // pass 2 at 0, not the end of pass 1.
    if (pos >= d - kTimeEpsilon) {
        passes += 1;
        pos = 0;
    }
    passes = std::min(passes, static_cast<double>(std::numeric_limits<int>::max() - 1));
    MoveTo(t, static_cast<int>(passes), std::max(0.0, pos), move);
}

// ---------------------------------------------------------------------------------------
// Commands

void KillSilently(Core& t) {
    t.killed = true;
    GetRegistry().dirty = true;
}

void ResetTimeline(Core& t, bool includeDelay) {
    // The new generation makes Guards held by a move in progress fail, so that move stops instead
    // of carrying on after the reset. Clearing started lets onStart fire again, while setupDone
    // stays set, so Setup is not repeated.
    ++t.generation;
    t.completedLoops = 0;
    t.position = 0;
    t.complete = false;
    t.started = false;
    if (includeDelay) {
        t.delayElapsed = 0;
        t.delayDone = false;
    } else {
        t.delayElapsed = t.delay;
        t.delayDone = true;
    }
    if (t.setupDone) t.ResetKind();
}

void CommandKill(Core& t, bool complete) {
    if (t.parent || !IsAlive(t)) return;
    if (complete) CommandComplete(t);
    // Completing may already have auto-killed the tween; without this check onKill would fire
    // twice.
    if (!IsAlive(t)) return;
    FireKill(t);
}

void CommandComplete(Core& t) {
    if (t.parent || !IsAlive(t) || t.loops < 0 || t.complete) return;
    ++t.generation;
    t.delayElapsed = t.delay;
    t.delayDone = true;
    MoveTo(t, t.loops, t.duration, Move::Jump);
    if (t.complete && t.autoKill && IsAlive(t)) FireKill(t);
}

void CommandRestart(Core& t, bool includeDelay) {
    if (t.parent || !IsAlive(t)) return;
    t.backwards = false;
    t.playing = true;
    ResetTimeline(t, includeDelay);
}

void CommandRewind(Core& t, bool includeDelay) {
    if (t.parent || !IsAlive(t)) return;
    t.backwards = false;
    t.playing = false;
    ResetTimeline(t, includeDelay);
}

void CommandPlay(Core& t) {
    if (t.parent || !IsAlive(t) || t.playing) return;
    if (t.backwards ? AtStart(t) : t.complete) return;
    t.playing = true;
    // Before the first update MoveTo has yet to fire onPlay itself, so firing it here too would
    // report it twice.
    if (t.started && t.callbacks) Invoke(t.callbacks->onPlay);
}

void CommandPause(Core& t) {
    if (t.parent || !IsAlive(t) || !t.playing) return;
    t.playing = false;
    if (t.callbacks) Invoke(t.callbacks->onPause);
}

void CommandPlayDirection(Core& t, bool backwards) {
    if (t.parent || !IsAlive(t)) return;
    t.backwards = backwards;
    CommandPlay(t);
}

void CommandGoto(Core& t, double time, bool andPlay) {
    if (t.parent || !IsAlive(t)) return;
    ++t.generation;
    const uint32_t generation = t.generation;
    t.delayElapsed = t.delay;
    t.delayDone = true;
    MoveToTime(t, time, Move::Jump);
    // A callback may have restarted or moved the tween; its command wins, and andPlay is not
    // applied over it.
    if (!IsAlive(t) || t.generation != generation) return;
    if (t.complete) {
        if (t.autoKill) FireKill(t);
        return;
    }
    t.playing = andPlay;
}

// ---------------------------------------------------------------------------------------
// Registry

// Constant-initialized, so it is ready before any other file's start-up code runs.
constinit Registry theRegistry;

void Register(std::shared_ptr<Core> t) { GetRegistry().tweens.push_back(std::move(t)); }

void Compact() {
    Registry& r = GetRegistry();
    if (!r.dirty || r.updating || r.userDepth > 0) return;
    r.dirty = false;
    // Dropped tweens are destroyed only once the list is whole again: their callbacks'
    // captures may use the library from their destructors.
    std::vector<std::shared_ptr<Core>> dropped;
    size_t kept = 0;
    for (size_t i = 0; i < r.tweens.size(); ++i) {
        if (r.tweens[i]->killed || r.tweens[i]->parent) {
            dropped.push_back(std::move(r.tweens[i]));
        } else {
            // Survivors slide down in creation order: A, killed B, C leaves A, C. Slots past kept
            // hold moved-from, empty pointers, so the resize destroys no tween.
            if (kept != i) r.tweens[kept] = std::move(r.tweens[i]);
            ++kept;
        }
    }
    r.tweens.resize(kept);
}

double SanitizeSeconds(float seconds, const char* what) {
    if (std::isnan(seconds) || seconds < 0) {
        Log::Error("Tween: ", what, " must be 0 or more seconds, got ", seconds, "; using 0");
        return 0;
    }
    return seconds;
}

}  // namespace engine::tween_detail
