/*
 * Implements the settings, commands and queries that plain and sequence references share. Each one
 * first turns its weak reference into a held, live tween through Live, and does nothing or gives
 * an empty answer when there is none. Settings write straight into the tween's state, commands
 * pass on to the Command functions, and queries compute from the position, the loop counts and the
 * duration. The templates are instantiated at the end for both reference types.
 */
#include "engine/tween/TweenRef.h"

#include <limits>

#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"

namespace engine {

using namespace tween_detail;

namespace {

// Settings that change a tween's place in its sequence are refused once it is in one.
bool TimingEditable(const Core& t, const char* what) {
    if (!t.parent) return true;
    Log::Error("Tween: ", what, " on a tween inside a sequence; ignored");
    return false;
}

}  // namespace

// Locking alone is not enough: a killed tween may still be held elsewhere, so IsAlive decides too.
// The returned pointer keeps the tween in memory while the caller works on it, even if a callback
// kills it meanwhile.
template <class Self>
std::shared_ptr<Core> TweenControls<Self>::Live() const {
    auto core = core_.lock();
    if (core && !IsAlive(*core)) core.reset();
    return core;
}

// ---- settings ----

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) {
    // Leaves overshoot as it was, so a value set earlier through the other overload stays in
    // force.
    if (auto t = Live()) t->ease = ease;
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float overshoot) {
    if (auto t = Live()) {
        t->ease = ease;
        t->overshoot = overshoot;
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) {
    if (auto t = Live(); t && TimingEditable(*t, "SetDelay")) {
        t->delay = SanitizeSeconds(seconds, "delay");
        // Keeps the time already waited within a shortened delay: after 1.2 of 2 seconds, a new
        // delay of 0.5 brings it down to 0.5. Once the delay is over, only the stored value
        // changes.
        if (!t->delayDone) t->delayElapsed = std::min(t->delayElapsed, t->delay);
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto t = Live(); t && TimingEditable(*t, "SetLoops")) {
        // 0 becomes 1, anything below -1 becomes -1 (endless), and 3 stays 3. Queries rely on a
        // negative count meaning endless.
        t->loops = loops == 0 ? 1 : std::max(loops, -1);
        t->loopType = type;
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetId(TweenId id) {
    // Accepted inside a sequence too, although the lookups by id pass over tweens that have a
    // parent.
    if (auto t = Live()) t->id = id.Text();
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetLink(LifeWatch target) {
    if (auto t = Live()) {
        // Tells an empty watch from an expired one, which expired() cannot do. An expired target
        // still counts as a link, so a top-level tween given one is killed at its next update; an
        // empty watch removes the link.
        const bool empty = !target.owner_before(LifeWatch{}) && !LifeWatch{}.owner_before(target);
        t->linked = !empty;
        t->link = empty ? LifeWatch{} : std::move(target);
    }
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool ignoreTimeScale) {
    if (auto t = Live()) t->ignoreTimeScale = ignoreTimeScale;
    return Me();
}

template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (auto t = Live()) t->autoKill = autoKill;
    return Me();
}

// ---- callbacks ----

template <class Self>
Self TweenControls<Self>::OnStart(std::function<void()> fn) {
    // As in the other callback setters, fn is simply dropped when the tween is no longer alive.
    if (auto t = Live()) Assign(t->Calls().onStart, std::move(fn));
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnPlay(std::function<void()> fn) {
    if (auto t = Live()) Assign(t->Calls().onPlay, std::move(fn));
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnPause(std::function<void()> fn) {
    if (auto t = Live()) Assign(t->Calls().onPause, std::move(fn));
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (auto t = Live()) Assign(t->Calls().onUpdate, std::move(fn));
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto t = Live()) Assign(t->Calls().onStepComplete, std::move(fn));
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> fn) {
    if (auto t = Live()) Assign(t->Calls().onComplete, std::move(fn));
    return Me();
}

template <class Self>
Self TweenControls<Self>::OnKill(std::function<void()> fn) {
    // Must be set while the tween lives; adding it after the kill does not call fn.
    if (auto t = Live()) Assign(t->Calls().onKill, std::move(fn));
    return Me();
}

// ---- commands ----

template <class Self>
void TweenControls<Self>::Play() {
    if (auto t = Live()) CommandPlay(*t);
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (auto t = Live()) CommandPause(*t);
}

template <class Self>
void TweenControls<Self>::TogglePause() {
    if (auto t = Live()) {
        // Looks at the playing flag alone, so a tween still waiting out its delay is paused like a
        // running one.
        if (t->playing) CommandPause(*t);
        else CommandPlay(*t);
    }
}

template <class Self>
void TweenControls<Self>::PlayForward() {
    if (auto t = Live()) CommandPlayDirection(*t, false);
}

template <class Self>
void TweenControls<Self>::PlayBackwards() {
    if (auto t = Live()) CommandPlayDirection(*t, true);
}

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) {
    if (auto t = Live()) CommandRestart(*t, includeDelay);
}

template <class Self>
void TweenControls<Self>::Rewind(bool includeDelay) {
    if (auto t = Live()) CommandRewind(*t, includeDelay);
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (auto t = Live()) CommandComplete(*t);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto t = Live()) CommandKill(*t, complete);
}

template <class Self>
void TweenControls<Self>::Goto(float seconds, bool andPlay) {
    // The time is sanitized before the command sees it, as delays and durations are.
    if (auto t = Live()) CommandGoto(*t, SanitizeSeconds(seconds, "goto time"), andPlay);
}

// ---- queries ----

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto t = Live();
    if (!t) return false;
    // A tween inside a sequence does not run by itself, so the answer comes from the root that
    // drives it.
    const Core& root = Root(*t);
    return root.playing && !root.complete;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    auto t = Live();
    // True only while the completed tween is still alive, which takes SetAutoKill(false); after an
    // auto-kill the answer is false.
    return t && t->complete;
}

template <class Self>
bool TweenControls<Self>::IsBackwards() const {
    auto t = Live();
    return t && t->backwards;
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    if (!includeLoops) return static_cast<float>(t->position);
    // A completed tween reports the full total, whatever its position. With a duration of 2 and 3
    // loops that is 6; halfway through the second pass the line below gives 2 * 1 + 1 = 3.
    if (t->complete) return static_cast<float>(t->duration * t->loops);
    return static_cast<float>(t->duration * t->completedLoops + t->position);
}

template <class Self>
float TweenControls<Self>::ElapsedPercentage(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    // Avoids dividing by zero: a tween without length is either not done (0) or done (1).
    if (t->duration <= 0) return t->complete ? 1.0f : 0.0f;
    // Endless loops have no total to divide by, so they report the share of the current pass even
    // when includeLoops is set. For 3 passes of 2 seconds, 3 seconds in gives 0.5 here and 3 / 6 =
    // 0.5 below; 5 seconds in gives 0.5 here but about 0.83 below.
    if (!includeLoops || t->loops < 0) return static_cast<float>(t->position / t->duration);
    return Elapsed(true) / static_cast<float>(t->duration * t->loops);
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    auto t = Live();
    if (!t) return 0;
    if (!includeLoops) return static_cast<float>(t->duration);
    // Has to come before the multiplication, where a count of -1 would give a negative duration.
    if (t->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(t->duration * t->loops);
}

template <class Self>
float TweenControls<Self>::Delay() const {
    auto t = Live();
    return t ? static_cast<float>(t->delay) : 0.0f;
}

template <class Self>
int TweenControls<Self>::Loops() const {
    auto t = Live();
    // SetLoops does not store 0, so it stands apart from any count set there.
    return t ? t->loops : 0;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    auto t = Live();
    return t ? t->completedLoops : 0;
}

template <class Self>
std::string TweenControls<Self>::Id() const {
    auto t = Live();
    return t ? t->id : std::string();
}

// The member bodies are in this source file, so other files can link only to the types
// instantiated here. A new reference type built on TweenControls needs its own line.
template class TweenControls<TweenRef>;
template class TweenControls<SequenceRef>;

namespace tween_detail {

// Called by ChangeEnd with the result of its cast. typeMatches is also false for a delayed call or
// a sequence, which hold no value of that type.
bool CanChangeEnd(Core& t, bool typeMatches) {
    if (!typeMatches) {
        Log::Error("Tween: ChangeEndValue with a value of another type than the tween's; ignored");
        return false;
    }
    // ChangeEnd may go on to reset the tween's timeline, and inside a sequence that timeline is
    // driven by the parent.
    if (t.parent) {
        Log::Error("Tween: ChangeEndValue on a tween inside a sequence; ignored");
        return false;
    }
    return true;
}

}  // namespace tween_detail
}  // namespace engine
