/*
 * Checks the easing curves as plain functions of progress, with no clock or tween involved.
 * ForEachEase puts the whole range of curves through the rules they share: fixed ends, continuity
 * and names that convert both ways. A table of samples then pins single curves to numbers, and two
 * tests cover the overshoot of the Back curves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

constexpr Ease kFirst = Ease::Linear;
constexpr Ease kLast = Ease::InOutBounce;

// Walks the enum by number, so the enumerators from kFirst to kLast must be contiguous; a curve
// declared outside that range is not tested until a bound moves.
template <class Fn>
void ForEachEase(Fn fn) {
    for (int e = static_cast<int>(kFirst); e <= static_cast<int>(kLast); ++e) fn(static_cast<Ease>(e));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    ForEachEase([](Ease e) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Outside [0, 1] the progress is clamped first.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 2.0f), 1.0f);
        // NaN fails each ordered comparison, so a clamp built from those can let it through; it
        // has to come out as 0.
        EXPECT_EQ(EaseValue(e, NAN), 0.0f);
    });
}

TEST(Ease, EveryCurveIsContinuousNearItsEnds) {
    ForEachEase([](Ease e) {
        SCOPED_TRACE(std::string(EaseName(e)));
        // The tolerance is wide because of the steep circular curves: OutCirc at 0.0001 is sqrt(1
        // - 0.9999 * 0.9999), already about 0.014.
        EXPECT_NEAR(EaseValue(e, 1e-4f), 0.0f, 2e-2f);
        EXPECT_NEAR(EaseValue(e, 1.0f - 1e-4f), 1.0f, 2e-2f);
    });
}

struct Sample {
    Ease ease;
    float t;
    float expected;
};

class EaseSamples : public ::testing::TestWithParam<Sample> {};

TEST_P(EaseSamples, Value) {
    const Sample s = GetParam();
    EXPECT_NEAR(EaseValue(s.ease, s.t), s.expected, 1e-5f) << EaseName(s.ease) << " at " << s.t;
}

// The two-sided curves join scaled halves: InOutQuad at 0.25 is half of InQuad at 0.5, so 0.25 / 2
// = 0.125. Out mirrors In, so OutBack at 0.5 is 1 + 0.0876975.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseSamples,
    ::testing::Values(Sample{Ease::Linear, 0.3f, 0.3f}, Sample{Ease::InQuad, 0.5f, 0.25f},
                      Sample{Ease::OutQuad, 0.5f, 0.75f}, Sample{Ease::InOutQuad, 0.25f, 0.125f},
                      Sample{Ease::InOutQuad, 0.75f, 0.875f}, Sample{Ease::InCubic, 0.5f, 0.125f},
                      Sample{Ease::OutCubic, 0.5f, 0.875f}, Sample{Ease::InOutCubic, 0.25f, 0.0625f},
                      Sample{Ease::InOutCubic, 0.75f, 0.9375f}, Sample{Ease::InSine, 0.5f, 0.2928932f},
                      Sample{Ease::OutSine, 0.5f, 0.7071068f}, Sample{Ease::InOutSine, 0.5f, 0.5f},
                      Sample{Ease::InCirc, 0.5f, 0.1339746f}, Sample{Ease::OutCirc, 0.5f, 0.8660254f},
                      Sample{Ease::InOutCirc, 0.25f, 0.0669873f}, Sample{Ease::OutBounce, 0.5f, 0.765625f},
                      Sample{Ease::OutBounce, 0.2f, 0.3025f}, Sample{Ease::InBack, 0.5f, -0.0876975f},
                      Sample{Ease::OutBack, 0.5f, 1.0876975f}));

TEST(Ease, InOutBackOvershootsBothEnds) {
    float lowest = 1, highest = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float v = EaseValue(Ease::InOutBack, i / 1000.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // About 10 % past each end with the default overshoot.
    EXPECT_NEAR(lowest, -0.0998f, 1e-3f);
    EXPECT_NEAR(highest, 1.0998f, 1e-3f);
    EXPECT_LT(EaseValue(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(EaseValue(Ease::InOutBack, 0.9f), 1.0f);
    EXPECT_NEAR(EaseValue(Ease::InOutBack, 0.5f), 0.5f, 1e-6f);
}

TEST(Ease, OvershootIsSettable) {
    // Without overshoot InBack is a plain cubic; a larger one dips further.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f, 3.0f), EaseValue(Ease::InBack, 0.3f));
    EXPECT_GE(EaseValue(Ease::InOutBack, 0.1f, 0.0f), 0.0f);
}

TEST(Ease, NamesRoundTrip) {
    ForEachEase([](Ease e) {
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(EaseFromName(EaseName(e), parsed)) << static_cast<int>(e);
        EXPECT_EQ(parsed, e);
    });
    // Seeded with a curve other than the first, so a failed lookup that reset its output would
    // show.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(EaseFromName("OutWobble", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
    EXPECT_EQ(EaseName(static_cast<Ease>(99)), "");
}

}  // namespace
