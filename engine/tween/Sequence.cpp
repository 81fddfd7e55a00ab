/*
 * Plays nested tweens and callbacks along one timeline measured in seconds. The SequenceRef
 * methods fill it while it has not started: Fillable and Joinable vet both sides, then the core
 * stores an item sorted by start time and stretches its duration. While playing, Render turns a
 * pass and its time into a timeline position, and PlayTo moves the tweens and fires the callbacks
 * between cursor_, the position last shown, and the new one. Wrap and ResetKind use JumpTo to show
 * an end of the timeline silently before the next pass.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace tween_detail {
namespace {

class SequenceCore final : public Core {
public:
    // One entry of the timeline: a nested tween or a callback.
    struct Item {
        // Start in seconds on the timeline, after the tween's own delay.
        double at = 0;
        double length = 0;
        // Null marks the item as a callback, whose length stays 0.
        std::shared_ptr<Core> tween;
        std::function<void()> call;
    };

    // Nested tweens bring their own eases; the default ease on top would bend the time of the
    // whole timeline.
    SequenceCore() { ease = Ease::Linear; }

    bool RendersEveryPass() const override { return true; }
    bool IsSequence() const override { return true; }

    void Render(int pass, double s, Move move) override { PlayTo(LocalTime(pass, s), move); }

    void Wrap(int /*fromPass*/, int toPass, bool forward) override {
        // Time runs up in a forward pass played forward, and in a return pass played back.
        const bool up = forward != Reversed(toPass);
        // For a restarting 3 second sequence the cursor stands at 3 and the entry is 0, so the
        // timeline jumps back and the cursor becomes -1. A callback at time 0 then fires again,
        // since only items after the cursor count.
        const double entry = up ? 0.0 : duration;
        if (cursor_ == entry) return;  // a yo-yo turn: the timeline just changes direction
        JumpTo(entry);
        cursor_ = up ? -1.0 : duration + 1.0;  // the entry time counts as not yet passed
    }

    void ResetKind() override {
        JumpTo(0.0);
        cursor_ = -1.0;
    }

    // ---- building ----
    void AddTween(double at, std::shared_ptr<Core> tween, bool first) {
        // The delay becomes part of the position, so it must not run a second time inside the
        // tween. Added at 2 with a delay of 0.5 and a length of 1, the tween occupies 2.5 to 3.5,
        // and a following Join starts at 2.5.
        at += tween->delay;
        tween->delay = 0;
        tween->delayElapsed = 0;
        tween->delayDone = true;
        // The timeline needs a finite length for each item, so this comes before FullDuration is
        // read.
        if (tween->loops < 0) {
            Log::Error("Tween: a tween with endless loops inside a sequence plays one loop");
            tween->loops = 1;
        }
        // From here on Joinable refuses the tween, and Fillable refuses it if it is a sequence
        // itself.
        tween->parent = this;
        GetRegistry().dirty = true;  // the registry drops its own entry for it
        Item item;
        item.at = at;
        item.length = tween->FullDuration();
        item.tween = std::move(tween);
        duration = std::max(duration, item.at + item.length);
        lastInsertAt_ = at;
        Place(std::move(item), first);
    }

    void AddCall(double at, std::function<void()> fn, bool first) {
        Item item;
        item.at = at;
        item.call = std::move(fn);
        duration = std::max(duration, at);
        lastInsertAt_ = at;
        Place(std::move(item), first);
    }

    void AddInterval(double seconds) {
        // A Join after an interval starts together with that interval: in a 2 second sequence,
        // AppendInterval(1) leaves Join at 2 and Append at 3.
        lastInsertAt_ = duration;
        duration += seconds;
    }

    // Makes room at the start.
    void Shift(double by) {
        for (Item& item : items_) item.at += by;
        duration += by;
        // A Join right after PrependInterval lines up with the new start.
        lastInsertAt_ = 0;
    }

    double Duration() const { return duration; }
    double LastInsertAt() const { return lastInsertAt_; }

private:
    double LocalTime(int pass, double s) const {
        // Linear time is used as it is: on a return pass of a 4 second sequence, s = 1 shows time
        // 3. Other eases may overshoot, so their result is clamped to the timeline.
        if (ease == Ease::Linear) return Reversed(pass) ? duration - s : s;
        return std::clamp(duration * static_cast<double>(EasedProgress(pass, s)), 0.0, duration);
    }

    // Items stay sorted by time; among equal times in the order added (or before the
    // others for a prepend).
    void Place(Item item, bool first) {
        auto byTime = [](const Item& a, const Item& b) { return a.at < b.at; };
        auto where = first ? std::lower_bound(items_.begin(), items_.end(), item, byTime)
                           : std::upper_bound(items_.begin(), items_.end(), item, byTime);
        items_.insert(where, std::move(item));
    }

    // Plays the timeline from the last time shown to `to`: callbacks in (from, to] going
    // up and in [to, from) going down; nested tweens the playhead touches are moved.
    void PlayTo(double to, Move move) {
        const double from = cursor_;
        // Moved before any user code runs, so a callback finds the cursor already at the new time.
        cursor_ = to;
        Guard guard(*this);
        const bool fire = move == Move::Update;
        if (to >= from) {
            for (Item& item : items_) {
                // Items are sorted by start, so nothing later can be due.
                if (item.at > to) break;
                if (!item.tween) {
                    if (fire && from < item.at && item.call) {
                        {
                            UserCodeScope scope;
                            item.call();
                        }
                        if (!guard.Ok()) return;
                    }
                    continue;
                }
                // Already played to its end earlier. The loop goes on, because items are not
                // sorted by end and a later one may still be running.
                if (from >= item.at + item.length || !IsAlive(*item.tween)) continue;
                // The cap lands a passed tween exactly on its end: with a start of 1 and a length
                // of 2, a step from 0.5 to 4 moves it to 2, not 3.
                MoveToTime(*item.tween, std::min(to - item.at, item.length), move);
                if (!guard.Ok()) return;
            }
        } else {
            // Going down, the items are undone in reverse order, so of two tweens on the same
            // value the earlier one writes last.
            for (size_t i = items_.size(); i-- > 0;) {
                Item& item = items_[i];
                if (item.at >= from) continue;
                if (!item.tween) {
                    if (fire && to <= item.at && item.call) {
                        {
                            UserCodeScope scope;
                            item.call();
                        }
                        if (!guard.Ok()) return;
                    }
                    continue;
                }
                // Tweens never reached keep their untouched state (and unread start values).
                if (to >= item.at + item.length || !item.tween->setupDone || !IsAlive(*item.tween)) continue;
                // A playhead now before the tween's start puts it back at exactly 0.
                MoveToTime(*item.tween, std::max(0.0, to - item.at), move);
                if (!guard.Ok()) return;
            }
        }
    }

    // Shows the timeline at its start or end at once, without callbacks.
    void JumpTo(double entry) {
        Guard guard(*this);
        if (entry <= 0) {
            // Last to first, so that where several tweens drive one value, the start value of the
            // earliest remains.
            for (size_t i = items_.size(); i-- > 0;) {
                Core* tween = items_[i].tween.get();
                if (!tween || !tween->setupDone || !IsAlive(*tween)) continue;
                MoveToTime(*tween, 0.0, Move::Silent);
                tween->started = false;
                if (!guard.Ok()) return;
            }
        } else {
            // First to last, so the latest tween decides the final value. Tweens not set up yet
            // are moved too, as their end values belong to the picture at the end.
            for (Item& item : items_) {
                if (!item.tween || !IsAlive(*item.tween)) continue;
                MoveToTime(*item.tween, item.length, Move::Silent);
                if (!guard.Ok()) return;
            }
        }
    }

    std::vector<Item> items_;
    double cursor_ = -1.0;  // the timeline time last shown; outside [0, duration]: none yet
    double lastInsertAt_ = 0;
};

// The sequence behind a reference while it can still be filled.
SequenceCore* Fillable(const std::shared_ptr<Core>& core, const char* what) {
    if (!core || !IsAlive(*core)) return nullptr;
    if (core->setupDone || core->parent) {
        Log::Error("Tween: ", what, " on a sequence that has started or sits in another sequence; ignored");
        return nullptr;
    }
    // The cast is unchecked; it relies on callers passing the core of a SequenceRef, which
    // NewSequence makes from a SequenceCore.
    return static_cast<SequenceCore*>(core.get());
}

// The tween to add, when it may join the sequence.
std::shared_ptr<Core> Joinable(const SequenceCore& sequence, const TweenRef& ref, const char* what) {
    std::shared_ptr<Core> tween = Access::Lock(ref);
    const char* problem = nullptr;
    // The null test must stay first, since the later conditions dereference the tween.
    if (!tween || !IsAlive(*tween)) problem = "is not active";
    else if (tween.get() == &sequence) problem = "is the sequence itself";
    else if (tween->parent) problem = "is already in a sequence";
    else if (tween->setupDone) problem = "has already started";
    if (problem) {
        Log::Error("Tween: ", what, " of a tween that ", problem, "; ignored");
        return nullptr;
    }
    return tween;
}

double CleanTime(float seconds, const char* what) { return SanitizeSeconds(seconds, what); }

}  // namespace

SequenceRef NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    // A SequenceRef holds its core only weakly, so the core needs this registration to outlive the
    // function.
    Register(core);
    return Access::Refer<SequenceRef>(core);
}

}  // namespace tween_detail

using tween_detail::Access;
using tween_detail::Fillable;
using tween_detail::Joinable;

SequenceRef SequenceRef::Append(const TweenRef& tween) {
    // The local shared pointer keeps the core alive while the raw pointer from Fillable is in use;
    // the other methods do the same.
    auto core = core_.lock();
    if (auto* s = Fillable(core, "Append")) {
        if (auto t = Joinable(*s, tween, "Append")) s->AddTween(s->Duration(), std::move(t), false);
    }
    return *this;
}

SequenceRef SequenceRef::AppendInterval(float seconds) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "AppendInterval")) s->AddInterval(tween_detail::CleanTime(seconds, "interval"));
    return *this;
}

SequenceRef SequenceRef::AppendCallback(std::function<void()> fn) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "AppendCallback")) s->AddCall(s->Duration(), std::move(fn), false);
    return *this;
}

SequenceRef SequenceRef::Join(const TweenRef& tween) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "Join")) {
        if (auto t = Joinable(*s, tween, "Join")) s->AddTween(s->LastInsertAt(), std::move(t), false);
    }
    return *this;
}

// A time past the end leaves a gap: a 1 second tween inserted at 5 into a 3 second sequence makes
// it 6 seconds long.
SequenceRef SequenceRef::Insert(float at, const TweenRef& tween) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "Insert")) {
        if (auto t = Joinable(*s, tween, "Insert"))
            s->AddTween(tween_detail::CleanTime(at, "insert time"), std::move(t), false);
    }
    return *this;
}

SequenceRef SequenceRef::InsertCallback(float at, std::function<void()> fn) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "InsertCallback"))
        s->AddCall(tween_detail::CleanTime(at, "insert time"), std::move(fn), false);
    return *this;
}

SequenceRef SequenceRef::Prepend(const TweenRef& tween) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "Prepend")) {
        if (auto t = Joinable(*s, tween, "Prepend")) {
            // The shift comes first, because AddTween clears the delay read here and the new tween
            // must not be shifted itself. With a delay of 0.5 and a length of 1, the others move
            // by 1.5 and the tween starts at 0.5.
            s->Shift(t->delay + t->FullDuration());
            s->AddTween(0.0, std::move(t), true);
        }
    }
    return *this;
}

SequenceRef SequenceRef::PrependInterval(float seconds) {
    auto core = core_.lock();
    if (auto* s = Fillable(core, "PrependInterval")) s->Shift(tween_detail::CleanTime(seconds, "interval"));
    return *this;
}

SequenceRef SequenceRef::PrependCallback(std::function<void()> fn) {
    auto core = core_.lock();
    // A callback takes no time, so nothing is shifted; it only goes ahead of the other items at 0.
    if (auto* s = Fillable(core, "PrependCallback")) s->AddCall(0.0, std::move(fn), true);
    return *this;
}

}  // namespace engine
