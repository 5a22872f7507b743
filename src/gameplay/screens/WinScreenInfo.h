#pragma once

#include "framework/ui/screens/ScreenBaseShowInfo.h"
#include "meta/progress/IUiProgressSkinInfo.h"

namespace game {

// What the win screen is shown with: the progress skin its bar advances, or none.
class WinScreenInfo : public ScreenBaseShowInfo, public IUiProgressSkinInfo {
public:
    Ref<ISkinReward> Reward() const override { return _reward; }
    void SetReward(Ref<ISkinReward> reward) override { _reward = reward; }

private:
    Ref<ISkinReward> _reward;
};

}  // namespace game
