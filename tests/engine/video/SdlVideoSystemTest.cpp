#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/video/SdlVideoSystem.h"

using namespace engine;

namespace {
// SDL's dummy video driver: a window without a display, enough for events and sizes.
class SdlVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        if (!video.Open("test", 540, 960)) GTEST_SKIP() << "no SDL video driver";
    }
    void TearDown() override { Input::Reset(); }
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    SdlVideoSystem video;
};
}  // namespace

TEST_F(SdlVideoTest, FrameFitsTheWindowAtTheReferenceAspect) {
    EXPECT_EQ(video.Frame().Width(), 540);
    EXPECT_EQ(video.Frame().Height(), 960);
    EXPECT_FALSE(video.IsHeadless());
    video.Present();  // uploads and shows without complaint
}

TEST_F(SdlVideoTest, MouseBecomesAFingerInScreenPixels) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 270;
    down.button.y = 240;  // a quarter from the top
    Push(down);
    EXPECT_TRUE(video.PollEvents());
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(Input::GetTouch(0).position.x, Screen::Width() * 0.5f, 1.0f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, Screen::Height() * 0.75f, 1.0f);

    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    Push(up);
    video.PollEvents();
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlVideoTest, KeysAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    EXPECT_TRUE(video.PollEvents());
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(video.PollEvents());
}
