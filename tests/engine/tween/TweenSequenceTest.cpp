/*
 * Builds timelines of tweens, callbacks and gaps, moves the virtual clock, and compares the
 * animated floats and the order of the logged events with what the timeline predicts. Time
 * advances either in frames of 1/60 s or in one large step, which has to give the same order of
 * events. A timeline is filled before its first update, and from then on it alone drives the
 * tweens placed in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using tween_test::Frames;

namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public tween_test::TweenFixture {
protected:
    // Getter and setter hold the float by reference, so it must live for as long as the tween is
    // updated.
    TweenRef Linear(float& value, float end, float duration) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, IntervalCallbackAndTweenPlayInOrder) {
    float x = 0;
    SequenceRef seq = Tween::Sequence()
                          .AppendInterval(0.5f)
                          .AppendCallback(Note("call"))
                          .Append(Linear(x, 1.0f, 0.5f))
                          .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Frames(15);
    x = 3;  // the tween reads its start value only when the playhead reaches it
    Frames(14);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, Strings{"call"});
    EXPECT_NEAR(x, 3.0f, 1e-4f);
    // Half of the 0.5 s tween from 3 to 1: 3 + (1 - 3) * 0.5 = 2.
    Frames(15);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    Frames(15);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(log, (Strings{"call", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

// Before the prepends, a spans 0 to 1, b joins it at 0 to 0.5, c spans 0.25 to 0.75 and the
// callback sits at 0.75. The prepended gap moves all of them by 0.5, so the callback fires at
// 1.25, frame 75.
TEST_F(SequenceTest, JoinInsertAndPrependPlaceItems) {
    float a = 0, b = 0, c = 0;
    SequenceRef seq = Tween::Sequence()
                          .Append(Linear(a, 1.0f, 1.0f))
                          .Join(Linear(b, 1.0f, 0.5f))
                          .Insert(0.25f, Linear(c, 1.0f, 0.5f))
                          .InsertCallback(0.75f, Note("insert"))
                          .PrependInterval(0.5f)
                          .PrependCallback(Note("first"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Frames(1);
    EXPECT_EQ(log, Strings{"first"});
    EXPECT_EQ(a, 0.0f);
    Frames(59);  // 0.5 s into the original timeline
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_EQ(log, Strings{"first"});
    Frames(15);
    EXPECT_EQ(log, (Strings{"first", "insert"}));
}

// Append places the tween after the latest item, the callback at 0.6, although that one was
// inserted first. The log must follow timeline positions, not the order of the calls.
TEST_F(SequenceTest, ALargeStepPassesItemsInTimeOrder) {
    float x = 0;
    Tween::Sequence()
        .InsertCallback(0.6f, Note("b"))
        .InsertCallback(0.3f, Note("a"))
        .Append(Linear(x, 1.0f, 0.2f).OnStart(Note("tween start")).OnComplete(Note("tween complete")))
        .OnComplete(Note("sequence complete"));
    // The second argument is real time, which these sequences run on; the scaled time can stay 0.
    Tween::Update(0, 5.0f);
    EXPECT_EQ(log, (Strings{"a", "b", "tween start", "tween complete", "sequence complete"}));
    EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBack) {
    float x = 0;
    Tween::Sequence()
        .Append(Linear(x, 1.0f, 1.0f))
        .InsertCallback(0.5f, Note("mid"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Note("done"));
    Frames(45);
    EXPECT_NEAR(x, 0.75f, 1e-4f);
    EXPECT_EQ(log, Strings{"mid"});
    // Frame 75 is 1.25 s, 0.25 s into the way back, so x is 1 - 0.25. The callback at 0.5 is met
    // again only at 1.5 s.
    Frames(30);
    EXPECT_NEAR(x, 0.75f, 1e-4f);
    EXPECT_EQ(log, Strings{"mid"});
    Frames(30);
    EXPECT_NEAR(x, 0.25f, 1e-4f);
    EXPECT_EQ(log, (Strings{"mid", "mid"}));  // passed again on the way back
    Frames(15);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(log, (Strings{"mid", "mid", "done"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweens) {
    float x = 0, y = 0;
    Tween::Sequence()
        .Append(Linear(x, 1.0f, 0.5f))
        .Append(Linear(y, 1.0f, 0.5f))
        .PrependCallback(Note("begin"))
        .SetLoops(2);
    Frames(75);  // 0.25 s into the second pass
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    // The first pass left y at 1, so 0 here shows that the second pass rewound it before its turn
    // came.
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(log, (Strings{"begin", "begin"}));
    Frames(60);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
}

TEST_F(SequenceTest, NestedTweenDelayBecomesAGapAndSequencesNest) {
    float a = 0, b = 0;
    SequenceRef inner = Tween::Sequence().AppendCallback(Note("inner")).Append(Linear(b, 1.0f, 0.5f));
    // The delay of 0.5 s counts as timeline length: a runs from 0.5 to 1.0, the inner sequence
    // from 1.0 to 1.5.
    SequenceRef outer = Tween::Sequence().Append(Linear(a, 1.0f, 0.5f).SetDelay(0.5f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    Frames(30);
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(log, Strings{"inner"});
    Frames(15);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // Only the outer sequence counts as active; what is nested in it does not.
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(SequenceTest, TweensInsideBelongToTheSequence) {
    float x = 0;
    TweenRef inside = Linear(x, 1.0f, 1.0f).SetId("inside");
    SequenceRef seq = Tween::Sequence().Append(inside).SetId("outer");
    EXPECT_EQ(Tween::ActiveCount(), 1);
    // Neither the id nor the reference reaches a tween owned by a sequence: the kills and the
    // pause below have no effect, and it ends only with its owner.
    EXPECT_EQ(Tween::Kill("inside"), 0);
    inside.Kill();
    inside.Pause();
    Frames(30);
    EXPECT_TRUE(inside.IsActive());
    EXPECT_TRUE(inside.IsPlaying());
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(Tween::Kill("outer"), 1);
    EXPECT_FALSE(inside.IsActive());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithoutTheTimedCallbacks) {
    float x = 0;
    SequenceRef seq = Tween::Sequence()
                          .AppendCallback(Note("at start"))
                          .Append(Linear(x, 1.0f, 1.0f).OnComplete(Note("tween complete")))
                          .AppendCallback(Note("at end"))
                          .OnComplete(Note("sequence complete"));
    seq.Complete();
    EXPECT_EQ(x, 1.0f);
    // The jump leaves out the callbacks placed on the timeline, but the completion callbacks of
    // the tween and of the sequence still run.
    EXPECT_EQ(log, (Strings{"tween complete", "sequence complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackItStopsAtOnce) {
    float x = 0;
    // Declared ahead of the assignment because the callback captures it by reference and uses it
    // only once the sequence plays.
    SequenceRef seq;
    seq = Tween::Sequence()
              .AppendCallback([&] { seq.Kill(); })
              .AppendCallback(Note("after kill"))
              .Append(Linear(x, 1.0f, 0.1f).OnStart(Note("tween start")))
              .OnKill(Note("killed"));
    Tween::Update(0, 5.0f);
    EXPECT_EQ(log, Strings{"killed"});
    EXPECT_EQ(x, 0.0f);
}

TEST_F(SequenceTest, MisuseIsRefusedWithAnErrorLine) {
    float x = 0, y = 0;
    TweenRef started = Linear(x, 1.0f, 1.0f);
    // One frame starts the first tween, which is what makes it ineligible below.
    Frames(1);
    TweenRef fresh = Linear(y, 1.0f, 1.0f);
    SequenceRef seq = Tween::Sequence();
    seq.Append(started);            // already playing on its own
    seq.Append(fresh).Join(fresh);  // already in this sequence
    seq.Append(seq);                // itself
    EXPECT_EQ(errors.size(), 3u);
    Frames(1);
    seq.AppendInterval(1.0f);  // a sequence is filled before it starts
    EXPECT_EQ(errors.size(), 4u);
    // Just the single accepted item counts, the 1 s tween; the refused calls left the length
    // alone.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
}

}  // namespace
