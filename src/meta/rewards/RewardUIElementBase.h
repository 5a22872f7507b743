#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/controls/ScreenControlElementBase.h"
#include "meta/resources/RewardSO.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Shows one reward inside a screen and collects it: Initialize with a reward, at most one Collect, then Dispose.
// The collect switcher's enabled objects are the collected look, its disabled ones the look before.
class RewardUIElementBase : public Behaviour {
    ENGINE_TYPE(RewardUIElementBase, Behaviour)

public:
    Event<RewardUIElementBase&> OnCollected;

    Ref<engine::Text> _rewardText;
    Ref<engine::Image> _rewardImage;
    EntitiesSwitcher _collectSwitcher;
    Ref<ScreenControlElementBase> _controlElementBase;
    float _spawnSoundDelay = 0;  // game seconds
    std::string _spawnSound;
    Ref<RewardSO> _reward;

    Ref<RewardSO> Reward() const { return _reward; }
    Ref<engine::Sprite> Sprite() const;
    Ref<ScreenControlElementBase> ControlElementBase() const { return _controlElementBase; }
    // Where a coin flight starts: the image, else the element itself.
    Transform& ImageTransform() const;

    virtual void Initialize(Ref<RewardSO> reward);
    virtual void Dispose();
    virtual void Collect(bool shouldCollectReward);
    virtual void Refresh();
    virtual void TryShowControl();

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
