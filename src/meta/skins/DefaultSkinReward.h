/*
 * Joins the character look to its store: collecting or using this reward goes to
 * DefaultSkinResourceHandler, and SkinInfo() returns the authored DefaultSkinInfo.
 */
#pragma once

#include "meta/skins/DefaultSkinResourceHandler.h"
#include "meta/skins/SkinRewardSO.h"
#include "meta/skins/SkinTypes.h"

namespace game {

// A character skin.
class DefaultSkinReward : public SkinRewardSOBase<DefaultSkinResourceHandler, DefaultSkinInfo> {
    ENGINE_TYPE(DefaultSkinReward, SkinRewardSOBase<DefaultSkinResourceHandler, DefaultSkinInfo>)

public:
    std::string SkinType() const override;
};

}  // namespace game
