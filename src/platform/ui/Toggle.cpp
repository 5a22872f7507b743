/*
 * Flips a flag on a click if the control can react.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Fields.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    // Stored before the event, so a listener reading isOn sees the new value.
    isOn_ = value;
    onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (CanReact()) SetIsOn(!isOn_);
}

void Toggle::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("isOn", isOn_);
}

}  // namespace engine
