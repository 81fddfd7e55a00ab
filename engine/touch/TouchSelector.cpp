#include "engine/touch/TouchSelector.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/touch/Selectable.h"

namespace engine {

float TouchSelector::ScaledMaxScreenDistance() const {
    return maxScreenDistance_ * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::kReferenceWidth);
}

Camera* TouchSelector::GetCamera() const {
    if (Camera* c = camera_.Get()) return c;
    return Camera::Main();
}

Selectable* TouchSelector::SelectionOf(int fingerId) const {
    for (const Held& h : fingers_)
        if (h.finger.id == fingerId) return h.selectable.Get();
    return nullptr;
}

Selectable* TouchSelector::FindCandidate(Vec2 screenPosition) const {
    Camera* camera = GetCamera();
    if (!camera) return nullptr;
    const float reach = ScaledMaxScreenDistance();
    Selectable* best = nullptr;
    float bestSqr = reach * reach;
    for (Selectable* s : Selectable::All()) {
        if (!s->IsAlive() || s->IsPendingDestroy() || s->IsSelected()) continue;
        if (skipUnselectable_ && !s->IsSelectable()) continue;
        const Object& o = s->gameObject();
        if (o.IsPendingDestroy() || !o.ActiveInHierarchy()) continue;
        const Vec2 onScreen = camera->WorldToScreenPoint(s->transform().Position()).xy();
        const float d = (onScreen - screenPosition).SqrLength();
        if (d <= bestSqr) {
            // The first of equally near ones wins.
            if (best && d == bestSqr) continue;
            best = s;
            bestSqr = d;
        }
    }
    return best;
}

TouchSelector::Held* TouchSelector::FindHeld(int fingerId) {
    for (Held& h : fingers_)
        if (h.finger.id == fingerId) return &h;
    return nullptr;
}

void TouchSelector::Begin(const Finger& finger) {
    fingers_.push_back({finger, nullptr, true});
    if (blocker_ && blocker_(finger.screenPosition)) return;
    Selectable* s = FindCandidate(finger.screenPosition);
    if (!s) return;
    // Record the hold before the callbacks: a handler may deselect it right away.
    fingers_.back().selectable = s;
    s->Select(finger);
}

void TouchSelector::Release(Held& held) {
    Selectable* s = held.selectable.Get();
    held.selectable.Reset();
    // Only a selection this finger still holds gets the release callbacks.
    if (!s || !s->IsSelected() || s->SelectingFinger().id != held.finger.id) return;
    Handle<Selectable> alive(s);
    s->SelectUp(held.finger);
    if (deselectOnRelease_ && alive) s->Deselect();
}

void TouchSelector::Update() {
    for (Held& h : fingers_) h.seen = false;
    // Copied: handlers may script input or change the touch list.
    const std::vector<Touch> touches = Input::Touches();
    std::vector<Held> ended;
    for (const Touch& t : touches) {
        Held* held = FindHeld(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (held) {
                // The same finger came down again without a release in between.
                Held old = *held;
                std::erase_if(fingers_, [&](const Held& h) { return h.finger.id == t.fingerId; });
                Release(old);
            }
            Begin({t.fingerId, t.position, t.position});
            continue;
        }
        if (!held) continue;  // began while this selector was off or before it existed
        held->seen = true;
        held->finger.screenPosition = t.position;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) held->seen = false;
    }
    // Fingers that lifted or whose touches vanished release their selections.
    for (const Held& h : fingers_)
        if (!h.seen) ended.push_back(h);
    std::erase_if(fingers_, [](const Held& h) { return !h.seen; });
    for (Held& h : ended) Release(h);
}

void TouchSelector::DeselectAll() {
    std::vector<Held> held = std::move(fingers_);
    fingers_.clear();
    for (Held& h : held)
        if (Selectable* s = h.selectable.Get()) s->Deselect();
}

}  // namespace engine
