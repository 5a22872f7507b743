/*
 * Gives the sword store its fixed prefix through the base's virtual.
 */
#include "meta/skins/SwordSkinResourceHandler.h"

namespace game {

std::string SwordSkinResourceHandler::Prefix() const { return "swords"; }

}  // namespace game
