#pragma once
// Mouse and keyboard as extra fingers for a TouchSelector, so that one pointer can hold
// several selectables at once, as several fingers on a touch screen do.
//
// - Keys 1 to 5 stand for the slots 0 to 4 (the scene fills the slots in the order its
//   selectables are labelled). While a digit key is held, a finger rests on the slot's
//   selectable, put down where that selectable is on the screen when the key goes down;
//   releasing the key lifts the finger.
// - A latch click (right-click, or a click with shift held) on a selectable puts a finger
//   down there that stays until the next latch click on the selectable that finger holds.
//
// The fingers go through engine::Input (ids from kKeyFingerBase and kLatchFingerBase up), so
// the selector picks them with its own rules: the nearest candidate within its reach, one
// selectable per finger. A finger whose selection ended without it (the selector deselected
// everything, the selectable was destroyed) is lifted. A key whose selectable is already
// held, or is gone, does nothing.
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class Selectable;
class TouchSelector;

class DesktopControls : public Component {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kKeyFingerBase = 1000;
    static constexpr int kLatchFingerBase = 2000;

    Handle<TouchSelector> selector;
    // Slot k answers to the digit key k + 1.
    std::vector<Handle<Selectable>> slots;

    // The slot a selectable fills, or -1.
    int SlotOf(const Selectable* selectable) const;
    // The label shown beside a slot's selectable ("1" to "5"; empty past the last key).
    static const char* KeyLabel(int slot);
    // Fingers put down by latch clicks that are still down.
    int LatchedCount() const { return static_cast<int>(latched_.size()); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Latch {
        int fingerId;
        int framesDown;  // frames since the press; the selector picks it one frame later
    };
    void Keys();
    void LatchClick(Vec2 screenPosition);
    void LiftLostFingers();

    bool keyDown_[kSlotCount] = {};
    std::vector<Latch> latched_;
    int nextLatch_ = 0;
};

}  // namespace engine
