/*
 * Switches a root object by touch while the screen is shown: a press hides it at once, and a
 * release starts a timer that shows it again. Show takes and starts the input reader; Hide undoes
 * this in reverse.
 */
#include "framework/ui/switchables/SwitchableByInputUiElement.h"

#include "framework/ui/RequiredField.h"

#include "framework/ui/switchables/UiSeams.h"

namespace game {

void SwitchableByInputUiElement::Show() {
    _inputReader = UiSeams::InputReader(*this);
    if (_inputReader) {
        _inputReader->Initialize();
        _inputReader->OnPointerDownEvent().Add(this, &SwitchableByInputUiElement::OnPointerDown);
        _inputReader->OnPointerUpEvent().Add(this, &SwitchableByInputUiElement::OnPointerUp);
    }
    // Applied even without a reader, in which case the root simply keeps this state.
    SwitchActivity(_shouldShowOnDefault);
}

void SwitchableByInputUiElement::Hide() {
    if (_inputReader) {
        _inputReader->OnPointerDownEvent().Remove(this, &SwitchableByInputUiElement::OnPointerDown);
        _inputReader->OnPointerUpEvent().Remove(this, &SwitchableByInputUiElement::OnPointerUp);
        _inputReader->Dispose();
    }
    _inputReader = nullptr;
    // Without this a timer still running could show the root after the screen has been hidden.
    StopDelayTimer();
}

void SwitchableByInputUiElement::SwitchActivity(bool isActive) {
    if (RequiredField(*this, _rootObject, "_rootObject")) _rootObject->SetActive(isActive);
}

void SwitchableByInputUiElement::OnPointerDown(Vector2) {
    StopDelayTimer();
    SwitchActivity(false);
}

// Each release starts the delay anew. With a delay of 2, a release at 10, a press at 11 and a
// release at 13 show the root at 15, not at 12.
void SwitchableByInputUiElement::OnPointerUp() {
    StopDelayTimer();
    _delayTimer = std::make_unique<Timer>(_delayToShow);
    Ref<SwitchableByInputUiElement> self(this);
    _delayTimer->OnComplete.Add([self] {
        if (self) self->SwitchActivity(true);
    });
    _delayTimer->Start();
}

void SwitchableByInputUiElement::StopDelayTimer() {
    if (_delayTimer) _delayTimer->Stop();
}

void SwitchableByInputUiElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_rootObject", _rootObject);
    visitor("_delayToShow", _delayToShow);
    visitor("_shouldShowOnDefault", _shouldShowOnDefault);
}

}  // namespace game
