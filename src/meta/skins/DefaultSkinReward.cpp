/*
 * SkinType() ignores the authored _skinType here, while RewardType() still returns it.
 */
#include "meta/skins/DefaultSkinReward.h"

namespace game {

std::string DefaultSkinReward::SkinType() const { return std::string(SkinTypes::Default); }

}  // namespace game
