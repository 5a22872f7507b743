#include "gameplay/startweapon/WeaponRewardUiElement.h"

#include "framework/core/delays/DelayManager.h"
#include "platform/tween/TweenManager.h"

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
    DelayManager::Instance()->ExecuteInTimeUnscaled(_showDelay, [self] {
        if (self) self->ShowControlNow();
    });
}

void WeaponRewardUiElement::PlayFindAnimation() {
    _findTweener.Kill();
    Ref<engine::CanvasGroup> group = _findCanvasGroup;
    if (!group) return;
    group->SetAlpha(0);
    _findTweener = engine::Tweens()
                       .To([group] { return group ? group->alpha() : 0.0f; },
                           [group](float alpha) {
                               if (group) group->SetAlpha(alpha);
                           },
                           _findAnimationInfo.Value, _findAnimationInfo.Duration)
                       .SetEase(_findAnimationInfo.Curve)
                       .SetUpdate(true)
                       .SetTarget(group);
}

void WeaponRewardUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_findAnimationInfo", _findAnimationInfo);
    v("_findCanvasGroup", _findCanvasGroup);
    v("_spendButton", _spendButton);
}

}  // namespace game
