/*
 * Turns digit keys and latch clicks into synthetic finger presses and releases, and leaves the
 * picking to the selector. Each Update handles keys, then clicks, then latched fingers that hold
 * nothing. keyDown_ and latched_ record which fingers this component has put down, so every press
 * must be entered there for a later release to find it.
 */
#include "engine/touch/DesktopControls.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/touch/Selectable.h"
#include "engine/touch/TouchSelector.h"

namespace engine {
namespace {
constexpr Key kSlotKeys[DesktopControls::kSlotCount] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                                        Key::Digit5};
}  // namespace

int DesktopControls::SlotOf(const Selectable* selectable) const {
    // The null test keeps a null argument from matching a slot whose handle is empty.
    for (size_t k = 0; k < slots.size() && k < static_cast<size_t>(kSlotCount); ++k)
        if (selectable && slots[k].Get() == selectable) return static_cast<int>(k);
    return -1;
}

const char* DesktopControls::KeyLabel(int slot) {
    static const char* const labels[kSlotCount] = {"1", "2", "3", "4", "5"};
    return slot >= 0 && slot < kSlotCount ? labels[slot] : "";
}

void DesktopControls::Update() {
    if (!selector) return;
    Keys();
    for (Vec2 p : Input::LatchClicks()) LatchClick(p);
    LiftLostFingers();
}

void DesktopControls::Keys() {
    TouchSelector* sel = selector.Get();
    Camera* camera = sel->GetCamera();
    for (int k = 0; k < kSlotCount; ++k) {
        const int finger = kKeyFingerBase + k;
        // Testing keyDown_ as well means a key whose press was turned down releases no finger.
        if (Input::GetKeyUp(kSlotKeys[k]) && keyDown_[k]) {
            keyDown_[k] = false;
            Input::ReleaseFinger(finger);
            Log::Debug("Controls: key ", KeyLabel(k), " up");
            continue;
        }
        if (!Input::GetKeyDown(kSlotKeys[k]) || keyDown_[k]) continue;
        Selectable* s = k < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(k)].Get() : nullptr;
        // A refused press leaves keyDown_ false, so holding the key longer does not retry it.
        if (!s || !camera || s->IsSelected() || !s->gameObject().ActiveInHierarchy()) continue;
        const Vec2 onScreen = camera->WorldToScreenPoint(s->transform().Position()).xy();
        keyDown_[k] = true;
        Input::PressFinger(finger, onScreen);
        Log::Debug("Controls: key ", KeyLabel(k), " down at (", onScreen.x, ", ", onScreen.y, ")");
    }
}

void DesktopControls::LatchClick(Vec2 p) {
    TouchSelector* sel = selector.Get();
    Camera* camera = sel->GetCamera();
    if (!camera) return;
    // A click on a latched selectable lets it go.
    const float reach = sel->ScaledMaxScreenDistance();
    for (size_t i = 0; i < latched_.size(); ++i) {
        Selectable* held = sel->SelectionOf(latched_[i].fingerId);
        if (!held) continue;
        const Vec2 at = camera->WorldToScreenPoint(held->transform().Position()).xy();
        // Squared lengths avoid a root: with a reach of 50, a click 30 across and 40 up from the
        // object (900 + 1600 = 2500) still counts.
        if ((at - p).SqrLength() > reach * reach) continue;
        Input::ReleaseFinger(latched_[i].fingerId);
        Log::Debug("Controls: latch ", latched_[i].fingerId - kLatchFingerBase, " let go");
        latched_.erase(latched_.begin() + static_cast<std::ptrdiff_t>(i));
        // One click lets go of one latch at most, and returning here also keeps it from starting a
        // new one.
        return;
    }
    // Otherwise a new latch, when the click would pick something.
    if (!sel->FindCandidate(p)) return;
    // Ids run from 2000 to 2999 and then start over, clear of the key fingers at 1000 to 1004.
    const int id = kLatchFingerBase + nextLatch_;
    nextLatch_ = (nextLatch_ + 1) % 1000;
    latched_.push_back({id, 0});
    Input::PressFinger(id, p);
    Log::Debug("Controls: latch ", id - kLatchFingerBase, " at (", p.x, ", ", p.y, ")");
}

void DesktopControls::LiftLostFingers() {
    TouchSelector* sel = selector.Get();
    // The selector sees a press one frame after it was given; lost means it held nothing
    // after that.
    for (size_t i = 0; i < latched_.size();) {
        Latch& l = latched_[i];
        // The Update that presses the finger already counts as frame 1, so the first check falls
        // on the third Update, when the selector has had time to pick.
        if (++l.framesDown > 2 && !sel->SelectionOf(l.fingerId)) {
            Input::ReleaseFinger(l.fingerId);
            latched_.erase(latched_.begin() + static_cast<std::ptrdiff_t>(i));
            // Erasing moves the next latch into slot i, so i must not advance here.
            continue;
        }
        ++i;
    }
    // A held key whose selection ended holds nothing more; its finger lifts with the key.
}

// Lifts every finger still down and forgets it. A key held through this has its later release
// ignored, because keyDown_ is already false.
void DesktopControls::OnDisable() {
    for (int k = 0; k < kSlotCount; ++k)
        if (keyDown_[k]) Input::ReleaseFinger(kKeyFingerBase + k);
    for (const Latch& l : latched_) Input::ReleaseFinger(l.fingerId);
    latched_.clear();
    for (bool& d : keyDown_) d = false;
}

}  // namespace engine
