/*
 * Queues touch, key, wheel and latch-click events as they arrive and turns them into one frame's
 * state in BeginFrame. The feed calls write only the pending half of the single InputState and the
 * getters read only the current half, so what a reader sees stays fixed until the next BeginFrame
 * or Reset. Touches and held keys live on from frame to frame and are advanced by the queued
 * events, while the wheel turn and the latch clicks are replaced each time.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
struct Pending {
    enum Kind { Press, Move, Release } kind;
    int finger;
    Vec2 position;
};
struct InputState {
    std::vector<Touch> touches;
    std::vector<Pending> events;
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysPending{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysUp{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysUpPending{};
    // The one key array that describes a lasting state; the other four describe a single frame or
    // wait for a later one.
    std::array<bool, static_cast<size_t>(Key::Count)> keysHeld{};
    std::vector<Vec2> latchClicks;
    std::vector<Vec2> latchPending;
    Vec2 wheel, wheelPending, wheelAt, wheelAtPending;
};
size_t KeyIndex(Key key) { return static_cast<size_t>(key); }
InputState& S() {
    static InputState s;
    return s;
}
// The pointer goes stale once the list grows or shrinks, so use it before the next change to
// touches.
Touch* FindTouch(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}
}  // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

const Touch& Input::GetTouch(int index) {
    // A static fallback, so the reference returned for a bad index stays valid after the call.
    static const Touch none{};
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : none;
}

const std::vector<Touch>& Input::Touches() { return S().touches; }

bool Input::GetKeyDown(Key key) { return key < Key::Count && S().keysDown[KeyIndex(key)]; }
bool Input::GetKeyUp(Key key) { return key < Key::Count && S().keysUp[KeyIndex(key)]; }
bool Input::GetKey(Key key) { return key < Key::Count && S().keysHeld[KeyIndex(key)]; }
const std::vector<Vec2>& Input::LatchClicks() { return S().latchClicks; }

void Input::PressFinger(int fingerId, Vec2 p) { S().events.push_back({Pending::Press, fingerId, p}); }
void Input::MoveFinger(int fingerId, Vec2 p) { S().events.push_back({Pending::Move, fingerId, p}); }
// No position is given, so the ended touch keeps its last one.
void Input::ReleaseFinger(int fingerId) { S().events.push_back({Pending::Release, fingerId, {}}); }
Vec2 Input::WheelDelta() { return S().wheel; }
Vec2 Input::WheelPosition() { return S().wheelAt; }
void Input::TurnWheel(Vec2 notches, Vec2 p) {
    // Turns between two frames add up, (0, 1) twice giving (0, 2), while only the last pointer
    // position is kept.
    S().wheelPending = S().wheelPending + notches;
    S().wheelAtPending = p;
}
void Input::PressKey(Key key) {
    if (key < Key::Count) S().keysPending[KeyIndex(key)] = true;
}
void Input::ReleaseKey(Key key) {
    if (key < Key::Count) S().keysUpPending[KeyIndex(key)] = true;
}
void Input::LatchClick(Vec2 p) { S().latchPending.push_back(p); }

void Input::BeginFrame() {
    InputState& s = S();
    s.wheel = s.wheelPending;
    s.wheelAt = s.wheelAtPending;
    s.wheelPending = {};
    // Must come before the phases are reset, or ended touches would turn Stationary and stay in
    // the list.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) t.phase = TouchPhase::Stationary;
    for (const Pending& e : s.events) {
        Touch* t = FindTouch(e.finger);
        switch (e.kind) {
            case Pending::Press:
                // A second press of a finger already down reuses its entry, so a finger has at
                // most one.
                if (t) {
                    t->position = e.position;
                    t->phase = TouchPhase::Began;
                } else {
                    s.touches.push_back({e.finger, e.position, TouchPhase::Began});
                }
                break;
            case Pending::Move:
                if (t) {
                    t->position = e.position;
                    // Began outlasts a move in the same frame, so readers do not miss the press.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Pending::Release:
                // A press and release within one frame still shows as Began for that frame;
                // the release then ends it on the next frame.
                if (t && t->phase != TouchPhase::Began) t->phase = TouchPhase::Ended;
                break;
        }
    }
    // Releases of touches that began this frame wait one frame.
    std::vector<Pending> carried;
    for (const Pending& e : s.events)
        if (e.kind == Pending::Release)
            if (Touch* t = FindTouch(e.finger); t && t->phase == TouchPhase::Began) carried.push_back(e);
    s.events = std::move(carried);
    s.keysDown = s.keysPending;
    s.keysPending = {};
    s.keysUp = {};
    for (size_t k = 0; k < s.keysHeld.size(); ++k) {
        if (s.keysDown[k]) {
            // A release given with the press waits for the next frame.
            s.keysHeld[k] = true;
            continue;
        }
        if (s.keysUpPending[k]) {
            s.keysUpPending[k] = false;
            // Releasing a key that was not held reports no key-up.
            if (s.keysHeld[k]) s.keysUp[k] = true;
            s.keysHeld[k] = false;
        }
    }
    s.latchClicks = std::move(s.latchPending);
    // A moved-from vector's content is unspecified, so it is emptied explicitly.
    s.latchPending.clear();
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine
