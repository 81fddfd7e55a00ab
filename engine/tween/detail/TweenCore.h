#pragma once
// Internal to the tween library: the state every kind of tween shares, the timeline that
// moves it, and the registry of live tweens. Game code uses Tween.h instead.
//
// Timeline model: a tween plays `loops` passes of `duration` seconds each after its delay.
// Its playhead is (completedLoops, position): position runs in [0, duration) inside a
// pass and equals duration only once the last pass is over. Each kind draws itself for a
// pass and a time inside it through Render(); yo-yo passes are mirrored by the kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace tween_detail {

// Times closer than this count as equal, so sums of frame steps land on their marks.
constexpr double kTimeEpsilon = 1e-6;

// What a move of the playhead reports.
enum class Move {
    Update,  // a frame step: every callback
    Jump,    // Complete or Goto from outside: OnUpdate and OnComplete only
    Silent,  // rewinds and loop wraps: values only, no callbacks
};

// One stored callback. A callback may replace itself (or another one of its tween) while
// it runs; the replacement waits until the running call has returned, so the function that
// is executing is never destroyed under it.
struct Slot {
    std::function<void()> fn;
    std::function<void()> pending;
    int running = 0;
    bool hasPending = false;
    explicit operator bool() const { return static_cast<bool>(fn); }
};
void Invoke(Slot& slot);
void Assign(Slot& slot, std::function<void()> fn);

struct Callbacks {
    Slot onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;
};

class Core {
public:
    virtual ~Core() = default;

    // ---- kind hooks ----
    // First start (after the delay): read start values.
    virtual void Setup() {}
    // Show the state at time s (0..duration) of the given pass.
    virtual void Render(int /*pass*/, double /*s*/, Move /*move*/) {}
    // The playhead crosses from one pass to another (only called when RendersEveryPass).
    virtual void Wrap(int /*fromPass*/, int /*toPass*/, bool /*forward*/) {}
    // Back to the very start, showing the start state when already set up.
    virtual void ResetKind() {}
    // True when the kind needs the end of a pass drawn before the next one (sequences,
    // whose inserted callbacks and nested tweens must all be passed).
    virtual bool RendersEveryPass() const { return false; }
    virtual bool IsSequence() const { return false; }

    // Linear progress of time s in the pass, mirrored on yo-yo return passes, then eased.
    float EasedProgress(int pass, double s) const;
    bool Reversed(int pass) const { return loopType == LoopType::Yoyo && (pass & 1) != 0; }
    // Infinite loops count as one pass inside a sequence.
    double FullDuration() const { return duration * (loops < 0 ? 1 : loops); }
    Callbacks& Calls();
    const Callbacks* CallsOrNull() const { return callbacks.get(); }

    // ---- settings ----
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool ignoreTimeScale = true;
    bool autoKill = true;
    bool linked = false;
    LifeWatch link;
    std::string id;
    std::unique_ptr<Callbacks> callbacks;
    Slot loopAction;  // delayed calls: their call, run at each loop end

    // ---- state ----
    double position = 0;
    double delayElapsed = 0;
    int completedLoops = 0;
    uint32_t generation = 0;  // bumped by every outside command that moves the playhead
    bool delayDone = false;
    bool playing = true;
    bool backwards = false;
    bool setupDone = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
    Core* parent = nullptr;  // the owning sequence of a nested tween
};

// The outermost sequence holding t, or t itself.
Core& Root(Core& t);
// False once t (or the sequence holding it) is killed or its link target has ended;
// an ended link kills the tween silently here.
bool IsAlive(Core& t);

// Lets a callback loop stop as soon as the tween it serves is killed, restarted or
// otherwise moved by one of its own callbacks.
class Guard {
public:
    explicit Guard(Core& t);
    bool Ok();

private:
    Core& tween_;
    Core& root_;
    uint32_t generation_;
    uint32_t rootGeneration_;
};

// Marks user code (callbacks, getters, setters) running, so that the registry neither
// updates nor drops tweens under it.
class UserCodeScope {
public:
    UserCodeScope();
    ~UserCodeScope();
    UserCodeScope(const UserCodeScope&) = delete;
    UserCodeScope& operator=(const UserCodeScope&) = delete;
};

// ---- timeline ----
// A frame step of a top-level tween (delay, direction, loops, auto-kill).
void Advance(Core& t, double dt);
// Moves the playhead to (loops, position) and fires what the move reports.
void MoveTo(Core& t, int toLoops, double toPosition, Move move);
// Moves the playhead to a time in [0, FullDuration()] measured from the start of pass 0.
void MoveToTime(Core& t, double time, Move move);

// ---- commands (ignored for tweens nested in a sequence) ----
void CommandKill(Core& t, bool complete);
void CommandComplete(Core& t);
void CommandRestart(Core& t, bool includeDelay);
void CommandRewind(Core& t, bool includeDelay);
void CommandPlay(Core& t);
void CommandPause(Core& t);
void CommandPlayDirection(Core& t, bool backwards);
void CommandGoto(Core& t, double time, bool andPlay);
// Kills without any callback (link target ended).
void KillSilently(Core& t);
// Back to the start of the first pass (showing the start values once set up), keeping the
// play state; the delay is waited again when includeDelay.
void ResetTimeline(Core& t, bool includeDelay);

// ---- registry ----
struct Registry {
    std::vector<std::shared_ptr<Core>> tweens;  // top-level tweens in creation order
    int userDepth = 0;
    bool updating = false;
    bool dirty = false;  // something to drop from `tweens`
};
extern Registry theRegistry;
inline Registry& GetRegistry() { return theRegistry; }
inline UserCodeScope::UserCodeScope() { ++theRegistry.userDepth; }
inline UserCodeScope::~UserCodeScope() { --theRegistry.userDepth; }
void Register(std::shared_ptr<Core> t);
// Drops killed and nested tweens; only when no tween code is running.
void Compact();

// Bad durations and delays (negative, NaN) become 0 with an error line.
double SanitizeSeconds(float seconds, const char* what);

}  // namespace tween_detail
}  // namespace engine
