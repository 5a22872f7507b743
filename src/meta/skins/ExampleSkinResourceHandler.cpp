/*
 * Keeps this store's saves under "example_" keys, apart from the "default_" ones.
 */
#include "meta/skins/ExampleSkinResourceHandler.h"

namespace game {

std::string ExampleSkinResourceHandler::Prefix() const { return "example"; }

}  // namespace game
