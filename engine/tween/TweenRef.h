#pragma once
// References to tweens. A reference is a small value that never keeps its tween alive:
// once the tween is killed (or has completed and killed itself) every command on it does
// nothing and the queries give their empty answers (IsActive false, times 0).
//
// Settings return the reference, so they chain:
//     Tween::To(getter, setter, 1.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
// A tween inside a sequence is driven by the sequence: its own commands (Play, Kill...) and
// timing settings (delay, loops) are ignored once it has been added.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/Math.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine {

// A tween id: a text, or a number kept as its decimal text (so 7 and "7" are the same id).
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : text_(std::move(text)) {}
    TweenId(std::string_view text) : text_(text) {}
    TweenId(const char* text) : text_(text ? text : "") {}
    TweenId(int number) : text_(std::to_string(number)) {}

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }
    bool operator==(const TweenId&) const = default;

private:
    std::string text_;
};

namespace tween_detail {
struct Access;
}

// What tweens and sequences share. Self is the reference type the settings return.
template <class Self>
class TweenControls {
public:
    // ---- settings ----
    Self SetEase(Ease ease);
    Self SetEase(Ease ease, float overshoot);
    // Seconds to wait before the first pass; its start values are read after it.
    Self SetDelay(float seconds);
    // loops: the number of passes, -1 for endless (0 counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart);
    Self SetId(TweenId id);
    // Ties the tween to a lifetime: once it has ended the tween is killed silently (no
    // callbacks) before it would next run. An empty watch removes the tie.
    Self SetLink(LifeWatch target);
    // true (the default): runs in real time; false: follows the time scale.
    Self SetUpdate(bool ignoreTimeScale);
    // true (the default): killed as soon as it completes.
    Self SetAutoKill(bool autoKill = true);

    // ---- callbacks (one of each; setting one replaces the previous) ----
    // Once when the first pass begins after the delay (again after Restart or Rewind).
    Self OnStart(std::function<void()> fn);
    // With OnStart, and whenever a started tween is resumed by Play.
    Self OnPlay(std::function<void()> fn);
    Self OnPause(std::function<void()> fn);
    // After the values are written, every update while playing.
    Self OnUpdate(std::function<void()> fn);
    // At the end of each pass.
    Self OnStepComplete(std::function<void()> fn);
    // At the end of the last pass, after OnStepComplete.
    Self OnComplete(std::function<void()> fn);
    // When killed by a command or by auto-kill (not when its link target ends).
    Self OnKill(std::function<void()> fn);

    // ---- commands ----
    void Play();
    void Pause();
    void TogglePause();
    void PlayForward();
    // Plays back toward the start, where it stops (paused).
    void PlayBackwards();
    // Back to the start and playing; the delay is waited again when includeDelay.
    void Restart(bool includeDelay = true);
    // Back to the start and paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end values and fires OnUpdate, then OnComplete (and a delayed call's call);
    // nothing for endless loops.
    void Complete();
    void Kill(bool complete = false);
    // Jumps to a time from the start of the first pass (delay excluded).
    void Goto(float seconds, bool andPlay = false);

    // ---- queries ----
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds played (delay excluded), of all passes or of the current one.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    // One pass, or all passes (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    std::string Id() const;

    // Same tween (a reference to a dead tween still equals its old copies).
    template <class Other>
    bool operator==(const TweenControls<Other>& o) const {
        return !core_.owner_before(o.core_) && !o.core_.owner_before(core_);
    }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<tween_detail::Core> core) : core_(std::move(core)) {}

    // The tween while it is active (and alive for the length of the call), else null.
    std::shared_ptr<tween_detail::Core> Live() const;

    std::weak_ptr<tween_detail::Core> core_;

private:
    template <class>
    friend class TweenControls;
    friend struct tween_detail::Access;
    Self Me() const { return static_cast<const Self&>(*this); }
};

// A reference to a value tween, a delayed call, or any tween as a plain reference.
class TweenRef : public TweenControls<TweenRef> {
public:
    TweenRef() = default;

    // A new end value for a value tween (its type must match); with snapStartValue the start
    // becomes the current value. The tween goes back to the start of its first pass without
    // pausing; follow with Restart to play it again from there.
    TweenRef ChangeEndValue(float end, bool snapStartValue = false) { return ChangeEnd<float>(end, snapStartValue); }
    template <tween_detail::Tweenable T>
    requires(!std::is_arithmetic_v<T>) TweenRef ChangeEndValue(const T& end, bool snapStartValue = false) {
        return ChangeEnd<T>(end, snapStartValue);
    }

private:
    friend struct tween_detail::Access;
    explicit TweenRef(std::weak_ptr<tween_detail::Core> core) : TweenControls(std::move(core)) {}

    template <class T>
    TweenRef ChangeEnd(const T& end, bool snapStartValue);
};

namespace tween_detail {

// The library's way into references.
struct Access {
    template <class R>
    static std::shared_ptr<Core> Lock(const R& ref) {
        return ref.core_.lock();
    }
    template <class R>
    static R Refer(const std::weak_ptr<Core>& core) {
        return R(core);
    }
    // Registers a new top-level tween and refers to it.
    static TweenRef Adopt(std::shared_ptr<Core> core) {
        Register(core);
        return TweenRef(core);
    }
};

// Whether a value tween may take a new end value now; logs why not.
bool CanChangeEnd(Core& t, bool typeMatches);

}  // namespace tween_detail

template <class T>
TweenRef TweenRef::ChangeEnd(const T& end, bool snapStartValue) {
    auto core = Live();
    if (!core) return *this;
    auto* value = dynamic_cast<tween_detail::ValueCore<T>*>(core.get());
    if (!tween_detail::CanChangeEnd(*core, value != nullptr)) return *this;
    value->ChangeEnd(end, snapStartValue);
    if (core->setupDone) tween_detail::ResetTimeline(*core, false);
    return *this;
}

}  // namespace engine
