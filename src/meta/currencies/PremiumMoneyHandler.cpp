/*
 * Supplies the premium balance's save key, which must differ from the other currencies'.
 */
#include "meta/currencies/PremiumMoneyHandler.h"

namespace game {

std::string PremiumMoneyHandler::SaveKey() const { return "CURRENCY_PREMIUM"; }

}  // namespace game
