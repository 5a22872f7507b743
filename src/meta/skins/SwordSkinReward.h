/*
 * Binds the reward base template to the sword store and to WeaponSkinInfo, the info type gun skins
 * also use.
 */
#pragma once

#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/SkinRewardSO.h"

namespace game {

// A sword skin.
class SwordSkinReward : public SkinRewardSOBase<SwordSkinResourceHandler, WeaponSkinInfo> {
    ENGINE_TYPE(SwordSkinReward, SkinRewardSOBase<SwordSkinResourceHandler, WeaponSkinInfo>)
};

}  // namespace game
