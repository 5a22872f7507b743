/*
 * Supplies the main balance's save key; a changed key would miss existing saves.
 */
#include "meta/currencies/MainMoneyHandler.h"

namespace game {

std::string MainMoneyHandler::SaveKey() const { return "CURRENCY_MAIN"; }

}  // namespace game
