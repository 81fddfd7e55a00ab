/*
 * Synthetic SDL events go into SDL's queue, PollEvents turns them into input, and
 * Input::BeginFrame makes that input visible to the queries that follow. Each input test keeps to
 * that order: push, poll, begin the frame, then ask. Input is static state shared by the whole
 * process, so the fixture resets it before and after a test. The first test looks only at the
 * frame's size and at showing it.
 */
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
        // Has to come before Open, because SDL reads the variable when its video part starts. The
        // final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        if (!video.Open("test", 540, 960)) GTEST_SKIP() << "no SDL video driver";
    }
    void TearDown() override { Input::Reset(); }
    // SDL copies the event into its queue, so the address of this by-value parameter need not
    // outlive the call.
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
    // SDL counts y down from the top while touch positions count up from the bottom: 240 of 960 is
    // 0.25 from the top, hence 0.75 of the height.
    EXPECT_NEAR(Input::GetTouch(0).position.y, Screen::Height() * 0.75f, 1.0f);

    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    Push(up);
    video.PollEvents();
    Input::BeginFrame();
    // The finger is still listed in the frame in which it ends, so a release can be seen as a
    // phase.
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
    // A false result is how the quit request reaches the caller; the Escape press above leaves it
    // true.
    EXPECT_FALSE(video.PollEvents());
}

TEST_F(SdlVideoTest, DigitKeysAreHeldUntilReleasedOnTheMainRowAndTheKeypad) {
    // Main-row and keypad codes lead to the same Digit keys, so callers needn't know which was
    // pressed.
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_1, Key::Digit1}, {SDLK_3, Key::Digit3}, {SDLK_KP_5, Key::Digit5}, {SDLK_KP_2, Key::Digit2}};
    for (const auto& [sym, key] : cases) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = sym;
        Push(down);
        video.PollEvents();
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(key)) << sym;
        // Held keys repeat in SDL; a repeat is no new press.
        down.key.repeat = 1;
        Push(down);
        video.PollEvents();
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetKeyDown(key)) << sym;
        EXPECT_TRUE(Input::GetKey(key)) << sym;
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.sym = sym;
        Push(up);
        video.PollEvents();
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(key)) << sym;
        EXPECT_FALSE(Input::GetKey(key)) << sym;
    }
}

TEST_F(SdlVideoTest, ARightClickOrAShiftClickIsALatchClickAndNoFinger) {
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    right.button.x = 270;
    right.button.y = 480;
    Push(right);
    video.PollEvents();
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    ASSERT_EQ(Input::LatchClicks().size(), 1u);
    EXPECT_NEAR(Input::LatchClicks()[0].x, Screen::Width() * 0.5f, 1.0f);
    EXPECT_NEAR(Input::LatchClicks()[0].y, Screen::Height() * 0.5f, 1.0f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::LatchClicks().empty());  // reported for one frame

    // The button event carries no modifiers, so Shift has to be set in SDL's global keyboard state
    // while PollEvents runs. It is cleared straight afterwards, or it would stay set for later
    // events.
    SDL_SetModState(KMOD_LSHIFT);
    SDL_Event left{};
    left.type = SDL_MOUSEBUTTONDOWN;
    left.button.button = SDL_BUTTON_LEFT;
    Push(left);
    video.PollEvents();
    SDL_SetModState(KMOD_NONE);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::LatchClicks().size(), 1u);
}

TEST_F(SdlVideoTest, TouchScreenFingersKeepTheirOwnIdsBesideTheMouse) {
    // 0 would clash with the mouse's finger and -3 lies below the allowed range, so raw SDL ids
    // can't be passed through unchanged. All three touch the same spot, which shows that fingers
    // are told apart by id and not by position.
    for (SDL_FingerID id : {SDL_FingerID{0}, SDL_FingerID{7}, SDL_FingerID{-3}}) {
        SDL_Event f{};
        f.type = SDL_FINGERDOWN;
        f.tfinger.fingerId = id;
        f.tfinger.x = 0.5f;
        f.tfinger.y = 0.5f;
        Push(f);
    }
    video.PollEvents();
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 3);
    for (const Touch& t : Input::Touches()) {
        EXPECT_GE(t.fingerId, 1);    // the mouse is finger 0
        EXPECT_LE(t.fingerId, 999);  // the desktop controls' fingers start at 1000
    }
}

TEST_F(SdlVideoTest, LosingTheFocusLetsGoOfHeldDigitKeys) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_2;
    Push(down);
    video.PollEvents();
    Input::BeginFrame();
    // Checked first because the release below would mean nothing if the key had never been held.
    // No key-up event is pushed: the focus loss alone must produce it.
    ASSERT_TRUE(Input::GetKey(Key::Digit2));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    video.PollEvents();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Digit2));
    EXPECT_FALSE(Input::GetKey(Key::Digit2));
}
