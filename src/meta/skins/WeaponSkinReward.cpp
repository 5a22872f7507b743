/*
 * Overrides the reward's text, upper-casing _skinName afresh on each call.
 */
#include "meta/skins/WeaponSkinReward.h"

#include "platform/ui/TextCase.h"

namespace game {

std::string WeaponSkinReward::Text() const { return engine::TextCase::ToUpper(_skinName); }

}  // namespace game
