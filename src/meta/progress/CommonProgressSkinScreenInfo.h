#pragma once

#include <functional>

#include "framework/ui/screens/ScreenBaseShowInfo.h"
#include "meta/progress/IUiProgressSkinInfo.h"

namespace game {

// What the progress popup is shown with: the skin, and what to run once the popup has finished.
class CommonProgressSkinScreenInfo : public ScreenBaseShowInfo, public IUiProgressSkinInfo {
public:
    Ref<ISkinReward> Reward() const override { return _reward; }
    void SetReward(Ref<ISkinReward> reward) override { _reward = reward; }

    std::function<void()> Callback;

private:
    Ref<ISkinReward> _reward;
};

}  // namespace game
