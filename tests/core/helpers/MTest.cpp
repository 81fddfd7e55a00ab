/*
 * Checks the angle and range helpers of M by calling them with small tables of inputs and
 * comparing the results. The mean-angle case also reads M::x, M::y and M::z, which each MeanAngle
 * call overwrites, so those reads must directly follow the call they belong to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/helpers/M.h"

using ZelkoraAddOns::M;

TEST(MTest, Limit360WrapsOnceAndKeeps360) {
    struct Row {
        float in, out;
    };
    // The wrap is one step of 360: -400 becomes -40 and 800 becomes 440, both still outside the
    // circle.
    for (const Row& row :
         std::vector<Row>{{360, 360}, {-30, 330}, {400, 40}, {0, 0}, {359.5f, 359.5f}, {-400, -40}, {800, 440}}) {
        SCOPED_TRACE(row.in);
        EXPECT_FLOAT_EQ(M::Limit360(row.in), row.out);
    }
}

TEST(MTest, LimitRaisesToMinThenLowersToMax) {
    struct Row {
        float x, min, max, out;
    };
    // With min 8 above max 2, 5 is first raised to 8 and then lowered to 2, so max wins.
    for (const Row& row :
         std::vector<Row>{{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 8, 2, 2}, {1, 8, 2, 2}}) {
        SCOPED_TRACE(row.x);
        EXPECT_FLOAT_EQ(M::Limit(row.x, row.min, row.max), row.out);
    }
}

TEST(MTest, MeanAngleIsTheCircularMean) {
    const float acrossZero = M::MeanAngle(350, 10);
    EXPECT_TRUE(acrossZero < 1e-3f || acrossZero > 360 - 1e-3f) << acrossZero;
    EXPECT_GE(acrossZero, 0.0f);
    EXPECT_LT(acrossZero, 360.0f);
    EXPECT_NEAR(M::MeanAngle(80, 100), 90, 1e-4f);
    EXPECT_NEAR(M::MeanAngle(0, 90), 45, 1e-4f);

    // The unwrapped result and the mean vector are kept.
    EXPECT_NEAR(M::MeanAngle(300, 0), 330, 1e-3f);
    // The vectors of 300 and 0 degrees are (0.5, -0.866) and (1, 0); their mean (0.75, -0.433)
    // points to -30, which is returned as 330.
    EXPECT_NEAR(M::z, -30, 1e-3f);
    EXPECT_NEAR(M::x, (0.5f + 1.0f) / 2, 1e-5f);
    EXPECT_NEAR(M::y, -0.8660254f / 2, 1e-5f);
}

TEST(MTest, BetweenFollowsTheArcUpwardFromStartToEnd) {
    struct Row {
        float mid, start, end;
        bool inside;
    };
    // The start belongs to the arc and the end does not, so equal ends give an empty arc.
    for (const Row& row : std::vector<Row>{{10, 350, 20, true},
                                           {30, 350, 20, false},
                                           {350, 350, 20, true},
                                           {20, 350, 20, false},
                                           {5, 0, 10, true},
                                           {15, 0, 10, false},
                                           {200, 10, 0, true},
                                           {40, 40, 40, false}}) {
        SCOPED_TRACE(testing::Message() << row.mid << " in " << row.start << ".." << row.end);
        EXPECT_EQ(M::Between(row.mid, row.start, row.end), row.inside);
    }
}
