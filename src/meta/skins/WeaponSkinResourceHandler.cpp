/*
 * Gives the gun store its fixed prefix, distinct from the sword store's.
 */
#include "meta/skins/WeaponSkinResourceHandler.h"

namespace game {

std::string WeaponSkinResourceHandler::Prefix() const { return "weapons"; }

}  // namespace game
