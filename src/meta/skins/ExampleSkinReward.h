#pragma once

#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/skins/SkinRewardSO.h"
#include "meta/skins/SkinTypes.h"

namespace game {

// A skin of the framework's example scenes.
class ExampleSkinReward : public SkinRewardSOBase<ExampleSkinResourceHandler, RendererSkinInfo> {
    ENGINE_TYPE(ExampleSkinReward, SkinRewardSOBase<ExampleSkinResourceHandler, RendererSkinInfo>)

public:
    std::string SkinType() const override;
};

}  // namespace game
