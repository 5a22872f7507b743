#pragma once

#include <vector>

#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/screens/PopupBase.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "services/rate/RateStarUiElement.h"

namespace game {

// A row of stars with a rate button (shown once a star is chosen) and a not-rate button that fades in a second
// offer. Every answer is reported through the rate manager.
class RatePopup : public PopupBase {
    ENGINE_TYPE(RatePopup, PopupBase)

public:
    Ref<engine::Button> _rateButton;
    Ref<engine::Button> _notRateButton;
    Ref<RateStarUiElement> _starTemplate;
    Ref<Transform> _starRoot;
    int _starsCount = 5;
    int _minStarsCountToCompleteRate = 5;
    EntitiesSwitcher _rateSwitcher;
    Ref<engine::CanvasGroup> _notRatedCanvasGroup;
    float _timeToShowNotRated = 0;

    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    bool IsRated() const { return _isRated; }
    void SetIsRated(bool value);
    const std::vector<Ref<RateStarUiElement>>& Stars() const { return _starUiElements; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void CloseButtonClicked() override;

private:
    void RemoveListeners();
    void StarClicked(Ref<RateStarUiElement> star);
    void RateButtonClicked();
    void NotRateButtonClicked();

    bool _isRated = false;
    int _currentRate = 0;
    engine::Tween _showNotRatedTweener;
    std::vector<Ref<RateStarUiElement>> _starUiElements;
};

}  // namespace game
