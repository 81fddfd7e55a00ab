/*
 * Exercises single tweens and delayed calls against the virtual clock: timing, links to a
 * lifetime, loops, ids, changed end values, callbacks that alter tweens in mid-update, play state
 * and bad input. A test creates tweens that the static registry keeps running, so the returned
 * reference may be dropped, then advances time and compares values and the event log. The fixture
 * empties the registry before and after, since it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using tween_test::Frames;
using tween_test::kFrame;
using tween_test::Owner;

namespace {

using Strings = std::vector<std::string>;

class TweenTest : public tween_test::TweenFixture {
protected:
    // A linear float tween of `value` toward `end`.
    TweenRef Linear(float& value, float end, float duration) {
        // Both lambdas refer to the caller's float, which therefore has to outlive the updates of
        // the tween.
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// ---- delayed calls -------------------------------------------------------------------

struct DelayCase {
    // Chooses the clock: real time when true, scaled time when false.
    bool ignoreTimeScale;
    float timeScale;
    int firingFrame;  // 0: never within 200 frames
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class DelayedCallTiming : public tween_test::TweenFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedCallTiming, FiresInTheFrameItsDelayElapses) {
    const DelayCase c = GetParam();
    int firedAt = 0;
    // Declared outside the loop because the callback reads it by reference to record the frame it
    // fires in.
    int frame = 0;
    Tween::DelayedCall(
        1.0f, [&] { firedAt = frame; }, c.ignoreTimeScale);
    for (frame = 1; frame <= 200; ++frame) Frames(1, c.timeScale);
    EXPECT_EQ(firedAt, c.firingFrame);
}

// At half speed a frame adds 1/120 s, so a delay of 1 s takes 120 frames; at scale 0 scaled time
// stands still and the call does not come.
INSTANTIATE_TEST_SUITE_P(Tween, DelayedCallTiming,
                         ::testing::Values(DelayCase{true, 0.0f, 60},  // real time ignores a paused game
                                           DelayCase{true, 3.0f, 60},
                                           DelayCase{false, 0.5f, 120},  // scaled time follows the scale
                                           DelayCase{false, 0.0f, 0}));

TEST_F(TweenTest, DelayedCallFiresOnceAndIsGoneAfterwards) {
    int calls = 0;
    TweenRef call = Tween::DelayedCall(0.5f, [&] { ++calls; });
    EXPECT_TRUE(call.IsActive());
    Tween::Update(0, 10.0f);  // one step far past the delay
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// Restarting inside the call has to win over the removal that normally follows it. With 0.5 s, or
// 30 frames, per round the fourth call would come at frame 120, past the loop's end.
TEST_F(TweenTest, DelayedCallRestartedFromItsOwnCallRepeats) {
    std::vector<int> frames;
    int frame = 0;
    TweenRef loop;
    loop = Tween::DelayedCall(0.5f, [&] {
        frames.push_back(frame);
        loop.Restart();
    });
    for (frame = 1; frame <= 100; ++frame) Frames(1);
    EXPECT_EQ(frames, (std::vector<int>{30, 60, 90}));
    EXPECT_TRUE(loop.IsActive());
}

TEST_F(TweenTest, CompletingADelayedCallMakesItsCall) {
    int calls = 0;
    TweenRef call = Tween::DelayedCall(5.0f, [&] { ++calls; }).OnComplete(Note("complete"));
    // Completing skips the remaining wait but not the call itself, and the completion callback
    // still follows.
    call.Complete();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, Strings{"complete"});
    EXPECT_FALSE(call.IsActive());
}

// ---- links ---------------------------------------------------------------------------

TEST_F(TweenTest, LinkedTweensDieSilentlyWithTheirLifetime) {
    Owner owner;
    int linkedCalls = 0, freeCalls = 0;
    float value = 0;
    TweenRef call = Tween::DelayedCall(1.0f, [&] { ++linkedCalls; }).SetLink(owner.Watch()).OnKill(Note("kill"));
    TweenRef move = Linear(value, 1.0f, 1.0f).SetLink(owner.Watch()).OnComplete(Note("complete"));
    // The unlinked call is the control: it shows that the clock did pass 1 s while the linked ones
    // stayed silent.
    Tween::DelayedCall(1.0f, [&] { ++freeCalls; });

    Frames(30);
    // Sampled before the lifetime ends, so a later write by the linked tween would show as a
    // difference.
    const float valueAtEnd = value;
    owner.End();
    EXPECT_FALSE(call.IsActive());  // noticed at once by a query
    Frames(60);

    EXPECT_EQ(linkedCalls, 0);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_FLOAT_EQ(value, valueAtEnd);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(log.empty());  // neither OnKill nor OnComplete
}

TEST_F(TweenTest, KillLinkedToKillsOnlyThatTargetsTweens) {
    Owner a, b;
    Tween::DelayedCall(1.0f, Note("a1")).SetLink(a.Watch());
    Tween::DelayedCall(1.0f, Note("a2")).SetLink(a.Watch()).OnKill(Note("a2 killed"));
    Tween::DelayedCall(1.0f, Note("b")).SetLink(b.Watch());
    // An explicit kill returns how many tweens it ended and reports OnKill, unlike the silent end
    // when the lifetime itself is over.
    EXPECT_EQ(Tween::KillLinkedTo(a.Watch()), 2);
    Frames(60);
    EXPECT_EQ(log, (Strings{"a2 killed", "b"}));
}

// ---- values, loops, large steps -------------------------------------------------------

struct LoopCase {
    const char* name;
    LoopType type;
    // Total number of passes, the first included; -1 repeats without end.
    int loops;
    Ease ease;
    int frame;       // sampled after this many frames of 1/60 s
    float expected;  // value of a tween from 0 to 1 over 1 s
};

// Takes its parameter through the interface for the same reason as DelayedCallTiming.
class LoopValues : public tween_test::TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopValues, ValueAtTime) {
    const LoopCase c = GetParam();
    float value = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type);
    Frames(c.frame);
    EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
}

// OutQuad at 0.75 is 1 - 0.25 * 0.25 = 0.9375. Easing the way back afresh would instead give 1 -
// 0.4375 = 0.5625 at that moment, so the sample tells the two apart.
const float kOutQuadAt075 = EaseValue(Ease::OutQuad, 0.75f);

// Frame 315 is 5.25 s: five passes are done, the sixth runs backwards, and 0.25 s into it the
// value is 0.75. Incremental passes each start where the last ended, so 2.5 s gives 2.5.
INSTANTIATE_TEST_SUITE_P(
    Tween, LoopValues,
    ::testing::Values(LoopCase{"yoyo 0.25", LoopType::Yoyo, 2, Ease::Linear, 15, 0.25f},
                      LoopCase{"yoyo 0.5", LoopType::Yoyo, 2, Ease::Linear, 30, 0.5f},
                      LoopCase{"yoyo 0.75", LoopType::Yoyo, 2, Ease::Linear, 45, 0.75f},
                      LoopCase{"yoyo turn", LoopType::Yoyo, 2, Ease::Linear, 60, 1.0f},
                      LoopCase{"yoyo 1.25", LoopType::Yoyo, 2, Ease::Linear, 75, 0.75f},
                      LoopCase{"yoyo 1.5", LoopType::Yoyo, 2, Ease::Linear, 90, 0.5f},
                      LoopCase{"yoyo 1.75", LoopType::Yoyo, 2, Ease::Linear, 105, 0.25f},
                      LoopCase{"yoyo end", LoopType::Yoyo, 2, Ease::Linear, 120, 0.0f},
                      LoopCase{"yoyo after end", LoopType::Yoyo, 2, Ease::Linear, 150, 0.0f},
                      // The return pass mirrors the forward one, ease included.
                      LoopCase{"yoyo mirrors ease", LoopType::Yoyo, 2, Ease::OutQuad, 75, kOutQuadAt075},
                      LoopCase{"endless yoyo", LoopType::Yoyo, -1, Ease::Linear, 315, 0.75f},
                      LoopCase{"restart 1.25", LoopType::Restart, 3, Ease::Linear, 75, 0.25f},
                      LoopCase{"restart end", LoopType::Restart, 3, Ease::Linear, 200, 1.0f},
                      LoopCase{"incremental 2.5", LoopType::Incremental, 3, Ease::Linear, 150, 2.5f},
                      LoopCase{"incremental end", LoopType::Incremental, 3, Ease::Linear, 200, 3.0f}));

TEST_F(TweenTest, ALargeStepEndsExactlyOnTheEndValue) {
    // 0.1 + (0.7 - 0.1) * 1 is not 0.7 in floats; the end must be written as given.
    float value = 0.1f;
    Vec3 position{1, 2, 3};
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.3f).SetEase(Ease::InOutBack);
    Tween::To([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{-0.3f, 0.7f, 0.1f}, 0.3f);
    // A first short step captures the start values and puts both tweens in mid-flight before the
    // big jump.
    Frames(1);
    Tween::Update(0, 5.0f);
    // Exact comparison on purpose; a tolerance would hide the rounding this test is about.
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(position, (Vec3{-0.3f, 0.7f, 0.1f}));
}

TEST_F(TweenTest, ALargeStepRollsExtraTimeIntoTheNextLoop) {
    float value = 0;
    Linear(value, 1.0f, 1.0f).SetLoops(3).OnStepComplete(Note("step"));
    // One pass takes 1 s, so 1.25 s finishes the first and leaves 0.25 s for the second.
    Tween::Update(0, 1.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_EQ(log, Strings{"step"});
    Tween::Update(0, 5.0f);
    EXPECT_EQ(value, 1.0f);
    // The remaining two passes each report their step, although a single update covers both and
    // runs far beyond the end.
    EXPECT_EQ(log, (Strings{"step", "step", "step"}));
}

TEST_F(TweenTest, ValueTweensOfEachType) {
    Vec2 v2;
    Vec3 v3;
    Color color = Color::Black();
    float half = 0;
    Tween::To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, 4}, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{1, 2, 3}, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 1, 1, 0}, 1.0f).SetEase(Ease::Linear);
    // This form takes its start value as an argument instead of a getter: 10 + (20 - 10) * 0.5 =
    // 15.
    Tween::Float(10.0f, 20.0f, 1.0f, [&](float v) { half = v; }).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(v2.x, 1.0f, 1e-4f);
    EXPECT_NEAR(v2.y, 2.0f, 1e-4f);
    EXPECT_NEAR(v3.z, 1.5f, 1e-4f);
    EXPECT_NEAR(color.r, 0.5f, 1e-4f);
    // Alpha runs from 1 down to 0, so the half-way value also covers a falling channel.
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(half, 15.0f, 1e-4f);
}

// The getter logs its own call, which proves that the start value is read once, after the delay
// and before OnStart, and not again for the second loop.
TEST_F(TweenTest, CallbackOrderAndStartValueReadAfterTheDelay) {
    float value = 0;
    int updates = 0;
    Tween::To(
        [&] {
            log.push_back("get");
            return value;
        },
        [&](float v) { value = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate([&] { ++updates; })
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(15);
    value = 4;  // changed during the delay: the tween starts from here
    Frames(14);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(updates, 0);
    Frames(1);  // the delay ends in this frame, and the tween starts in it
    EXPECT_EQ(log, (Strings{"get", "start"}));
    EXPECT_EQ(updates, 1);
    Frames(15);
    // Frame 45 is 0.25 s into a pass of 0.5 s, half way from 4 to 10.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    Frames(50);
    EXPECT_EQ(log, (Strings{"get", "start", "step", "step", "complete", "kill"}));
    // The tween updates from frame 30, where the delay ends, through frame 90, where the second
    // pass ends: 61 frames, both ends counted. The frames after that add none.
    EXPECT_EQ(updates, 61);
    EXPECT_EQ(value, 10.0f);
}

// ---- by id ---------------------------------------------------------------------------

TEST_F(TweenTest, KillCompleteAndRestartById) {
    float a = 0, b = 0, c = 0;
    Linear(a, 1.0f, 1.0f).SetId("fade").OnKill(Note("a killed"));
    Linear(b, 1.0f, 1.0f).SetId(7).OnComplete(Note("b complete"));
    Linear(c, 1.0f, 1.0f).SetId("7").SetDelay(0.5f);  // a number id is its decimal text
    Frames(30);
    EXPECT_TRUE(Tween::IsTweening("fade"));

    EXPECT_EQ(Tween::Kill("fade"), 1);
    EXPECT_EQ(Tween::Kill("fade"), 0);
    EXPECT_FALSE(Tween::IsTweening("fade"));

    // Matches both the tween tagged with the number and the one tagged with its text.
    EXPECT_EQ(Tween::Restart(7), 2);
    EXPECT_EQ(b, 0.0f);  // back on its start value at once
    Frames(15);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    EXPECT_EQ(c, 0.0f);  // waits its delay again

    // The second tween is still in its delay, yet it is taken to its end value and counted too.
    EXPECT_EQ(Tween::Complete(7), 2);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    // The first tween was killed by id without completing, so its only entry is the kill.
    EXPECT_EQ(log, (Strings{"a killed", "b complete"}));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteAndKillAll) {
    float a = 0, b = 0;
    Linear(a, 1.0f, 1.0f).SetId("x").OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Linear(b, 1.0f, 1.0f).SetLoops(-1).OnKill(Note("b kill"));
    Frames(10);
    // With true the tween jumps to its end value first, so OnComplete comes before OnKill.
    EXPECT_EQ(Tween::Kill("x", true), 1);
    EXPECT_EQ(a, 1.0f);
    // Only the endless tween is left to count, as the other one is already gone.
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(log, (Strings{"a complete", "a kill", "b kill"}));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// ---- end value changes -----------------------------------------------------------------

TEST_F(TweenTest, ChangeEndValueWithRestart) {
    float x = 0;
    TweenRef move = Linear(x, 10.0f, 1.0f);
    Frames(30);
    ASSERT_NEAR(x, 5.0f, 1e-4f);

    // The flag makes the current value, 5, the new start. Half a second later x is 5 + (20 - 5) *
    // 0.5 = 12.5.
    move.ChangeEndValue(20.0f, true).Restart();  // from where it stands now
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(x, 12.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(x, 20.0f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ChangeEndValueKeepsTheOldStartUnlessSnapped) {
    Vec2 p{0, 0};
    TweenRef move = Tween::To([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{10, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // Without the flag the change takes effect at once by putting the value back on the old start,
    // and the full duration runs again from there.
    move.ChangeEndValue(Vec2{0, 10});  // start stays (0, 0): it rewinds there
    EXPECT_EQ(p, (Vec2{0, 0}));
    Frames(30);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, ChangeEndValueOfAnotherTypeIsRefused) {
    float x = 0;
    TweenRef move = Linear(x, 10.0f, 1.0f);
    // A float tween can't take a Vec2; the call logs one error and leaves the tween running to its
    // old end.
    move.ChangeEndValue(Vec2{1, 1});
    ASSERT_EQ(errors.size(), 1u);
    Frames(60);
    EXPECT_EQ(x, 10.0f);
}

// ---- callbacks that act on tweens ----------------------------------------------------

TEST_F(TweenTest, KillAllFromInsideACallback) {
    float a = 0, b = 0, late = 0;
    int bUpdates = 0;
    Linear(a, 1.0f, 1.0f).OnUpdate([&] {
        // The threshold lies between frame 5 (0.083) and frame 6 (0.1), so rounding can't move the
        // kill to another frame.
        if (a < 0.09f) return;
        Tween::KillAll();
        Linear(late, 1.0f, 1.0f).OnStart(Note("late start"));
    });
    Linear(b, 1.0f, 1.0f).OnUpdate([&] { ++bUpdates; }).OnKill(Note("b kill"));
    Frames(5);
    const int updatesBefore = bUpdates;
    Frames(1);  // a passes 0.1 here and kills everything, b included, before b's turn
    EXPECT_EQ(bUpdates, updatesBefore);
    EXPECT_EQ(log, Strings{"b kill"});
    // The tween made inside the callback gets its first update only now, in the frame after its
    // creation.
    Frames(1);
    EXPECT_EQ(log, (Strings{"b kill", "late start"}));
    EXPECT_EQ(Tween::ActiveCount(), 1);
    EXPECT_EQ(bUpdates, updatesBefore);
}

TEST_F(TweenTest, ATweenKillingItselfInOnUpdate) {
    float a = 0, b = 0;
    int updates = 0;
    TweenRef self;
    self = Linear(a, 1.0f, 1.0f)
               .OnUpdate([&] {
                   // The kill ends this tween on its third frame, long before the end of the pass,
                   // so neither the step nor the completion is reported.
                   if (++updates == 3) self.Kill();
               })
               .OnStepComplete(Note("step"))
               .OnComplete(Note("complete"))
               .OnKill(Note("kill"));
    TweenRef other = Linear(b, 1.0f, 1.0f);
    Frames(120);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(log, Strings{"kill"});
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(b, 1.0f);  // the next one in the list was not skipped
}

TEST_F(TweenTest, CompleteFromInsideOnUpdate) {
    float x = 0;
    TweenRef self;
    int updates = 0;
    self = Linear(x, 1.0f, 1.0f)
               .OnUpdate([&] {
                   // Completing calls this callback again from within itself. The counter is
                   // already 3 then, so the condition fails and the nesting stops there.
                   if (++updates == 2) self.Complete();
               })
               .OnComplete(Note("complete"))
               .OnKill(Note("kill"));
    Frames(10);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(updates, 3);  // the jump to the end reports one more update
    EXPECT_EQ(log, (Strings{"complete", "kill"}));
}

// A delay of 0 still waits for the next update. What that call creates must not join the pass in
// progress, or a chain of such calls could keep one update busy without end.
TEST_F(TweenTest, TweensCreatedDuringAnUpdateStartOnTheNextOne) {
    float x = 0;
    Tween::DelayedCall(0, [&] { Linear(x, 1.0f, 1.0f).OnStart(Note("started")); });
    Frames(1);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, Strings{"started"});
}

TEST_F(TweenTest, ACallbackCanReplaceItselfWhileRunning) {
    float x = 0;
    TweenRef t;
    std::vector<int> seen;
    auto big = std::make_shared<std::vector<int>>(100, 1);  // a capture too large to store inline
    t = Linear(x, 1.0f, 1.0f).OnUpdate([&, big] {
        seen.push_back(static_cast<int>(big->size()));
        // Assigning a new callback must not destroy the running closure, whose captured copy of
        // the pointer is read again below. The replacement takes over from the next frame.
        t.OnUpdate([&] { seen.push_back(-1); });
        seen.push_back(static_cast<int>(big->size()));  // still usable after replacing itself
    });
    Frames(2);
    // The first frame adds both sizes, the second only the -1 of the replacement.
    EXPECT_EQ(seen, (std::vector<int>{100, 100, -1}));
}

// ---- play state ------------------------------------------------------------------------

TEST_F(TweenTest, PauseAndPlay) {
    float x = 0;
    TweenRef t = Linear(x, 1.0f, 1.0f).OnPlay(Note("play")).OnPause(Note("pause"));
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // These frames must not count: the tween reaches 1 after 60 frames of playing, though 90 have
    // passed.
    Frames(30);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    t.Play();
    Frames(30);
    EXPECT_EQ(x, 1.0f);
    // The first entry comes from the initial start, which needs no explicit call to Play.
    EXPECT_EQ(log, (Strings{"play", "pause", "play"}));
}

TEST_F(TweenTest, PlayBackwardsStopsAtTheStart) {
    float x = 0;
    // Without this the tween would be removed on completion and could not be played back.
    TweenRef t = Linear(x, 1.0f, 1.0f).SetAutoKill(false).OnComplete(Note("complete"));
    Frames(60);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());
    t.PlayBackwards();
    Frames(15);
    EXPECT_NEAR(x, 0.75f, 1e-4f);
    // More than the 45 frames that are left, to show that it halts at the start value instead of
    // running past it.
    Frames(60);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.PlayForward();
    Frames(60);
    EXPECT_EQ(x, 1.0f);
    // Both entries come from reaching the end going forward; arriving at the start adds none.
    EXPECT_EQ(log, (Strings{"complete", "complete"}));
}

TEST_F(TweenTest, ElapsedAndDuration) {
    float x = 0;
    TweenRef t = Linear(x, 1.0f, 0.5f).SetLoops(4).SetDelay(1.0f);
    // 105 frames are 1.75 s. The delay takes 1 s, leaving 0.75 s: one whole pass of 0.5 s and 0.25
    // s of the second.
    Frames(60 + 45);
    EXPECT_NEAR(t.Elapsed(), 0.75f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(false), 0.25f, 1e-4f);
    // Measured over all four passes, without the delay: 0.75 / 2.0 = 0.375.
    EXPECT_NEAR(t.ElapsedPercentage(), 0.375f, 1e-4f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(t.Delay(), 1.0f);
    // The position spans the passes and leaves out the delay: 1.25 s is two passes plus 0.25 s,
    // half of the third. The tween then stays paused there.
    t.Goto(1.25f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
}

// ---- dead references and bad input ------------------------------------------------------

TEST_F(TweenTest, ReferencesToDeadTweensDoNothing) {
    TweenRef none;
    TweenRef dead = Tween::DelayedCall(0, [] {});
    Frames(1);
    for (TweenRef r : {none, dead}) {
        EXPECT_FALSE(r.IsActive());
        EXPECT_FALSE(r.IsPlaying());
        r.SetLoops(3).SetId("x").OnComplete(Note("never")).Restart();
        r.Complete();
        r.Kill(true);
        r.ChangeEndValue(1.0f, true);
        EXPECT_EQ(r.Elapsed(), 0.0f);
        EXPECT_EQ(r.Id(), "");
    }
    Frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(dead, dead);
    EXPECT_FALSE(dead == none);
}

TEST_F(TweenTest, BadTimesAreLoggedAndTakenAsZero) {
    float x = 0;
    Linear(x, 1.0f, -1.0f);
    EXPECT_EQ(errors.size(), 1u);
    Tween::Update(NAN, NAN);
    // Each of the two arguments is reported on its own, which adds two lines to the one for the
    // duration.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(x, 1.0f);  // a zero duration ends on the first update
    Tween::DelayedCall(1.0f, Note("call"));
    // Time doesn't run backwards: the negative step counts as 0, so the call is still waiting.
    Tween::Update(0, -5.0f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
