#pragma once
// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//
//     Tween::Sequence()
//         .AppendInterval(1.0f)
//         .AppendCallback([] { ShowLine(); })
//         .Append(fade)
//         .Join(scale)
//         .OnComplete([] { ... });
//
// Tweens added to a sequence are owned and driven by it (their delay becomes a gap before
// them; endless loops play once). A sequence can be filled until it first updates.
// Callbacks fire whenever the playhead passes them while playing, in either direction (a
// yo-yo return pass fires them again); Complete, Goto and rewinds skip them.
#include <functional>

#include "engine/tween/TweenRef.h"

namespace engine {

class SequenceRef : public TweenControls<SequenceRef> {
public:
    SequenceRef() = default;

    // At the end of the timeline.
    SequenceRef Append(const TweenRef& tween);
    SequenceRef AppendInterval(float seconds);
    SequenceRef AppendCallback(std::function<void()> fn);
    // At the time of the last Append, Insert or Join.
    SequenceRef Join(const TweenRef& tween);
    // At a time from the start of the timeline (may lengthen it).
    SequenceRef Insert(float at, const TweenRef& tween);
    SequenceRef InsertCallback(float at, std::function<void()> fn);
    // At the start, moving everything already there later by the added length.
    SequenceRef Prepend(const TweenRef& tween);
    SequenceRef PrependInterval(float seconds);
    SequenceRef PrependCallback(std::function<void()> fn);

    // As a plain reference (to store, or to nest this sequence in another one).
    operator TweenRef() const { return tween_detail::Access::Refer<TweenRef>(core_); }

private:
    friend struct tween_detail::Access;
    explicit SequenceRef(std::weak_ptr<tween_detail::Core> core) : TweenControls(std::move(core)) {}
};

namespace tween_detail {
// A new, empty, registered sequence.
SequenceRef NewSequence();
}  // namespace tween_detail

}  // namespace engine
