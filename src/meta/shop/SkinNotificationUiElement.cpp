/*
 * Hands the marker's on or off state straight to its switcher, which is also its own visited
 * field.
 */
#include "meta/shop/SkinNotificationUiElement.h"

namespace game {

void SkinNotificationUiElement::SetActiveNotification(bool isActive) { _notificationSwitcher.SwitchActivity(isActive); }

void SkinNotificationUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_notificationSwitcher", _notificationSwitcher);
}

}  // namespace game
