/*
 * Draws one star lit or unlit and turns a press of its button into an event that carries the star
 * itself, so one handler can serve a whole row.
 */
#include "services/rate/RateStarUiElement.h"

#include "framework/ui/RequiredField.h"
#include "platform/ui/Image.h"

namespace game {

void RateStarUiElement::Refresh(bool isActive) {
    if (!RequiredField(*this, _startButton, "_startButton")) return;
    // A target graphic that is missing or is no Image is left as it is.
    if (auto* image = dynamic_cast<engine::Image*>(_startButton->targetGraphic()))
        image->SetSprite((isActive ? _enableStarSprite : _disableStarSprite).Get());
}

void RateStarUiElement::OnEnable() {
    Super::OnEnable();
    if (_startButton) _startButton->onClick().Add(this, &RateStarUiElement::StarClicked);
}

void RateStarUiElement::OnDisable() {
    Super::OnDisable();
    // Paired with OnEnable, so switching the star off and on doesn't stack listeners.
    if (_startButton) _startButton->onClick().Remove(this, &RateStarUiElement::StarClicked);
}

void RateStarUiElement::StarClicked() {
    OnStarClicked.Invoke(Ref<RateStarUiElement>(this));
}

void RateStarUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_startButton", _startButton);
    v("_enableStarSprite", _enableStarSprite);
    v("_disableStarSprite", _disableStarSprite);
}

}  // namespace game
