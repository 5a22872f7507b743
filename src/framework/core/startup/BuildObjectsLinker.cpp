/*
 * Adds the linked references to the fields the base asset visits.
 */
#include "framework/core/startup/BuildObjectsLinker.h"

namespace game {

void BuildObjectsLinker::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_linked", _linked);
}

}  // namespace game
