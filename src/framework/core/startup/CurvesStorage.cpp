/*
 * Visits the base asset's fields first, then the shared curve.
 */
#include "framework/core/startup/CurvesStorage.h"

namespace game {

void CurvesStorage::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("PingPong", PingPong);
}

}  // namespace game
