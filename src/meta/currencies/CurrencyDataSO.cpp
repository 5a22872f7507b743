/*
 * Exposes the starting balance and icon to the field visitor, after the base fields.
 */
#include "meta/currencies/CurrencyDataSO.h"

namespace game {

void CurrencyDataSO::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("defaultValue", defaultValue);
    v("sprite", sprite);
}

}  // namespace game
