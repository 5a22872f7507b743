#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/ui/EventHandlers.h"

namespace game {

// Turns pointer down and up on its graphic into event-hub keys (the game screen's "GameDraggingStart" and
// "GameDraggingEnd"). It keeps no press state: every down and every up is sent, whichever finger it is.
class ButtonPointerListener : public Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_TYPE(ButtonPointerListener, Behaviour)

public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _downKey;
    std::string _upKey;
};

}  // namespace game
