/*
 * Runs an offer of two rewards: Show stores both and arms their buttons, and a click ends in
 * ConfirmReward, which collects the chosen reward. A default click pays at once, while a special
 * click pays only after ShowVideo reports success. The clicked button is disarmed before the
 * reward is collected, so a further press cannot pay again.
 */
#include "meta/rewards/ChooseRewardPanelBase.h"

#include "framework/core/utils/CompositeFormat.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

void ChooseRewardPanelBase::Show(Ref<RewardSO> special, Ref<RewardSO> defaultValue) {
    specialReward = special;
    defaultReward = defaultValue;
    const std::string specialValue = TextForm(specialReward, "specialReward");
    const std::string defaultValueText = TextForm(defaultReward, "defaultReward");
    Ref<ChooseRewardPanelBase> self(this);
    if (specialClaim) {
        specialClaim->Show(
            [self] {
                if (self) self->SpecialRewardClicked();
            },
            GetSpecialText(specialValue));
    } else {
        Debug::LogError("ChooseRewardPanelBase on '" + sceneObject().name() + "': specialClaim is not set");
    }
    if (defaultClaim) {
        defaultClaim->Show(
            [self] {
                if (self) self->DefaultRewardClicked();
            },
            GetDefaultText(defaultValueText));
    }
}

void ChooseRewardPanelBase::SpecialRewardClicked() {
    Ref<ChooseRewardPanelBase> self(this);
    // Captured beside the panel so that the reward offered at the click can still be paid once the
    // panel is gone. While the panel lives, ConfirmReward reads specialReward instead.
    Ref<RewardSO> reward = specialReward;
    AdvertisementManager::Instance()->ShowVideo(
        [self, reward](bool isSuccess) {
            // A failed video changes nothing here: both buttons stay as they were, and the player
            // can try again or take the default.
            if (!isSuccess) return;
            if (!self) {
                // Watched is paid, even when the panel went while the video played.
                if (reward) reward->Collect();
                return;
            }
            // Passing false leaves the default button armed after the special claim.
            self->UnSubscribeFromButtons(false);
            self->ConfirmReward(true);
            self->OnSpecialClaimed.Invoke();
        },
        ChooseRewardPlacement);
}

void ChooseRewardPanelBase::DefaultRewardClicked() {
    UnSubscribeFromButtons(true);
    ConfirmReward(false);
    OnDefaultClaimed.Invoke();
}

void ChooseRewardPanelBase::ConfirmReward(bool isSpecial) {
    if (isSpecial) {
        if (specialReward) specialReward->Collect();
    } else if (defaultReward) {
        defaultReward->Collect();
    }
    // Raised even when the chosen reward is null and nothing was collected.
    OnRewardClaimed.Invoke(isSpecial);
}

void ChooseRewardPanelBase::UnSubscribeFromButtons(bool unsubscribeDefault) {
    if (specialClaim) specialClaim->Hide();
    if (unsubscribeDefault && defaultClaim) defaultClaim->Hide();
}

// Raises the click as a press would, then disarms both buttons. Disarming does not cancel the
// video just requested, so its callback can still pay the reward.
void ChooseRewardPanelBase::SimulateSpecialClick() {
    if (specialClaim) specialClaim->SimulateClick();
    UnSubscribeFromButtons(true);
}

void ChooseRewardPanelBase::SimulateDefaultClick() {
    if (defaultClaim) defaultClaim->SimulateClick();
    UnSubscribeFromButtons(true);
}

// The value is used only when the flag is set; otherwise the authored text is shown unchanged,
// whatever the reward.
std::string ChooseRewardPanelBase::GetSpecialText(const std::string& value) const {
    return isFormatSpecial ? CompositeFormat::FormatOrKeep(specialText, {value}, "ChooseRewardPanelBase.specialText")
                           : specialText;
}

std::string ChooseRewardPanelBase::GetDefaultText(const std::string& value) const {
    return isFormatDefault ? CompositeFormat::FormatOrKeep(defaultText, {value}, "ChooseRewardPanelBase.defaultText")
                           : defaultText;
}

// A missing reward is logged under its field name and gives an empty text, so Show goes on to arm
// the buttons all the same.
std::string ChooseRewardPanelBase::TextForm(const Ref<RewardSO>& reward, const char* field) const {
    if (reward) return reward->ToString();
    Debug::LogError("ChooseRewardPanelBase on '" + sceneObject().name() + "': shown with no " + field);
    return "";
}

void ChooseRewardPanelBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("specialClaim", specialClaim);
    v("defaultClaim", defaultClaim);
    v("specialText", specialText);
    v("defaultText", defaultText);
    v("isFormatSpecial", isFormatSpecial);
    v("isFormatDefault", isFormatDefault);
}

}  // namespace game
