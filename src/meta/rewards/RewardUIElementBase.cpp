/*
 * Displays a reward's text and image and switches to a collected look once it is collected.
 * Initialize stores the reward, fills the view, resets the look and the control, and may schedule
 * a spawn sound. Collect changes the look, pays if asked to, and then raises OnCollected. Dispose
 * only drops the reward; a scheduled sound still plays.
 */
#include "meta/rewards/RewardUIElementBase.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/sound/SoundManager.h"

namespace game {

Ref<engine::Sprite> RewardUIElementBase::Sprite() const {
    return _rewardImage ? Ref<engine::Sprite>(_rewardImage->sprite()) : Ref<engine::Sprite>();
}

Transform& RewardUIElementBase::ImageTransform() const {
    return _rewardImage ? _rewardImage->transform() : transform();
}

void RewardUIElementBase::Initialize(Ref<RewardSO> reward) {
    _reward = reward;
    if (!_reward) Debug::LogError("RewardUIElementBase on '" + sceneObject().name() + "': initialized with no reward");
    Refresh();
    // Returns to the look before collecting, in case the element was collected with an earlier
    // reward.
    _collectSwitcher.SwitchActivity(false, true);
    if (_controlElementBase) {
        _controlElementBase->ForceSwitchAvailability(false);
        TryShowControl();
    }
    if (!SoundManager::IsEmptySound(_spawnSound)) {
        // The delayed call holds its own copy of the name, so it does not touch this element,
        // which may be gone by then.
        const std::string sound = _spawnSound;
        DelayManager::Instance()->ExecuteInTime(_spawnSoundDelay, [sound] { SoundManager::Instance()->PlaySfx(sound); });
    }
}

void RewardUIElementBase::Dispose() { _reward = {}; }

void RewardUIElementBase::Collect(bool shouldCollectReward) {
    _collectSwitcher.SwitchActivity(true);
    // Callers that pay the reward themselves pass false and get only the look and the event.
    if (shouldCollectReward && _reward) _reward->Collect();
    OnCollected.Invoke(*this);
}

void RewardUIElementBase::Refresh() {
    // Without a reward the old text and image stay in place.
    if (!_reward) return;
    if (_rewardText) _rewardText->SetText(_reward->Text());
    if (_rewardImage) _rewardImage->SetSprite(_reward->Sprite().Get());
}

void RewardUIElementBase::TryShowControl() {
    if (_controlElementBase) _controlElementBase->TryShow();
}

void RewardUIElementBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rewardText", _rewardText);
    v("_rewardImage", _rewardImage);
    v("_collectSwitcher", _collectSwitcher);
    v("_controlElementBase", _controlElementBase);
    v("_spawnSoundDelay", _spawnSoundDelay);
    v("_spawnSound", _spawnSound);
    v("_reward", _reward);
}

}  // namespace game
