/*
 * Pays a reward for a watched video and limits how often that can happen between two Show calls.
 * Show refills the count; Click asks the ads manager for a video, and a successful result pays,
 * takes one off the count and refreshes the button. Refresh writes the amount into the text and
 * keeps the button active only with a network connection and collects left.
 */
#include "services/ads/ButtonGetAdMoney.h"

#include <limits>

#include "framework/core/startup/TextsSettings.h"
#include "framework/core/utils/CompositeFormat.h"
#include "framework/ui/RequiredField.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

void ButtonGetAdMoney::Show() {
    Super::Show();
    // A setting of 3 allows three paid videos; -1 starts from the largest int, so the same
    // countdown serves the unlimited case.
    _leftCollectsCount = _availableCollectsCount > 0 ? _availableCollectsCount : std::numeric_limits<int>::max();
    Refresh();
}

void ButtonGetAdMoney::Click() {
    Super::Click();
    // A visual that stays clickable must not pay past the budget.
    if (_leftCollectsCount <= 0) return;
    Ref<ButtonGetAdMoney> self(this);
    // Captured on its own, because it could not be reached through self once the button is gone.
    Ref<MainCurrencyRewardSO> reward = _adReward;
    AdvertisementManager::Instance()->ShowVideo(
        [self, reward](bool isSuccess) {
            if (!isSuccess) return;
            // Watched is paid, even when the button went while the video played.
            if (reward) reward->Collect();
            if (!self) return;
            --self->_leftCollectsCount;
            self->Refresh();
        },
        _adPlacement);
}

void ButtonGetAdMoney::Refresh() {
    const std::string where = "ButtonGetAdMoney on '" + sceneObject().name() + "'";
    if (RequiredField(*this, _adMoneyText, "_adMoneyText") && RequiredField(*this, _adReward, "_adReward")) {
        const std::string format = TextsSettings::Current(&TextsSettings::GetMoneyForAd, where);
        _adMoneyText->SetText(CompositeFormat::FormatOrKeep(format, {std::to_string(_adReward->amountToAdd)}, where));
    }
    // Read only at a refresh, so a lost connection shows at the next Show or paid video.
    const bool hasInternet =
        engine::Engine::Instance().device().internetReachability != engine::NetworkReachability::NotReachable;
    if (RequiredField(*this, _switchable, "_switchable"))
        _switchable->SwitchActivity(hasInternet && _leftCollectsCount > 0);
}

void ButtonGetAdMoney::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_adReward", _adReward);
    v("_adMoneyText", _adMoneyText);
    v("_adPlacement", _adPlacement);
    v("_switchable", _switchable);
    v("_availableCollectsCount", _availableCollectsCount);
}

}  // namespace game
