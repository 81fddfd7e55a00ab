/*
 * Checks the arithmetic that turns the satellites' pulls into a force on the body, without a scene
 * or frames. The table cases give Apply the orbit count, the number of pulls and their sum, then
 * pass its result to Force. Two plain tests cover the counterweight and the empty inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "play/player/PullRule.h"

using engine::Vec2;
using ProjectNembra::PullRule;

namespace {

struct PullCase {
    // Becomes part of the test's name, so it must be unique in the table and use just letters,
    // digits or underscores.
    const char* name;
    int orbitCount;
    std::vector<Vec2> pulls;  // directions of the pulling satellites
    bool pushed;
    Vec2 force;  // with strength 15
};

Vec2 Dir(float deg) { return Vec2::FromAngleDeg(deg); }
constexpr Vec2 E{1, 0}, N{0, 1};

class PullRuleTable : public ::testing::TestWithParam<PullCase> {};

TEST_P(PullRuleTable, ForceOnTheBody) {
    const PullCase& c = GetParam();
    Vec2 s;
    for (Vec2 d : c.pulls) s += d;
    const int p = static_cast<int>(c.pulls.size());
    const PullRule r = PullRule::Apply(c.orbitCount, p, s);
    EXPECT_EQ(r.pushed, c.pushed);
    // Cases without a push stop here, so their force entry is never compared.
    if (!c.pushed) return;
    // The table expects strength * (pulls - negativeCount) * sum. For four of five pulling along
    // E, E, E, N that is 15 * (4 - 1) * (3, 1) = (135, 45).
    const Vec2 f = PullRule::Force(r, 15, p);
    EXPECT_NEAR(f.x, c.force.x, 1e-4f);
    EXPECT_NEAR(f.y, c.force.y, 1e-4f);
}

// S is the sum of the pulling directions; k = 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, PullRuleTable,
    ::testing::Values(PullCase{"OneOfOneMovesAlone", 1, {Dir(30)}, true, Dir(30) * 15},
                      PullCase{"TwoOfFiveDoNothing", 5, {Dir(0), Dir(10)}, false, {}},
                      PullCase{
                          "ThreeOfFiveGiveKS", 5, {Dir(0), Dir(20), Dir(40)}, true, (Dir(0) + Dir(20) + Dir(40)) * 15},
                      PullCase{"FourOfFiveGiveThreeKS", 5, {E, E, E, N}, true, (E * 3 + N) * 45},
                      PullCase{"FiveOfFiveGiveFourKS", 5, {N, N, N, N, N}, true, N * 5 * 60},
                      PullCase{"OneOfTwoDoesNothing", 2, {E}, false, {}},
                      PullCase{"TwoOfTwoGiveKS", 2, {E, N}, true, (E + N) * 15},
                      PullCase{"OneOfThreeDoesNothing", 3, {Dir(45)}, false, {}},
                      PullCase{"TwoOfThreeAtRightAngles", 3, {E, N}, true, Vec2{15, 15}},
                      PullCase{"OppositePullsCancel", 2, {E, -E}, false, {}},
                      PullCase{"OppositePullsOfThreeCancel", 3, {N, -N}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PullRule, CounterWeightCountsTheIdleSatellitesAndOneMoreWhenAllPull) {
    // A lone satellite has no counterweight. With five, it is the number not pulling, 5 - 3 = 2 or
    // 5 - 4 = 1, and when all five pull it is 1 instead of 0.
    EXPECT_FLOAT_EQ(PullRule::Apply(1, 1, {1, 0}).negativeCount, 0);
    EXPECT_FLOAT_EQ(PullRule::Apply(5, 3, {3, 0}).negativeCount, 2);
    EXPECT_FLOAT_EQ(PullRule::Apply(5, 4, {4, 0}).negativeCount, 1);
    EXPECT_FLOAT_EQ(PullRule::Apply(5, 5, {5, 0}).negativeCount, 1);
}

TEST(PullRule, NothingPullingOrNoSatellitesIsNoPush) {
    EXPECT_FALSE(PullRule::Apply(3, 0, {}).pushed);
    // An empty player never divides by its count.
    const PullRule r = PullRule::Apply(0, 1, {1, 0});
    EXPECT_FALSE(r.pushed);
    EXPECT_EQ(r.absoluteDir, Vec2{});
}

}  // namespace
