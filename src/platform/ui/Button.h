#pragma once

#include "platform/events/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {

// Raises onClick on a click through the event system while it is interactable. Listeners are added and removed by
// identity (owner and method) or by token.
class Button final : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable)

public:
    Button() = default;

    Event<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> onClick_;
};

}  // namespace engine
