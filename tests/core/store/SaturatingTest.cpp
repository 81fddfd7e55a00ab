/*
 * Checks SaturatingAdd against a table of sums inside, at and past both ends of the int32 range.
 */
#include "core/store/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using ZelkoraAddOns::SaturatingAdd;

TEST(SaturatingAdd, StopsAtTheEndsOfInt32InsteadOfWrappingRound) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // kMax - 10 plus 25 overshoots by 15, and the result must be kMax exactly, not a wrapped
    // negative number.
    const struct {
        std::int32_t value, step, expected;
    } cases[] = {
        {21, 1, 22}, {kMax - 1, 1, kMax}, {kMax, 1, kMax},      {kMax - 10, 25, kMax},
        {0, -1, -1}, {kMin, -1, kMin},    {kMin + 1, -2, kMin}, {kMax, -1, kMax - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingAdd(c.value, c.step), c.expected) << c.value << " + " << c.step;
}

}  // namespace
