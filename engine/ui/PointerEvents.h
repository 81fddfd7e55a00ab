#pragma once
// What screen-space UI tells components about touches. A component receives an event when
// it sits on the topmost element under the finger, or on the nearest object above that
// element which handles that kind of event. A click is a press and a release over the
// same handler. A finger that moves further than the drag threshold from where it went
// down starts a drag on the nearest drag handler above the pressed element; a drag taken
// by another object than the press cancels the click (a list scrolled under a button).
#include "engine/platform/Math.h"

namespace engine {

class Object;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;             // screen pixels, origin bottom-left
    Vec2 pressPosition;        // where the finger went down
    Object* target = nullptr;  // the topmost element hit when the finger went down
    Vec2 delta;                // movement since the last event of this finger (drags)
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
