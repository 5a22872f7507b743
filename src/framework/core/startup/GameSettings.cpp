/*
 * Visits the economy value after the base asset's fields.
 */
#include "framework/core/startup/GameSettings.h"

namespace game {

void GameSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("MainCurrencyPerKilledCharacter", MainCurrencyPerKilledCharacter);
}

}  // namespace game
