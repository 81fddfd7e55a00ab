#pragma once
// Picks selectables with touches. When a touch begins, the nearest selectable whose
// screen position (its object's world position through the camera) lies within the
// maximum screen distance of the touch is selected with that finger. Each finger holds
// at most one selection and a selectable is held by at most one finger; when the finger
// lifts (or its touch is gone) the selectable gets select-up and, with deselect on
// release, deselect.
//
// Candidates are selectables on active objects that are not selected yet; their own
// enabled flag does not matter. The selector reads engine::Input in its frame update.
#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/touch/Finger.h"

namespace engine {

class Selectable;

class TouchSelector : public Component {
public:
    // Default reach of a touch in pixels of the 1080-pixel-wide reference screen.
    static constexpr float kDefaultMaxScreenDistance = 50.0f;

    // Reach in reference pixels; the actual reach scales with Screen::Width() / 1080.
    float MaxScreenDistance() const { return maxScreenDistance_; }
    void SetMaxScreenDistance(float referencePixels) { maxScreenDistance_ = referencePixels > 0 ? referencePixels : 0; }
    // The reach in pixels of the current screen.
    float ScaledMaxScreenDistance() const;

    // The camera that maps selectables to the screen; Camera::Main() when none is set.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera) { camera_ = camera; }

    bool DeselectOnRelease() const { return deselectOnRelease_; }
    void SetDeselectOnRelease(bool on) { deselectOnRelease_ = on; }
    // When on, selectables whose IsSelectable is off are not candidates. Off by default:
    // they are picked and their handlers decide.
    bool SkipUnselectable() const { return skipUnselectable_; }
    void SetSkipUnselectable(bool on) { skipUnselectable_ = on; }

    // A touch that begins where the blocker returns true selects nothing (UI on top).
    void SetBlocker(std::function<bool(Vec2 screenPosition)> blocker) { blocker_ = std::move(blocker); }

    // The selectable held by a finger, or null.
    Selectable* SelectionOf(int fingerId) const;
    // The selectable a touch at this screen position would pick now, or null.
    Selectable* FindCandidate(Vec2 screenPosition) const;
    // Deselects everything this selector's fingers hold.
    void DeselectAll();

protected:
    void Update() override;

private:
    struct Held {
        Finger finger;
        Handle<Selectable> selectable;  // empty when the touch picked nothing
        bool seen = false;
    };
    Held* FindHeld(int fingerId);
    void Begin(const Finger& finger);
    void Release(Held& held);

    float maxScreenDistance_ = kDefaultMaxScreenDistance;
    Handle<Camera> camera_;
    bool deselectOnRelease_ = true;
    bool skipUnselectable_ = false;
    std::function<bool(Vec2)> blocker_;
    std::vector<Held> fingers_;
};

}  // namespace engine
