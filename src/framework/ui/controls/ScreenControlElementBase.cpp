/*
 * Chains the appearance of elements through their OnShown events. TryShow makes the element
 * invisible, subscribes to the wait elements still due and calls Show once their count reaches
 * zero. Show then raises this element's own OnShown, which drives those waiting on it. Hide drops
 * the subscriptions, so a late event can't bring the element back.
 */
#include "framework/ui/controls/ScreenControlElementBase.h"

#include <algorithm>

namespace game {

void ScreenControlElementBase::TryShow() {
    ForceSwitchAvailability(false);
    // Subscriptions left from an earlier TryShow would otherwise lower the new count twice for one
    // element.
    UnsubscribeFromWaitElements();
    _waitTargetCount = 0;
    Ref<ScreenControlElementBase> self(this);
    for (const Ref<ScreenControlElementBase>& element : _waitElements) {
        // Elements already shown or inactive are not waited for, as their event might never come.
        // Of three, one shown and one inactive leave a count of 1.
        if (!element || element->IsShowed() || !element->CanShow()) continue;
        ++_waitTargetCount;
        auto token = element->OnShown.Add([self](ScreenControlElementBase& shown) {
            if (self) self->OnWaitElementShown(shown);
        });
        waitSubscriptions.emplace_back(element, token);
    }
    TryFinishStartShow();
}

void ScreenControlElementBase::TryFinishStartShow() {
    // An empty wait list gives false, so such an element gets no additional delay.
    _isSkipWaitElements = _waitTargetCount == 0 && !_waitElements.empty();
    if (_waitTargetCount == 0) Show();
}

void ScreenControlElementBase::OnWaitElementShown(ScreenControlElementBase& element) {
    auto entry = std::find_if(waitSubscriptions.begin(), waitSubscriptions.end(),
                              [&](const auto& s) { return s.first.Get() == &element; });
    if (entry == waitSubscriptions.end()) return;
    element.OnShown.Remove(entry->second);
    waitSubscriptions.erase(entry);
    if (--_waitTargetCount == 0) Show();
}

void ScreenControlElementBase::Show() {
    ForceSwitchAvailability(true);
    TryInvokeShowEvent();
}

void ScreenControlElementBase::Hide() {
    isShowed = false;
    ForceSwitchAvailability(false);
    UnsubscribeFromWaitElements();
}

void ScreenControlElementBase::ForceSwitchAvailability(bool isActive) {
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(isActive);
    _canvasGroup->SetAlpha(isActive ? 1.0f : 0.0f);
}

void ScreenControlElementBase::TryInvokeShowEvent() {
    if (!CanShown()) return;
    // Set before the event so handlers see IsShowed as true; the event then clears itself, and
    // waiters subscribe anew at their next TryShow.
    isShowed = true;
    OnShown.InvokeAndClear(*this);
}

void ScreenControlElementBase::UnsubscribeFromWaitElements() {
    for (auto& [element, token] : waitSubscriptions)
        if (element) element->OnShown.Remove(token);
    waitSubscriptions.clear();
}

void ScreenControlElementBase::OnValidate() {
    if (!_canvasGroup) _canvasGroup = sceneObject().GetComponent<engine::CanvasGroup>();
}

void ScreenControlElementBase::AfterFieldsWritten() {
    Super::AfterFieldsWritten();
    OnValidate();
}

void ScreenControlElementBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_canvasGroup", _canvasGroup);
    v("_waitElements", _waitElements);
}

}  // namespace game
