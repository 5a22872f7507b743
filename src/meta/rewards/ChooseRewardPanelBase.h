/*
 * Offers two rewards side by side and reports through events which one was claimed. The buttons,
 * texts and format flags go through VisitFields; the two rewards do not, and are replaced by each
 * Show.
 */
#pragma once

#include <string>

#include "framework/Prelude.h"
#include "meta/resources/RewardSO.h"
#include "meta/rewards/ClaimRewardButton.h"

namespace game {

// A special reward for a rewarded video next to a default reward. Armed by Show, disarmed by UnSubscribeFromButtons.
class ChooseRewardPanelBase : public Behaviour {
    ENGINE_TYPE(ChooseRewardPanelBase, Behaviour)

public:
    static constexpr const char* ChooseRewardPlacement = "choose_reward";

    Event<> OnSpecialClaimed;
    Event<> OnDefaultClaimed;
    // Carries true for the special reward and false for the default one. It fires before
    // OnSpecialClaimed or OnDefaultClaimed.
    Event<bool> OnRewardClaimed;

    Ref<ClaimRewardButton> specialClaim;
    Ref<ClaimRewardButton> defaultClaim;
    std::string specialText;
    std::string defaultText;
    // When set, the matching text is a template that receives the reward's ToString.
    bool isFormatSpecial = false;
    bool isFormatDefault = false;
    Ref<RewardSO> specialReward;
    Ref<RewardSO> defaultReward;

    virtual void Show(Ref<RewardSO> special, Ref<RewardSO> defaultValue);
    virtual void ConfirmReward(bool isSpecial);
    // The special button is disarmed in either case; the flag adds the default one.
    void UnSubscribeFromButtons(bool unsubscribeDefault);
    void SimulateSpecialClick();
    void SimulateDefaultClick();
    std::string GetSpecialText(const std::string& value) const;
    std::string GetDefaultText(const std::string& value) const;

    void VisitFields(FieldVisitor& v) override;

private:
    void SpecialRewardClicked();
    void DefaultRewardClicked();
    std::string TextForm(const Ref<RewardSO>& reward, const char* field) const;
};

}  // namespace game
