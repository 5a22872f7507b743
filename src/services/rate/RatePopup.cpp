/*
 * Runs one showing of the rating popup, from counting it to reporting the answer. Create builds
 * the stars once; Show reuses them, hooks up the listeners and puts the popup back to its unrated
 * look. A click on a star stores its zero-based index in _currentRate, which the rate button turns
 * into a mark and a choice between opening the store page and only marking the game rated. Hide
 * removes the listeners and stops the fade.
 */
#include "services/rate/RatePopup.h"

#include <limits>

#include "framework/ui/RequiredField.h"
#include "platform/tween/TweenManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/rate/RateManager.h"

namespace game {

void RatePopup::Create() {
    Super::Create();
    if (!RequiredField(*this, _starTemplate, "_starTemplate")) return;
    // The stars are made here and not in Show, so showing the popup again doesn't add a second
    // row.
    for (int i = 0; i < _starsCount; ++i) _starUiElements.emplace_back(Instantiate(*_starTemplate, _starRoot.Get()));
}

void RatePopup::Show() {
    Super::Show();
    // Show may run on a shown popup: one listener per button and star.
    RemoveListeners();
    if (_rateButton) _rateButton->onClick().Add(this, &RatePopup::RateButtonClicked);
    if (_notRateButton) _notRateButton->onClick().Add(this, &RatePopup::NotRateButtonClicked);
    for (const Ref<RateStarUiElement>& star : _starUiElements) {
        if (!star) continue;
        star->Initialize();
        star->OnStarClicked.Add(this, &RatePopup::StarClicked);
    }
    SetIsRated(false);
    if (_notRatedCanvasGroup) _notRatedCanvasGroup->SetAlpha(0);

    Ref<RateManager> rate = RateManager::Instance();
    const int shows = rate->ShowsCount();
    // The count stops at the largest int, since adding one to it would be signed overflow.
    rate->SetShowsCount(shows < std::numeric_limits<int>::max() ? shows + 1 : shows);
    rate->SetLastShowedRateDate(engine::Clock::Now());
}

void RatePopup::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    RemoveListeners();
    // A fade still running would go on changing the alpha of a hidden popup.
    _showNotRatedTweener.Kill();
}

void RatePopup::RemoveListeners() {
    if (_rateButton) _rateButton->onClick().Remove(this, &RatePopup::RateButtonClicked);
    if (_notRateButton) _notRateButton->onClick().Remove(this, &RatePopup::NotRateButtonClicked);
    for (const Ref<RateStarUiElement>& star : _starUiElements)
        if (star) star->OnStarClicked.Remove(this, &RatePopup::StarClicked);
}

void RatePopup::SetIsRated(bool value) {
    _isRated = value;
    _rateSwitcher.SwitchActivity(value);
}

// Clicking the third of five stars sets _currentRate to 2, so stars 0 to 2 are lit and 3 and 4 are
// not. Clicking a lower star later puts the higher ones out again.
void RatePopup::StarClicked(Ref<RateStarUiElement> star) {
    SetIsRated(true);
    for (size_t i = 0; i < _starUiElements.size(); ++i)
        if (_starUiElements[i] == star) _currentRate = static_cast<int>(i);
    for (size_t i = 0; i < _starUiElements.size(); ++i)
        if (_starUiElements[i]) _starUiElements[i]->Refresh(_currentRate >= static_cast<int>(i));
}

void RatePopup::RateButtonClicked() {
    Ref<RateManager> rate = RateManager::Instance();
    rate->InvokeRateEvent(_currentRate + 1, "");
    // With a minimum of 5 the limit is index 4: four stars (index 3) only mark the game rated,
    // while five stars go on to the store page. The call is forced, so an earlier rating doesn't
    // stop it.
    if (_currentRate < _minStarsCountToCompleteRate - 1) {
        rate->SetIsGameRated(true);
    } else {
        rate->TryRateApp(true);
    }
    ClosePopup();
}

void RatePopup::NotRateButtonClicked() {
    // A click during the fade is ignored, so only one tween at a time drives the alpha.
    if (_showNotRatedTweener.IsActive() || !RequiredField(*this, _notRatedCanvasGroup, "_notRatedCanvasGroup")) return;
    Ref<engine::CanvasGroup> group = _notRatedCanvasGroup;
    Ref<RatePopup> self(this);
    _showNotRatedTweener = engine::Tweens()
                               .To([group] { return group ? group->alpha() : 0.0f; },
                                   [group](float alpha) {
                                       if (group) group->SetAlpha(alpha);
                                   },
                                   1.0f, _timeToShowNotRated)
                               .SetUpdate(true)
                               .SetTarget(group)
                               .OnComplete([self] {
                                   if (self) self->_showNotRatedTweener = engine::Tween();
                               });
}

void RatePopup::CloseButtonClicked() {
    ClosePopup();
    RateManager::Instance()->InvokeRateEvent(AnalyticsKeys::RateUs::Values::CloseMark, "");
}

void RatePopup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rateButton", _rateButton);
    v("_notRateButton", _notRateButton);
    v("_starTemplate", _starTemplate);
    v("_starRoot", _starRoot);
    v("_starsCount", _starsCount);
    v("_minStarsCountToCompleteRate", _minStarsCountToCompleteRate);
    v("_rateSwitcher", _rateSwitcher);
    v("_notRatedCanvasGroup", _notRatedCanvasGroup);
    v("_timeToShowNotRated", _timeToShowNotRated);
}

}  // namespace game
