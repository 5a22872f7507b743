/*
 * Connects the next button to the inherited finish flow while the screen is shown.
 */
#include "gameplay/screens/LoseScreen.h"

#include "framework/ui/RequiredField.h"

namespace game {

void LoseScreen::Show() {
    if (IsShownAlready()) return;
    ResultScreenBase::Show();
    // The flag is set only once the handler is added, so a missing button leaves it false and a
    // later show tries again.
    if (_isSubscribed || !RequiredField(*this, _nextButton, "_nextButton")) return;
    _nextButton->onClick().Add(this, &LoseScreen::NextButtonClicked);
    _isSubscribed = true;
}

void LoseScreen::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (_nextButton) _nextButton->onClick().Remove(this, &LoseScreen::NextButtonClicked);
}

void LoseScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_nextButton", _nextButton);
}

}  // namespace game
