#pragma once
// Touches and keys for the current frame. The window feeds mouse, touch-screen and key
// events; headless runs and tests script them with the same calls. Events given between
// two frames show up in the next frame's Touches(): a press as Began, a move as Moved,
// a release as Ended (the touch is gone the frame after).
//
// Keys: GetKeyDown is true in the frame after the press, GetKeyUp in the frame after the
// release, GetKey while the key is held. A key pressed and released between two frames is
// down in one frame and up in the next. Latch clicks (a right-click, or a click with shift
// held) are reported for one frame as screen positions; the desktop controls turn them
// into held or released fingers.
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin at the bottom-left corner
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Escape,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Count
};

class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
    // Latch clicks given since the last frame, in screen pixels.
    static const std::vector<Vec2>& LatchClicks();
    // The mouse wheel's turn this frame (notches; y > 0 away from the user, x > 0 to the
    // right) and where the pointer was over the screen; zero when the wheel did not turn.
    static Vec2 WheelDelta();
    static Vec2 WheelPosition();

    // Event feed (window back end, scripted runs).
    static void PressFinger(int fingerId, Vec2 screenPosition);
    static void MoveFinger(int fingerId, Vec2 screenPosition);
    static void ReleaseFinger(int fingerId);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void LatchClick(Vec2 screenPosition);
    static void TurnWheel(Vec2 notches, Vec2 screenPosition);

    // Engine loop: turns the events given since the last frame into this frame's state.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
