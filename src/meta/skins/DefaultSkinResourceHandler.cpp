/*
 * Supplies the prefix that Key() joins into save keys, as in "default_used_skins_key".
 */
#include "meta/skins/DefaultSkinResourceHandler.h"

namespace game {

std::string DefaultSkinResourceHandler::Prefix() const { return "default"; }

}  // namespace game
