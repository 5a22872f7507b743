#pragma once

#include "framework/Prelude.h"
#include "platform/ui/EventHandlers.h"

namespace game {

// Exposes the pointer's down, up and click on its graphic as events. Losing the application's focus counts as an
// up, so a press held while the app goes to the background is released.
class ButtonListener : public Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
    ENGINE_TYPE(ButtonListener, Behaviour)

public:
    Event<> EventPointerDown;
    Event<> EventPointerUp;
    Event<> EventPointerClick;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace game
