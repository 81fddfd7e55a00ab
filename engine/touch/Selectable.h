#pragma once
// Something a touch can pick. The TouchSelector selects the nearest selectable under a
// finger; the callbacks OnSelect, OnSelectUp (the selecting finger lifted) and OnDeselect
// arrive whether or not this component is enabled, as long as it exists. Derive from it
// to react in the same object, or listen to its events (or attach a SelectableBehaviour)
// from elsewhere.
//
// `IsSelectable` is a switch for the game's own handlers to consult; the selector only
// skips unselectable ones when it is told to (TouchSelector::SetSkipUnselectable).
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/touch/Finger.h"

namespace engine {

class Selectable : public Component {
public:
    Selectable();
    ~Selectable() override;

    bool IsSelectable() const { return isSelectable_; }
    void SetIsSelectable(bool selectable) { isSelectable_ = selectable; }
    bool IsSelected() const { return selected_; }
    // The finger that holds the selection (id -1 when selected from code or not selected).
    const Finger& SelectingFinger() const { return finger_; }

    // Selects as a tap would, with no finger behind it (so no release ends it). Nothing
    // happens when already selected.
    void Select();
    // Selects with the given finger; nothing when already selected.
    void Select(const Finger& finger);
    // Sends the deselect callbacks when selected.
    void Deselect();

    Event<const Finger&>& OnSelectEvent() { return selectEvent_; }
    Event<const Finger&>& OnSelectUpEvent() { return selectUpEvent_; }
    Event<>& OnDeselectEvent() { return deselectEvent_; }

    // Every live selectable, in creation order (the selector's search list).
    static const std::vector<Selectable*>& All();

protected:
    virtual void OnSelect(const Finger& /*finger*/) {}
    virtual void OnSelectUp(const Finger& /*finger*/) {}
    virtual void OnDeselect() {}

private:
    friend class TouchSelector;
    // The selecting finger lifted: select-up callbacks; the selection itself stays.
    void SelectUp(const Finger& finger);

    bool isSelectable_ = true;
    bool selected_ = false;
    Finger finger_;
    Event<const Finger&> selectEvent_;
    Event<const Finger&> selectUpEvent_;
    Event<> deselectEvent_;
};

}  // namespace engine
