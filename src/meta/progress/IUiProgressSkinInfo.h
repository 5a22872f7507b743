#pragma once

#include "meta/skins/ISkinReward.h"

namespace game {

// Show data that carries a progress skin (the win screen's, the progress popup's).
class IUiProgressSkinInfo {
public:
    virtual ~IUiProgressSkinInfo() = default;
    virtual Ref<ISkinReward> Reward() const = 0;
    virtual void SetReward(Ref<ISkinReward> reward) = 0;
};

}  // namespace game
