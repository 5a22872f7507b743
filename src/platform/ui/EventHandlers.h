#pragma once

#include <string>

namespace engine {

struct PointerEventData;

// Pointer handlers a component implements to take the event system's events. An event goes to the first object,
// from the hit one up through its parents, that has an enabled component taking it; every such component there
// gets it.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Selection: the event system's selected object (the one the keyboard types into) gets OnSelect when it becomes
// selected and OnDeselect when it stops being so.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect() = 0;
};

class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect() = 0;
};

// The on-screen keyboard's input, sent to the selected object: typed text, and the keyboard's done key.
class IKeyboardHandler : public virtual IEventSystemHandler {
public:
    virtual void OnTypeText(const std::string& text) = 0;
    virtual void OnSubmitText() = 0;
};

}  // namespace engine
