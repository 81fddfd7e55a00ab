/*
 * Checks edge cases of the maths types: zero-length vectors, rounding of halves and the reading of
 * hex colours.
 */
#include <gtest/gtest.h>

#include "engine/platform/Math.h"

using namespace engine;

TEST(Math, NormalizingAZeroVectorGivesZero) {
    // Dividing by the zero length would give NaN, which compares unequal even to itself and would
    // fail here.
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
    EXPECT_EQ(Vec3{}.Normalized(), Vec3{});
}

TEST(Math, RoundToIntSendsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(mathf::RoundToInt(2.51f), 3);
}

TEST(Math, ColorFromHex) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF8000", c));
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // The leading # is optional, and a fourth pair of digits sets alpha: 80 hex is 128, so 128 /
    // 255.
    ASSERT_TRUE(Color::FromHex("00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(Color::FromHex("#12345", c));
    EXPECT_FALSE(Color::FromHex("#GG0000", c));
}
