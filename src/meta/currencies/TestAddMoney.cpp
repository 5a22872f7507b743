/*
 * Adds 100 main money at each start, which the handler saves immediately.
 */
#include "meta/currencies/TestAddMoney.h"

#include "meta/currencies/MainMoneyHandler.h"

namespace game {

void TestAddMoney::Start() { MainMoneyHandler::Instance()->AddResource(100); }

}  // namespace game
