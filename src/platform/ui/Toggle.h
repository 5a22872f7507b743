#pragma once

#include "platform/events/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {

// An on/off control: a click flips it. onValueChanged comes only when the value really changes.
class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable)

public:
    Toggle() = default;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool isOn_ = true;
    Event<bool> onValueChanged_;
};

}  // namespace engine
