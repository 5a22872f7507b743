/*
 * Adds a delayed control and a search flash to one reward element, and keeps its reward typed as a
 * weapon between Initialize and Dispose.
 */
#include "gameplay/startweapon/WeaponRewardUiElement.h"

#include "framework/core/delays/DelayManager.h"
#include "gameplay/camera/CanvasGroupFlash.h"

namespace game {

void WeaponRewardUiElement::Initialize(Ref<RewardSO> reward) {
    Super::Initialize(reward);
    _weaponReward = reward.As<WeaponSkinReward>();
}

void WeaponRewardUiElement::Dispose() {
    Super::Dispose();
    _weaponReward = nullptr;
}

void WeaponRewardUiElement::TryShowControl() {
    Ref<WeaponRewardUiElement> self(this);
    // The element may be disposed of with its popup during the wait, so the reference is tested
    // before the base class shows the control.
    DelayManager::Instance()->ExecuteInTimeUnscaled(_showDelay, [self] {
        if (self) self->ShowControlNow();
    });
}

void WeaponRewardUiElement::PlayFindAnimation() {
    _findTweener = PlayCanvasGroupFlash(_findTweener, _findCanvasGroup, _findAnimationInfo);
}

void WeaponRewardUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_findAnimationInfo", _findAnimationInfo);
    v("_findCanvasGroup", _findCanvasGroup);
    v("_spendButton", _spendButton);
}

}  // namespace game
