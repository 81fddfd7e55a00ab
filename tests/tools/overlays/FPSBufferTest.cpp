#include "tools/overlays/FPSBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using ProjectNembra::FPSBuffer;

namespace {

struct FiguresCase {
    const char* name;
    int size;
    std::vector<float> frameTimes;
    int average, highest, lowest;
};

class FPSBufferFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(FPSBufferFigures, AverageHighestAndLowestLeaveOutUnwrittenSlots) {
    const FiguresCase& c = GetParam();
    FPSBuffer buffer(c.size);
    for (float dt : c.frameTimes) buffer.AddSample(dt);
    EXPECT_EQ(buffer.AverageFPS(), c.average);
    EXPECT_EQ(buffer.HighestFPS(), c.highest);
    EXPECT_EQ(buffer.LowestFPS(), c.lowest);
}

INSTANTIATE_TEST_SUITE_P(Cases, FPSBufferFigures,
                         ::testing::Values(
                             // One sample of 58 right after waking: the empty slots do not pull the average down.
                             FiguresCase{"OneSample", 60, {1.0f / 58.5f}, 58, 58, 58},
                             FiguresCase{"TwoSamplesAverageTruncates", 60, {1.0f / 60.5f, 1.0f / 31.5f}, 45, 60, 31},
                             // A frame longer than a second samples 0 and counts as an unwritten slot.
                             FiguresCase{"LongFrameIsLeftOut", 60, {1.0f / 50.5f, 1.5f}, 50, 50, 50},
                             FiguresCase{"OnlyLongFrames", 60, {2.0f, 3.0f}, 0, 0, INT_MAX},
                             // The ring overwrites its oldest slot.
                             FiguresCase{"RingWrapsAround", 2, {1.0f / 10.5f, 1.0f / 20.5f, 1.0f / 40.5f}, 30, 40, 20},
                             // A frame of no length has no rate and is skipped.
                             FiguresCase{"ZeroFrameTimeIsSkipped", 60, {0.0f, -1.0f, 1.0f / 30.5f}, 30, 30, 30},
                             // A tiny frame time is held at the largest int, and the sum does not overflow.
                             FiguresCase{"HugeRatesDoNotOverflow", 4, {1e-12f, 1e-12f}, INT_MAX, INT_MAX, INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FPSBuffer, ANewBufferHasNoFiguresYet) {
    FPSBuffer buffer(60);
    EXPECT_EQ(buffer.AverageFPS(), 0);
    EXPECT_EQ(buffer.HighestFPS(), 0);
    buffer.CalculateFPS();
    EXPECT_EQ(buffer.LowestFPS(), INT_MAX);
}

TEST(FPSBuffer, ASizeBelowOneStillHasOneSlot) {
    FPSBuffer buffer(0);
    EXPECT_EQ(buffer.Size(), 1);
    buffer.AddSample(1.0f / 20.5f);
    buffer.AddSample(1.0f / 40.5f);
    EXPECT_EQ(buffer.AverageFPS(), 40);
}

}  // namespace
