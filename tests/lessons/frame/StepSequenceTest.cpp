/*
 * Checks when the steps of a delay list fire: Run gets the waits and a callback, the tests move
 * the engine's clock on in slices, and the indexes gathered in fired show which steps have come
 * due. The callbacks capture the fixture, so none may run after its test has ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Engine.h"
#include "engine/tween/Tween.h"
#include "kit/WorldReset.h"
#include "lessons/frame/StepSequence.h"

using ProjectNembra::StepSequence;

namespace {

class StepSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { WorldReset::Play(); }
    void TearDown() override { WorldReset::Play(); }
    std::vector<int> fired;
};

TEST_F(StepSequenceTest, StepsFireWhenTheirDelaysHaveAddedUpAndZeroDelaysFireWithTheStepBefore) {
    // The delays add up to 0, 0, 1.0, 1.0 and 1.5 s. The checks stand at 0.1, 0.9, 1.1 and 1.6 s,
    // clear of the due times by 0.1 s.
    StepSequence::Run({0, 0, 1.0f, 0, 0.5f}, [this](int k) { fired.push_back(k); });
    engine::Engine::RunSeconds(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
    engine::Engine::RunSeconds(0.8f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
    engine::Engine::RunSeconds(0.2f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3}));
    engine::Engine::RunSeconds(0.5f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(StepSequenceTest, KillingTheSequenceStopsTheStepsNotYetFired) {
    engine::SequenceRef s = StepSequence::Run({0.5f, 1.0f}, [this](int k) { fired.push_back(k); });
    engine::Engine::RunSeconds(0.6f);
    s.Kill();
    engine::Engine::RunSeconds(2.0f);
    EXPECT_EQ(fired, (std::vector<int>{0}));
}

TEST_F(StepSequenceTest, ANegativeDelayCountsAsNone) {
    // Added as it stands, -3 would put the second step at -2.5 s, and it would have fired by the
    // first check.
    StepSequence::Run({-3.0f, 0.5f}, [this](int k) { fired.push_back(k); });
    engine::Engine::RunSeconds(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{0}));
    engine::Engine::RunSeconds(0.5f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
}

}  // namespace
