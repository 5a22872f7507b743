/*
 * Routes the events of the listed ButtonListeners to three virtual handlers, from OnEnable until
 * OnDisable removes them.
 */
#include "framework/ui/buttons/DynamicComponentBase.h"

namespace game {

// A derived OnEnable or OnDisable must call the base one, or the subscriptions are not made or are
// left behind.
void DynamicComponentBase::OnEnable() {
    for (const Ref<ButtonListener>& listener : _buttonListeners) {
        // An empty slot in the list is skipped without an error.
        if (!listener) continue;
        listener->EventPointerDown.Add(this, &DynamicComponentBase::OnPointerDown);
        listener->EventPointerClick.Add(this, &DynamicComponentBase::OnPointerClick);
        listener->EventPointerUp.Add(this, &DynamicComponentBase::OnPointerUp);
    }
}

void DynamicComponentBase::OnDisable() {
    for (const Ref<ButtonListener>& listener : _buttonListeners) {
        if (!listener) continue;
        listener->EventPointerDown.Remove(this, &DynamicComponentBase::OnPointerDown);
        listener->EventPointerClick.Remove(this, &DynamicComponentBase::OnPointerClick);
        listener->EventPointerUp.Remove(this, &DynamicComponentBase::OnPointerUp);
    }
}

void DynamicComponentBase::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_buttonListeners", _buttonListeners);
}

}  // namespace game
