/*
 * Supplies the key that identifies this balance in the shared currencies file.
 */
#include "meta/currencies/KeysCurrencyHandler.h"

namespace game {

std::string KeysCurrencyHandler::SaveKey() const { return "keys_currency"; }

}  // namespace game
