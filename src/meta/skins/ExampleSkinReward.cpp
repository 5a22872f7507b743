/*
 * Returns "default" as the kind, whatever _skinType the asset holds.
 */
#include "meta/skins/ExampleSkinReward.h"

namespace game {

std::string ExampleSkinReward::SkinType() const { return std::string(SkinTypes::Default); }

}  // namespace game
