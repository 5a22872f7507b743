#pragma once

#include "meta/skins/WeaponSkinResourceHandler.h"
#include "meta/skins/SkinRewardSO.h"

namespace game {

// A gun skin; its text is its name in upper case.
class WeaponSkinReward : public SkinRewardSOBase<WeaponSkinResourceHandler, WeaponSkinInfo> {
    ENGINE_TYPE(WeaponSkinReward, SkinRewardSOBase<WeaponSkinResourceHandler, WeaponSkinInfo>)

public:
    std::string Text() const override;
};

}  // namespace game
