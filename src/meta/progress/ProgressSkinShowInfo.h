#pragma once

#include "framework/ui/screens/ScreenBaseShowInfo.h"
#include "meta/progress/IUiProgressSkinInfo.h"

namespace game {

// Show data holding the progress skin of the screen it is shown with (the win screen, the progress popup).
class ProgressSkinShowInfo : public ScreenBaseShowInfo, public IUiProgressSkinInfo {
public:
    Ref<ISkinReward> Reward() const override { return _reward; }
    void SetReward(Ref<ISkinReward> reward) override { _reward = reward; }

private:
    Ref<ISkinReward> _reward;
};

}  // namespace game
