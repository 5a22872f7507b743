#pragma once

#include "gameplay/camera/TweenInfo.h"
#include "meta/rewards/RewardUIElementBase.h"
#include "meta/skins/WeaponSkinReward.h"
#include "meta/spend/SpendButton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// One offered start weapon. Its control appears after ShowDelay; taking it through the spend button equips it for
// the level only, while a search's pick is granted for good. The template wires the spend button to
// SpendButtonOnSuccess (WeaponRewardSpendLink).
class WeaponRewardUiElement : public RewardUIElementBase {
    ENGINE_TYPE(WeaponRewardUiElement, RewardUIElementBase)

public:
    TweenInfo _findAnimationInfo;
    Ref<engine::CanvasGroup> _findCanvasGroup;
    Ref<SpendButton> _spendButton;

    float ShowDelay() const { return _showDelay; }
    void SetShowDelay(float seconds) { _showDelay = seconds; }
    Ref<WeaponSkinReward> WeaponReward() const { return _weaponReward; }

    void Initialize(Ref<RewardSO> reward) override;
    void Dispose() override;
    void TryShowControl() override;
    void SpendButtonOnSuccess() { Collect(false); }
    void PlayFindAnimation();

    void VisitFields(FieldVisitor& v) override;

private:
    void ShowControlNow() { RewardUIElementBase::TryShowControl(); }

    Ref<WeaponSkinReward> _weaponReward;
    engine::Tween _findTweener;
    float _showDelay = 0;  // real seconds
};

}  // namespace game
