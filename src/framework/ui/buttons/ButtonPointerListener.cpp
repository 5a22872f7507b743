/*
 * Sends _downKey or _upKey without the pointer data, so receivers get the key alone and must pair
 * downs with ups themselves.
 */
#include "framework/ui/buttons/ButtonPointerListener.h"

#include "framework/core/events/EventsManager.h"

namespace game {

void ButtonPointerListener::OnPointerDown(engine::PointerEventData&) {
    EventsManager::Instance().Send(_downKey);
}

void ButtonPointerListener::OnPointerUp(engine::PointerEventData&) {
    EventsManager::Instance().Send(_upKey);
}

void ButtonPointerListener::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_downKey", _downKey);
    visitor("_upKey", _upKey);
}

}  // namespace game
