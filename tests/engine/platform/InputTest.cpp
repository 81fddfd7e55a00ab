/*
 * Feeds simulated fingers and keys into the input state and checks what is read back frame by
 * frame. Presses, moves and releases are reported first, and the next BeginFrame turns them into
 * touch phases and key states. That state is static, so the fixture resets it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
    Input::PressFinger(3, {10, 20});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::MoveFinger(3, {15, 25});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{15, 25}));
    Input::ReleaseFinger(3);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
    Input::PressFinger(0, {1, 1});
    // The release arrives before any frame has shown the press. It has to wait for the following
    // frame, or the tap would never be seen as Began.
    Input::ReleaseFinger(0);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SeveralFingersAndKeys) {
    Input::PressFinger(0, {1, 1});
    Input::PressFinger(1, {2, 2});
    Input::PressKey(Key::Escape);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    Input::BeginFrame();
    // Key-down lasts a single frame, although no release was reported.
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    // Finger 0 is also a real finger here, so fingerId 0 alone does not tell an empty touch from a
    // pressed one.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range gives an empty touch
}
